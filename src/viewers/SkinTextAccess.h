#pragma once

#include <QString>
#include <QStringList>

// What the skin image viewer needs of the window that holds the skin's text: to read a
// key of the text as it stands, to set one tile's transparency in it, and the roles that
// use each tile.
class SkinTextAccess
{
public:
    virtual QString ReadSkinKey(const QString &section, const QString &key) = 0;
    virtual void SetTransparent(int tile, bool transparent) = 0;
    // One text per tile of the strip, naming the roles that use it, or "unused".
    virtual QStringList TileRoles() = 0;

protected:
    ~SkinTextAccess() = default;
};
