#include "viewers/TImgViewer.h"

#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "skin/Bitmap.h"
#include "viewers/PaintBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int CheckerSquare = 8;

QFont pixelFont(int pixels, bool bold, QFont::StyleHint hint = QFont::SansSerif)
{
    QFont font;
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool isTicked(const QString &transparent, int tile)
{
    return tile < transparent.size() && transparent[tile] == u'1';
}

// Transparent areas are told from any colour of the picture by a pattern: squares of
// light and dark grey from the area's top left, filled in one go.
void paintChecker(QPainter &painter, const QRect &area)
{
    static const QPixmap pattern = [] {
        QPixmap squares(2 * CheckerSquare, 2 * CheckerSquare);
        squares.fill(QColor(0xff, 0xff, 0xff));
        QPainter dark(&squares);
        const QColor grey(0xcc, 0xcc, 0xcc);
        dark.fillRect(CheckerSquare, 0, CheckerSquare, CheckerSquare, grey);
        dark.fillRect(0, CheckerSquare, CheckerSquare, CheckerSquare, grey);
        return squares;
    }();
    painter.save();
    painter.setBrushOrigin(area.topLeft());
    painter.fillRect(area, QBrush(pattern));
    painter.restore();
}

} // namespace

TImgViewer::TImgViewer(SkinDocument &document, QWidget *parent)
    : ViewerWindow(tr("Skin Image"), parent, 0.0), Doc(document),
      PB(new PaintBox(content(), [this](QPainter &p, const QRect &clip) { PBPaint(p, clip); })),
      TranspLbl(new QLabel(tr("Transparent"), content())),
      Label1(new QLabel(tr("Img Size"), content())), ImgSize(new QLineEdit(content())),
      ZoomLbl(new QLabel(content()))
{
    setObjectName(u"ImgViewer"_s);
    PB->setObjectName(u"PB"_s);
    PB->setFont(pixelFont(11, true, QFont::Serif));
    TranspLbl->setObjectName(u"TranspLbl"_s);
    Label1->move(4, 5);
    ImgSize->setObjectName(u"ImgSize"_s);
    ImgSize->setGeometry(4, 21, 44, 21);
    ImgSize->setReadOnly(true);
    // Read-only, but to be reached and read out like the rest.
    ImgSize->setFocusPolicy(Qt::TabFocus);
    Label1->setBuddy(ImgSize);
    PB->setAccessibleName(tr("Tile strip"));
    ImgSize->setFont(pixelFont(12, true));
    QPalette info = ImgSize->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    ImgSize->setPalette(info);
    ZoomLbl->setObjectName(u"ZoomLbl"_s);
    ZoomLbl->setGeometry(4, 45, 44, 14);
    for (QLabel *label : {TranspLbl, Label1, ZoomLbl})
        label->setFont(pixelFont(11, false));
    TranspLbl->adjustSize();
    Label1->adjustSize();
    const QList<std::pair<QList<QKeySequence>, int>> zoomKeys = {
        {{QKeySequence::ZoomIn, QKeySequence(u"Ctrl+="_s)}, 1}, {{QKeySequence::ZoomOut}, -1}};
    for (const auto &[keys, steps] : zoomKeys) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this,
                [this, steps] { setZoom(StripLayout::zoomedBy(zoom(), steps)); });
    }
    auto *cancelDrag = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancelDrag, &QShortcut::activated, this, &TImgViewer::endDrag);
    // What dragging does, for the tile whose box has the keyboard.
    for (const auto &[key, step] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        auto *move = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(move, &QShortcut::activated, this, [this, step] { moveFocusedTile(step); });
    }
    content()->installEventFilter(this);
    PB->installEventFilter(this);
    connect(&Doc, &SkinDocument::slotChanged, this, &TImgViewer::followStrip);
    connect(&Doc, &SkinDocument::settled, this, &TImgViewer::followText);
    resize(518, 123);
}

void TImgViewer::ShowStrip()
{
    const Image_t &strip = Doc.slot(SkinDocument::Strip);
    if (!strip.Bitmap || strip.TileCount < 1) {
        hide();
        return;
    }
    ShownKey = strip.Bitmap->image().cacheKey();
    ShowStrip(*strip.Bitmap, strip.TileCount, Doc.analysis().transparent());
}

// A strip that goes hides the viewer; another one is shown when the viewer is open.
void TImgViewer::followStrip(int kind)
{
    if (kind != SkinDocument::Strip)
        return;
    const Image_t &strip = Doc.slot(SkinDocument::Strip);
    if (!strip.Bitmap || strip.TileCount < 1)
        hide();
    else if (isVisible() && strip.Bitmap->image().cacheKey() != ShownKey)
        ShowStrip();
}

// The ticks follow the text: an edit, or an undo of the value.
void TImgViewer::followText()
{
    if (isVisible() && !Boxes.empty())
        setTransparent(Doc.analysis().transparent());
}

void TImgViewer::ShowStrip(const ::Bitmap &bitmap, int tileCount, const QString &transparent)
{
    endDrag(); // its tiles are no longer where they were
    const bool sameShape =
        !Boxes.empty() && tileCount == Layout.tileCount && bitmap.height() == TileSide;
    Tiles = StripTiles(bitmap.image(), tileCount);
    for (QCheckBox *box : Boxes)
        delete box;
    Boxes.clear();
    TileSide = bitmap.height();
    ImgSize->setText(tr("%1 px").arg(TileSide));
    for (int i = 0; i < std::max(tileCount, 1); ++i) {
        auto *box = new QCheckBox(content());
        box->resize(18, box->sizeHint().height());
        box->setProperty("Tag", i);
        box->setChecked(isTicked(transparent, i));
        box->setAccessibleDescription(tr("Ticked, the tile is drawn transparent"));
        // Connected only now that its state is set, so building the view tells nobody.
        connect(box, &QCheckBox::clicked, this, [this, box] { BoxClick(box); });
        // The tile's menu also from the keyboard, with the menu key on its box.
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box, i](QPoint at) { emit tileMenuRequested(i, box->mapToGlobal(at)); });
        box->show();
        Boxes.push_back(box);
    }
    nameBoxes();
    layOut(sameShape
               ? Layout.zoom
               : StripLayout::fittingZoom(tileCount, TileSide, TranspLbl->width(), roomOnScreen()));
}

// Each box names its tile and the roles that use it, which the picture shows only to the eye.
void TImgViewer::nameBoxes()
{
    const QStringList &roles = Doc.analysis().tileRoles();
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        const int tile = static_cast<int>(i);
        Boxes[i]->setAccessibleName(tile < roles.size()
                                        ? tr("Tile %1: %2").arg(tile).arg(roles[tile])
                                        : tr("Tile %1").arg(tile));
    }
}

void TImgViewer::moveFocusedTile(int step)
{
    const auto focused = std::find(Boxes.begin(), Boxes.end(), focusWidget());
    if (focused == Boxes.end())
        return;
    const int from = static_cast<int>(focused - Boxes.begin());
    const int to = from + step;
    if (to < 0 || to >= static_cast<int>(Boxes.size()))
        return;
    if (const QString why = Doc.MoveTile(from, to); !why.isEmpty()) {
        emit moveFailed(why);
        return;
    }
    // The strip was shown anew with boxes of its own; the keyboard follows the tile.
    if (to < static_cast<int>(Boxes.size()))
        Boxes[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
}

void TImgViewer::setZoom(int zoom)
{
    if (!Boxes.empty() && StripLayout::zoomedBy(zoom, 0) != Layout.zoom)
        layOut(zoom);
}

// The tile under the pointer stays under it.
void TImgViewer::zoomAt(int steps, QPoint onContent)
{
    const StripLayout before = Layout;
    const QPoint pointer = inView(onContent);
    setZoom(StripLayout::zoomedBy(zoom(), steps));
    scrollContent(StripLayout::samePlace(before, Layout, onContent), pointer);
}

void TImgViewer::layOut(int zoom)
{
    Layout =
        StripLayout::forTiles(static_cast<int>(Boxes.size()), TileSide, zoom, TranspLbl->width());
    QToolTip::hideText(); // it would name the tile that was under the pointer
    ZoomLbl->setText(u"%1x"_s.arg(Layout.zoom));
    PB->setAccessibleDescription(tr("%1 tiles of %2 pixels, shown at %3x")
                                     .arg(Layout.tileCount)
                                     .arg(TileSide)
                                     .arg(Layout.zoom));
    PB->setGeometry(Layout.paintBoxIn(content()->width()));
    TranspLbl->move(2, Layout.labelTop);
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        Boxes[i]->move(Layout.boxLeft(static_cast<int>(i)), Layout.boxTop);
    PB->update();
    showContent(Layout.client);
}

bool TImgViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content() && event->type() == QEvent::Resize)
        PB->setGeometry(Layout.paintBoxIn(content()->width()));
    if (watched == content() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (const auto steps = Wheel.steps(*wheel)) {
            zoomAt(*steps, wheel->position().toPoint());
            return true;
        }
    }
    if (watched == PB && dragEvent(event))
        return true;
    if (watched == PB && event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        const int tile = Layout.tileAt(menu->pos());
        const bool behind = menu->pos().x() >= Layout.stripWidth;
        if (tile >= 0 || behind)
            emit tileMenuRequested(tile >= 0 ? tile : Layout.tileCount, menu->globalPos());
        return true;
    }
    if (watched == PB && event->type() == QEvent::ToolTip && Drag.dragging)
        return true;
    if (watched == PB && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = hoverText(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, PB,
                               Layout.tileRect(Layout.tileAt(help->pos())));
        return true;
    }
    return ViewerWindow::eventFilter(watched, event);
}

// A tile pressed on and dragged far enough is moved to the column where it is let go; let go
// outside the strip's visible part, with Escape, or when the strip changes meanwhile, the drag
// ends without a move.
bool TImgViewer::dragEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        endDrag();
        Drag.from = Layout.tileAt(mouse->position().toPoint());
        Drag.start = mouse->position().toPoint();
        return Drag.from >= 0;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (Drag.from < 0 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint at = mouse->position().toPoint();
        if (!Drag.dragging &&
            (at - Drag.start).manhattanLength() < QApplication::startDragDistance())
            return true;
        if (!Drag.dragging) {
            Drag.dragging = true;
            QToolTip::hideText();
            PB->setCursor(Qt::ClosedHandCursor);
        }
        Drag.to = dropTargetAt(at);
        PB->update();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || Drag.from < 0)
            return false;
        const int from = Drag.from;
        const int to = Drag.dragging ? dropTargetAt(mouse->position().toPoint()) : from;
        endDrag();
        if (to >= 0 && to != from) {
            if (const QString why = Doc.MoveTile(from, to); !why.isEmpty())
                emit moveFailed(why);
        }
        return true;
    }
    default:
        return false;
    }
}

int TImgViewer::dropTargetAt(QPoint point) const
{
    return PB->visibleRegion().contains(point) ? Layout.dropAt(point) : -1;
}

void TImgViewer::endDrag()
{
    if (Drag.dragging)
        PB->unsetCursor();
    Drag = {};
    PB->update();
}

QString TImgViewer::hoverText(QPoint at)
{
    const int tile = Layout.tileAt(at);
    if (tile < 0)
        return {};
    const QStringList &roles = Doc.analysis().tileRoles();
    return tile < roles.size() ? roles[tile] : QString();
}

bool TImgViewer::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return ViewerWindow::event(event);
}

// The text may have been edited while the viewer was in the background.
void TImgViewer::FormActivate()
{
    if (!Boxes.empty())
        setTransparent(Doc.analysis().transparent());
}

void TImgViewer::setTransparent(const QString &transparent)
{
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        Boxes[i]->setChecked(isTicked(transparent, static_cast<int>(i)));
    nameBoxes();
    PB->update();
}

void TImgViewer::BoxClick(QCheckBox *box)
{
    Doc.SetTransparent(box->property("Tag").toInt(), box->isChecked());
    PB->update();
}

bool TImgViewer::ticked(int tile) const
{
    return tile < static_cast<int>(Boxes.size()) &&
           Boxes[static_cast<std::size_t>(tile)]->isChecked();
}

void TImgViewer::PBPaint(QPainter &painter, const QRect &clip) const
{
    painter.fillRect(clip, Qt::white);
    const QFontMetrics metrics(painter.font());
    const int column = Layout.columnWidth;
    for (int n = 0; n < Layout.tileCount; ++n) {
        if (n < Tiles.count())
            paintTile(painter, n);
        painter.setPen(Qt::black);
        const QString text = QString::number(n);
        const int left = n * column + (column - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(QPoint(left, 5 + metrics.ascent()), text);
        const int x = (n + 1) * column;
        painter.drawLine(x, 0, x, Layout.paintBox.height());
    }
    if (Drag.dragging)
        paintDrag(painter);
}

// The dragged tile fades where it is, and the column it would go to, if any, is framed and
// shows it over the tile that is there.
void TImgViewer::paintDrag(QPainter &painter) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QRect from = Layout.tileRect(Drag.from);
    painter.fillRect(from, QColor(255, 255, 255, 160));
    if (Drag.to < 0)
        return;
    const QRect to = Layout.tileRect(Drag.to).adjusted(-1, -1, 0, 0);
    painter.setPen(QPen(highlight, 2));
    painter.drawRect(to);
    painter.setOpacity(0.75);
    painter.drawImage(to.adjusted(2, 2, -2, -2), Tiles.opaque(Drag.from));
    painter.setOpacity(1);
}

// Nearest neighbour: each image pixel becomes a crisp block at any zoom.
void TImgViewer::paintTile(QPainter &painter, int tile) const
{
    const QRect area = Layout.tileRect(tile);
    if (ticked(tile)) {
        paintChecker(painter, area);
        painter.drawImage(area, Tiles.keyed(tile));
    } else {
        painter.drawImage(area, Tiles.opaque(tile));
    }
    const QRect swatch = Layout.swatchRect(tile);
    painter.fillRect(swatch, QColor::fromRgb(Tiles.transparentColor(tile)));
    painter.setPen(Qt::black);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
