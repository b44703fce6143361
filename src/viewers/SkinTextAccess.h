#pragma once

#include <QString>

// What the skin image viewer needs of the window that holds the skin's text: to read a
// key of the text as it stands, and to set one tile's transparency in it.
class SkinTextAccess
{
public:
    virtual QString ReadSkinKey(const QString &section, const QString &key) = 0;
    virtual void SetTransparent(int tile, bool transparent) = 0;

protected:
    ~SkinTextAccess() = default;
};
