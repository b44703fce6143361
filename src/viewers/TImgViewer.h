#pragma once

#include "viewers/StripLayout.h"
#include "viewers/StripTiles.h"
#include "viewers/ViewerWindow.h"
#include "viewers/WheelZoom.h"

#include <QImage>

#include <vector>

class Bitmap;
class PaintBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class SkinDocument;

// The skin image viewer: the document's tile strip at an integer zoom, each tile's index
// above it, a swatch of its transparent colour and a checkbox under it that shows and sets
// the tile's transparency in the skin text. A ticked tile is drawn as the game will draw
// it, its transparent colour left out over a checkerboard. Hovering a tile names the roles
// that use it, and so does each box to a screen reader. Dragging a tile to another column
// moves it there, its keys following it; Ctrl+Left and Ctrl+Right move the tile whose box has
// the keyboard a column. Once shown it follows the document: another strip is shown as it
// comes, a strip that goes hides the viewer, and the ticks follow the text once it settles.
class TImgViewer : public ViewerWindow
{
    Q_OBJECT
public:
    explicit TImgViewer(SkinDocument &document, QWidget *parent = nullptr);

    // Shows the document's strip, or hides the viewer when it has none with a tile.
    void ShowStrip();

    // Builds the view of `bitmap`, cut into `tileCount` tiles (at least 1), with the
    // checkboxes ticked as the "Transparent" value says, and shows the window: at the
    // largest zoom at which the strip fits the screen, or at the zoom of the strip shown
    // so far when the new one has as many tiles of the same size (a new version of it).
    void ShowStrip(const ::Bitmap &bitmap, int tileCount, const QString &transparent);

    // Ticks the boxes, and draws the tiles, as the "Transparent" value `transparent` says.
    void setTransparent(const QString &transparent);

    // Shows the strip at `zoom` (taken into 1x to 8x); the window grows or shrinks with it
    // as far as the screen allows, and scrolls beyond.
    void setZoom(int zoom);
    int zoom() const { return Layout.zoom; }

    const StripLayout &stripLayout() const { return Layout; }
    const std::vector<QCheckBox *> &boxes() const { return Boxes; }

    // What hovering the point `at` of the strip's drawing surface shows; empty off the
    // tiles.
    QString hoverText(QPoint at);

    // The tile being dragged and the place it would go to; -1 while nothing is dragged.
    int draggedTile() const { return Drag.dragging ? Drag.from : -1; }
    int dropTarget() const { return Drag.dragging ? Drag.to : -1; }

    // The context menu is asked for at `globalPos` over `tile`, or over the room behind the
    // last tile, which is the tile count.
    Q_SIGNAL void tileMenuRequested(int tile, const QPoint &globalPos);
    // A move by dragging could not be done.
    Q_SIGNAL void moveFailed(const QString &why);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void followStrip(int kind);
    void followText();
    void BoxClick(QCheckBox *box);
    void nameBoxes();
    void moveFocusedTile(int step);
    void PBPaint(QPainter &painter, const QRect &clip) const;
    void paintTile(QPainter &painter, int tile) const;
    void paintDrag(QPainter &painter) const;
    void layOut(int zoom);
    void zoomAt(int steps, QPoint onContent);
    bool ticked(int tile) const;
    bool dragEvent(QEvent *event);
    void endDrag();
    // The column a tile dragged to `point` of the drawing surface goes to; -1 outside the
    // surface's visible part, where letting go cancels the drag.
    int dropTargetAt(QPoint point) const;

    SkinDocument &Doc;
    qint64 ShownKey = 0; // the strip shown, by its pixels' identity
    StripTiles Tiles;    // its own copies: the slot may change or go while it is shown
    int TileSide = 1;
    WheelZoom Wheel;
    StripLayout Layout = StripLayout::forTiles(1, 1, 1, 0);
    std::vector<QCheckBox *> Boxes;
    struct DragState
    {
        int from = -1; // the tile pressed on
        QPoint start;
        bool dragging = false; // moved far enough from the start
        int to = -1;
    } Drag;
    PaintBox *PB;
    QLabel *TranspLbl;
    QLabel *Label1;
    QLineEdit *ImgSize;
    QLabel *ZoomLbl;
};
