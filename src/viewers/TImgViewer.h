#pragma once

#include <QImage>

#include "viewers/StripLayout.h"
#include "viewers/ViewerWindow.h"

#include <vector>

class Bitmap;
class PaintBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class SkinTextAccess;

// The skin image viewer: the tile strip, each tile's index above it and a checkbox under
// it that shows and sets the tile's transparency in the skin text.
class TImgViewer : public ViewerWindow
{
    Q_OBJECT
public:
    explicit TImgViewer(SkinTextAccess &main, QWidget *parent = nullptr);

    // Builds the view of `bitmap`, cut into `tileCount` tiles (at least 1), with the
    // checkboxes ticked as the "Transparent" value says, and shows the window.
    void ShowStrip(const ::Bitmap &bitmap, int tileCount, const QString &transparent);

    const StripLayout &stripLayout() const { return Layout; }
    const std::vector<QCheckBox *> &boxes() const { return Boxes; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void BoxClick(QCheckBox *box);
    void PBPaint(QPainter &painter, const QRect &clip) const;
    void setBoxStates(const QString &transparent);

    SkinTextAccess &Main;
    QImage Image; // its own copy: the slot may change or go while it is shown
    StripLayout Layout = StripLayout::forTiles(1, 0);
    std::vector<QCheckBox *> Boxes;
    PaintBox *PB;
    QLabel *TranspLbl;
    QLabel *Label1;
    QLineEdit *ImgSize;
};
