#pragma once

#include "viewers/ViewerWindow.h"

class Bitmap;
class PaintBox;

// The background viewer: the background at its own size, one image pixel per screen
// pixel, its size in the caption. It shows the bitmap of the editor's background slot
// itself; the editor gives it a new one or hides the viewer whenever it releases that
// bitmap.
class TBGView : public ViewerWindow
{
    Q_OBJECT
public:
    explicit TBGView(QWidget *parent = nullptr);

    void ShowBackground(const ::Bitmap &bitmap);

private:
    void PBPaint(QPainter &painter) const;

    const ::Bitmap *Bitmap = nullptr;
    PaintBox *PB;
};
