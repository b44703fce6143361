#pragma once

#include "viewers/ViewerWindow.h"

#include <QImage>

class Bitmap;
class PaintBox;

// The background viewer: the background at its own size, one image pixel per screen
// pixel, its size in the caption.
class TBGView : public ViewerWindow
{
    Q_OBJECT
public:
    explicit TBGView(QWidget *parent = nullptr);

    void ShowBackground(const ::Bitmap &bitmap);

private:
    void PBPaint(QPainter &painter) const;

    QImage Image; // its own copy: the slot may change or go while it is shown
    PaintBox *PB;
};
