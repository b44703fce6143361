#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "skin/Bitmap.h"
#include "support/QtPrinters.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "viewers/StripLayout.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"
#include "viewers/ViewerGeometry.h"
#include "viewers/WheelZoom.h"
#include "viewers/WindowPlace.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// A skin with a strip of `tiles` tiles of `side` pixels embedded, opened as the document
// that the viewer shows.
struct ViewedSkin
{
    explicit ViewedSkin(int tiles = 4, int side = 8, const QByteArray &transparent = {})
    {
        QList<QByteArray> text = validSkinText();
        if (!transparent.isEmpty())
            text.insert(1, "Transparent=" + transparent);
        const QString path = dir.filePath(u"Wood.skn"_s);
        writeFile(path, makeSkin(text, makeStripBmp(tiles, side)));
        EXPECT_EQ(document.OpenSkin(path), QString());
    }

    QString transparent() const { return document.ReadSkinKey(u"SKIN"_s, u"Transparent"_s); }

    QTemporaryDir dir;
    SkinDocument document;
};

QImage paintedStrip(TImgViewer &viewer)
{
    return viewer.findChild<QWidget *>(u"PB"_s)->grab().toImage().convertToFormat(
        QImage::Format_RGB32);
}

bool isChecker(QRgb pixel)
{
    return pixel == qRgb(0xcc, 0xcc, 0xcc) || pixel == qRgb(0xff, 0xff, 0xff);
}

QList<bool> ticks(const TImgViewer &viewer)
{
    QList<bool> states;
    for (const QCheckBox *box : viewer.boxes())
        states.append(box->isChecked());
    return states;
}

} // namespace

TEST(StripLayout, SizesFollowTheTilesAndTheZoom)
{
    // A strip and the layout's sizes for it.
    struct Sizes
    {
        int tiles;
        int side;
        int zoom;
        int labelWidth;
        int tileSize;
        int column;
        QSize client;
        QRect paintBox;
        int boxTop;
        int labelTop;
    };
    // Where tile 1 and its swatch and checkbox go.
    struct Tile1
    {
        QRect tile;
        QRect swatch;
        int boxLeft;
    };
    const std::pair<Sizes, Tile1> cases[] = {
        {{4, 32, 2, 60, 64, 65, {316, 130}, {55, 0, 261, 100}, 105, 107},
         {{66, 20, 64, 64}, {93, 87, 10, 10}, 147}},
        // Small tiles keep a column wide enough for their checkbox and index.
        {{60, 4, 1, 62, 4, 24, {1500, 90}, {59, 0, 1441, 60}, 65, 67},
         {{34, 20, 4, 4}, {31, 47, 10, 10}, 90}},
        {{1, 16, 8, 60, 128, 129, {185, 194}, {55, 0, 130, 164}, 169, 171},
         {{130, 20, 128, 128}, {189, 151, 10, 10}, 243}},
        // The zoom is kept within 1x to 8x.
        {{2, 16, 0, 60, 16, 24, {106, 90}, {57, 0, 49, 60}, 65, 67},
         {{28, 20, 16, 16}, {31, 47, 10, 10}, 88}},
        {{2, 16, 12, 60, 128, 129, {314, 194}, {55, 0, 259, 164}, 169, 171},
         {{130, 20, 128, 128}, {189, 151, 10, 10}, 243}},
    };
    for (const auto &[c, tile1] : cases) {
        const StripLayout layout = StripLayout::forTiles(c.tiles, c.side, c.zoom, c.labelWidth);
        const std::string name = std::to_string(c.tiles) + " x " + std::to_string(c.side) + " at " +
                                 std::to_string(c.zoom) + "x";
        EXPECT_EQ(layout.tileSize, c.tileSize) << name;
        EXPECT_EQ(layout.columnWidth, c.column) << name;
        EXPECT_EQ(layout.client, c.client) << name;
        EXPECT_EQ(layout.paintBox, c.paintBox) << name;
        EXPECT_EQ(layout.boxTop, c.boxTop) << name;
        EXPECT_EQ(layout.labelTop, c.labelTop) << name;
        EXPECT_EQ(layout.tileRect(1), tile1.tile) << name;
        EXPECT_EQ(layout.swatchRect(1), tile1.swatch) << name;
        EXPECT_EQ(layout.boxLeft(1), tile1.boxLeft) << name;
    }
    for (int tiles = 1; tiles <= 60; tiles += 7) {
        for (const int side : {1, 4, 32, 100}) {
            for (int zoom = 1; zoom <= 8; ++zoom) {
                const StripLayout layout = StripLayout::forTiles(tiles, side, zoom, 62);
                EXPECT_GE(layout.boxLeft(0), 2 + 62 + 2) << tiles << " " << side << " " << zoom;
                EXPECT_EQ(layout.client.width(), layout.paintBox.right() + 1) << tiles;
                const QRect last = layout.tileRect(tiles - 1);
                EXPECT_LE(last.right(), layout.stripWidth) << tiles << " " << side;
                EXPECT_LT(layout.swatchRect(0).bottom(), layout.paintBox.height());
                EXPECT_GT(layout.swatchRect(0).top(), layout.tileRect(0).bottom());
            }
        }
    }
}

TEST(StripLayout, FittingZoomAndZoomSteps)
{
    const QSize room(1240, 740);
    struct Case
    {
        int tiles;
        int side;
        int zoom;
    };
    const Case cases[] = {
        {4, 32, 8},  // 1084 wide at 8x
        {12, 32, 3}, // 1220 wide at 3x, 1604 at 4x
        {20, 32, 1}, // 716 at 1x, 1356 at 2x
        {60, 32, 1}, // wider than the screen even at 1x: it scrolls
        {1, 200, 3}, // as high as the screen allows
        {60, 4, 1},  // the columns of small tiles are wider than the tiles
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StripLayout::fittingZoom(c.tiles, c.side, 62, room), c.zoom)
            << c.tiles << " x " << c.side;
    }
    struct Step
    {
        int zoom;
        int steps;
        int zoomed;
    };
    const Step steps[] = {{3, 1, 4}, {3, -1, 2}, {1, -1, 1}, {8, 1, 8}};
    for (const Step &step : steps) {
        EXPECT_EQ(StripLayout::zoomedBy(step.zoom, step.steps), step.zoomed)
            << step.zoom << " by " << step.steps;
    }
}

TEST(StripLayout, TileAtAPoint)
{
    const StripLayout layout = StripLayout::forTiles(4, 32, 2, 60);
    const QList<std::pair<QPoint, int>> cases = {
        {{0, 0}, 0},     {{64, 50}, 0},   {{65, 50}, 1}, {{259, 99}, 3},
        {{260, 50}, -1}, {{10, 100}, -1}, {{-1, 5}, -1}, {{10, -1}, -1},
    };
    for (const auto &[point, tile] : cases)
        EXPECT_EQ(layout.tileAt(point), tile) << point.x() << "," << point.y();
}

TEST(StripLayout, PaintBoxFollowsAWiderWindowOnly)
{
    const StripLayout layout = StripLayout::forTiles(4, 32, 2, 60);
    const QList<std::pair<int, QRect>> cases = {
        {316, {55, 0, 261, 100}}, {200, {55, 0, 261, 100}}, {500, {55, 0, 445, 100}}};
    for (const auto &[clientWidth, paintBox] : cases)
        EXPECT_EQ(layout.paintBoxIn(clientWidth), paintBox) << clientWidth;
}

TEST(WheelZoom, TurnsAddUpToWholeNotches)
{
    struct Case
    {
        const char *name;
        std::vector<int> deltas;
        std::vector<int> steps; // after each turn
    };
    const Case cases[] = {
        {"a notch of a mouse wheel is a step", {120, -120}, {1, -1}},
        {"a quick turn of two notches", {240, -360}, {2, -3}},
        {"a touchpad's small turns", {30, 30, 30, 30, 30}, {0, 0, 0, 1, 0}},
        {"out by small turns", {-50, -50, -50}, {0, 0, -1}},
        {"what is left over counts on", {90, 90, 60}, {0, 1, 1}},
        {"no turn", {60, 0, 60}, {0, 0, 1}},
        {"a turn back starts afresh", {90, -60, -60}, {0, 0, -1}},
        {"a notch back after a part on", {90, -120, 30}, {0, -1, 0}},
    };
    for (const Case &c : cases) {
        WheelZoom wheel;
        std::vector<int> steps;
        for (const int delta : c.deltas)
            steps.push_back(wheel.add(delta));
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

TEST(WheelZoom, ZoomsOnlyWithCtrl)
{
    WheelZoom wheel;
    const auto turn = [&wheel](Qt::KeyboardModifiers modifiers, int delta) {
        const QWheelEvent event(QPointF(), QPointF(), QPoint(), QPoint(0, delta), Qt::NoButton,
                                modifiers, Qt::NoScrollPhase, false);
        return wheel.steps(event);
    };
    EXPECT_EQ(turn(Qt::ControlModifier, 60), 0);
    EXPECT_EQ(turn(Qt::NoModifier, 120), std::nullopt) << "a plain wheel scrolls";
    EXPECT_EQ(turn(Qt::ControlModifier | Qt::ShiftModifier, 60), 0)
        << "with Shift too, and the scroll between dropped the half notch";
    EXPECT_EQ(turn(Qt::ControlModifier, 60), 1);
    EXPECT_EQ(turn(Qt::ControlModifier, -120), -1);
}

TEST(ViewerGeometry, ClientSizeLeavesRoomForTheScrollBars)
{
    struct Case
    {
        QSize content;
        QSize room;
        QSize client;
    };
    const Case cases[] = {
        {{656, 75}, {1240, 740}, {656, 75}},    // fits
        {{64, 48}, {1240, 740}, {64, 48}},      // small: no band around it
        {{1556, 75}, {1240, 740}, {1240, 90}},  // too wide: the bar goes under the boxes
        {{300, 1000}, {1240, 740}, {315, 740}}, // too tall: the bar goes beside
        {{1500, 1000}, {1240, 740}, {1240, 740}},
        {{1230, 730}, {1240, 740}, {1230, 730}}, // just fits
        {{1250, 730}, {1240, 740}, {1240, 740}}, // the bar for the width takes the height
        {{1230, 750}, {1240, 740}, {1240, 740}},
        {{1230, 100}, {1240, 740}, {1230, 100}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ViewerGeometry::clientSize(c.content, c.room, 15), c.client)
            << testing::PrintToString(c.content);
}

TEST(ViewerGeometry, FirstPlaceKeepsTheEditorVisible)
{
    const QRect screen(0, 0, 1280, 800);
    const QRect editor(0, 0, 640, 620);
    // The editor's slot buttons at the top right and its text area's scroll bar.
    const QList<QRect> controls = {{520, 30, 110, 50}, {620, 90, 15, 350}};
    struct Case
    {
        const char *name;
        QRect editor;
        QList<QRect> controls;
        QSize size;
        double placeDown;
        QPoint place;
        QList<QRect> others = {}; // viewers already on the screen
    };
    const Case cases[] = {
        {"beside on the right", editor, controls, {600, 100}, 0.0, {648, 0}},
        {"beside, half way down", editor, controls, {64, 48}, 0.5, {648, 310}},
        {"too wide for the right: under the editor", editor, controls, {656, 100}, 0.0, {624, 628}},
        {"on the left where the editor stands right",
         {600, 0, 640, 620},
         {},
         {500, 100},
         0.0,
         {92, 0}},
        {"no room clear of the editor: clear of its controls",
         {0, 0, 1000, 780},
         {{880, 30, 110, 50}, {980, 90, 15, 600}},
         {500, 300},
         0.0,
         {372, 0}},
        {"as wide as the screen: where it covers no control",
         {0, 0, 1000, 780},
         {{0, 0, 1000, 20}, {880, 30, 110, 50}, {980, 90, 15, 600}},
         {1280, 100},
         0.0,
         {0, 698}},
        {"no room at all: into the screen", editor, controls, {1280, 800}, 0.0, {0, 0}},
        {"beside, under the viewer already there",
         editor,
         controls,
         {600, 400},
         0.0,
         {648, 108},
         {{648, 0, 600, 100}}},
        {"under the editor when another viewer fills the right",
         editor,
         controls,
         {600, 100},
         0.0,
         {40, 628},
         {{648, 0, 632, 800}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            ViewerGeometry::firstPlace(c.editor, c.controls, c.others, c.size, screen, c.placeDown),
            c.place)
            << c.name;
    }
}

TEST(ViewerGeometry, WithinScreen)
{
    const QRect screen(0, 20, 1280, 780);
    const QList<std::pair<QRect, QPoint>> cases = {
        {{900, 100, 600, 90}, {680, 100}},
        {{-5, 0, 100, 90}, {0, 20}},
        {{300, 750, 100, 90}, {300, 710}},
        {{300, 100, 2000, 90}, {0, 100}},
    };
    for (const auto &[frame, place] : cases)
        EXPECT_EQ(ViewerGeometry::withinScreen(frame, screen), place)
            << testing::PrintToString(frame);
}

TEST(WindowPlace, ReadsWhatItWritesAndNothingElse)
{
    for (const WindowPlace &place :
         {WindowPlace{{-40, 0}, {700, 500}, false}, WindowPlace{{1300, 20}, {1, 1}, true}})
        EXPECT_EQ(WindowPlace::fromString(place.toString()), place)
            << place.toString().toStdString();
    const WindowPlace maximized{{3, 4}, {5, 6}, true};
    EXPECT_EQ(maximized.toString(), u"3,4,5,6,maximized"_s);
    const QStringList notPlaces = {
        {},
        u"1,2,3"_s,
        u"1,2,3,x"_s,
        u"1,2,0,4"_s,
        u"1,2,3,4,big"_s,
        u"1,2,3,4,5"_s,
        QString::fromLatin1(QByteArray::fromHex("01d9d0cb00030000")), // Qt's saved geometry
    };
    for (const QString &text : notPlaces)
        EXPECT_EQ(WindowPlace::fromString(text), std::nullopt) << text.toStdString();
}

TEST(ImgViewer, BoxesShowTheTransparentValue)
{
    ViewedSkin skin(5, 16, "11111");
    TImgViewer viewer(skin.document);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(5, 16));
    struct Case
    {
        QString value;
        QList<bool> ticks;
    };
    const Case cases[] = {
        {u""_s, {false, false, false, false, false}},
        {u"0"_s, {false, false, false, false, false}},
        {u"1"_s, {true, false, false, false, false}},
        {u"10x1"_s, {true, false, false, true, false}},
        {u"1111111"_s, {true, true, true, true, true}},
    };
    for (const Case &c : cases) {
        viewer.ShowStrip(strip, 5, c.value);
        EXPECT_EQ(ticks(viewer), c.ticks) << c.value.toStdString();
    }
    EXPECT_EQ(viewer.findChildren<QCheckBox *>().size(), 5) << "the old boxes are gone";
    EXPECT_EQ(viewer.findChild<QLineEdit *>(u"ImgSize"_s)->text(), u"16 px"_s);
    EXPECT_FALSE(skin.document.isChanged()) << "building the view changes nothing";
    EXPECT_TRUE(viewer.isVisible());

    viewer.boxes()[3]->click();
    EXPECT_EQ(skin.transparent(), u"11101"_s);
    const QCheckBox *box = viewer.boxes()[1];
    EXPECT_EQ(box->geometry().left(), viewer.stripLayout().boxLeft(1));
    EXPECT_EQ(box->width(), 18);
}

TEST(ImgViewer, PaintsTheStripCrispWithIndicesSwatchesAndLines)
{
    ViewedSkin skin;
    TImgViewer viewer(skin.document);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(4, 8));
    viewer.ShowStrip(strip, 4, {});
    EXPECT_EQ(viewer.zoom(), 8) << "the largest zoom at which the strip fits";
    viewer.setZoom(3);
    const StripLayout &layout = viewer.stripLayout();
    EXPECT_EQ(layout.tileSize, 24);
    const QImage painted = paintedStrip(viewer);
    EXPECT_EQ(painted.size(), layout.paintBox.size());
    const QRect tile = layout.tileRect(1);
    // The bottom-left pixel of tile 1 becomes a 3 x 3 block of its own colour, not a blend.
    for (const QPoint at : {tile.bottomLeft(), tile.bottomLeft() + QPoint(2, -2)})
        EXPECT_EQ(painted.pixel(at), cornerColor(1));
    EXPECT_EQ(painted.pixel(tile.bottomLeft() + QPoint(3, 0)), tileColor(1));
    EXPECT_EQ(painted.pixel(tile.center()), tileColor(1));
    EXPECT_EQ(painted.pixel(layout.swatchRect(1).center()), cornerColor(1))
        << "the transparent colour under the tile";
    EXPECT_EQ(painted.pixel(layout.swatchRect(1).topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(painted.pixel(2 * layout.columnWidth, 40), qRgb(0, 0, 0)) << "a line after each";
    EXPECT_EQ(painted.pixel(5, 2), qRgb(255, 255, 255));
}

TEST(ImgViewer, ATickedTileShowsItsTransparentColourLeftOut)
{
    ViewedSkin skin(4, 8, "1000");
    TImgViewer viewer(skin.document);
    viewer.ShowStrip();
    viewer.setZoom(2);
    const StripLayout &layout = viewer.stripLayout();
    QImage painted = paintedStrip(viewer);
    EXPECT_TRUE(isChecker(painted.pixel(layout.tileRect(0).bottomLeft())));
    EXPECT_EQ(painted.pixel(layout.tileRect(0).center()), tileColor(0));
    EXPECT_EQ(painted.pixel(layout.tileRect(2).bottomLeft()), cornerColor(2));

    viewer.boxes()[2]->click();
    EXPECT_EQ(skin.transparent(), u"1010"_s);
    painted = paintedStrip(viewer);
    EXPECT_TRUE(isChecker(painted.pixel(layout.tileRect(2).bottomLeft())))
        << "ticking a box shows at once what becomes transparent";
    EXPECT_EQ(painted.pixel(layout.tileRect(2).center()), tileColor(2));
    EXPECT_EQ(painted.pixel(layout.swatchRect(2).center()), cornerColor(2));

    viewer.boxes()[0]->click();
    EXPECT_EQ(skin.transparent(), u"0010"_s);
    EXPECT_EQ(paintedStrip(viewer).pixel(layout.tileRect(0).bottomLeft()), cornerColor(0));
    EXPECT_EQ(ticks(viewer), (QList<bool>{false, false, true, false})) << "as the text says";
}

TEST(ImgViewer, ZoomsByKeysAndCtrlWheelWithinOneToEight)
{
    ViewedSkin skin;
    TImgViewer viewer(skin.document);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(6, 8));
    viewer.ShowStrip(strip, 6, {});
    viewer.setZoom(2);
    QWidget *content = viewer.findChild<QScrollArea *>()->widget();
    const auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
        QWheelEvent event(QPointF(20, 20), content->mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(content, &event);
        return viewer.zoom();
    };
    struct Turn
    {
        Qt::KeyboardModifiers modifiers;
        int delta;
        int zoom; // after the turn
        const char *what;
    };
    const Turn turns[] = {
        {Qt::ControlModifier, 120, 3, "a notch in"},
        {Qt::ControlModifier, -120, 2, "a notch out"},
        {Qt::NoModifier, 120, 2, "a plain wheel scrolls"},
        {Qt::ControlModifier, 60, 2, "half a notch of a touchpad"},
        {Qt::ControlModifier, 60, 3, "the other half"},
    };
    for (const Turn &turn : turns)
        EXPECT_EQ(wheel(turn.modifiers, turn.delta), turn.zoom) << turn.what;

    const auto press = [&](const QKeySequence &keys) {
        for (QShortcut *shortcut : viewer.findChildren<QShortcut *>()) {
            if (shortcut->keys().contains(keys))
                emit shortcut->activated();
        }
        return viewer.zoom();
    };
    struct Press
    {
        int from;
        QString keys;
        int zoom;
    };
    const Press presses[] = {
        {2, u"Ctrl++"_s, 3}, {3, u"Ctrl+="_s, 4}, {4, u"Ctrl+-"_s, 3},
        {8, u"Ctrl++"_s, 8}, {1, u"Ctrl+-"_s, 1},
    };
    for (const Press &p : presses) {
        viewer.setZoom(p.from);
        EXPECT_EQ(press(QKeySequence(p.keys)), p.zoom) << p.keys.toStdString() << " at " << p.from;
    }

    viewer.setZoom(5);
    QCoreApplication::processEvents();
    const StripLayout &layout = viewer.stripLayout();
    EXPECT_EQ(layout.tileSize, 40);
    EXPECT_EQ(viewer.findChild<QWidget *>(u"PB"_s)->geometry(), layout.paintBox);
    EXPECT_EQ(viewer.boxes()[5]->geometry().topLeft(), QPoint(layout.boxLeft(5), layout.boxTop));
    EXPECT_EQ(viewer.findChild<QLabel *>(u"ZoomLbl"_s)->text(), u"5x"_s);
    EXPECT_EQ(viewer.findChild<QLineEdit *>(u"ImgSize"_s)->text(), u"8 px"_s);
}

// Zooming with the wheel keeps the tile under the pointer where it is, also far along a
// strip that scrolls.
TEST(ImgViewer, CtrlWheelZoomsAboutThePointer)
{
    ViewedSkin skin;
    TImgViewer viewer(skin.document);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(60, 16));
    viewer.ShowStrip(strip, 60, {});
    viewer.setZoom(2);
    QCoreApplication::processEvents();
    auto *scroll = viewer.findChild<QScrollArea *>();
    QWidget *content = scroll->widget();
    const auto *paintBox = viewer.findChild<QWidget *>(u"PB"_s);
    ASSERT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 2);
    const QPoint pointer(scroll->viewport()->width() / 3, 40);
    const auto tileUnder = [&] {
        const QPoint onBox = paintBox->mapFrom(scroll->viewport(), pointer);
        const int tile = viewer.stripLayout().tileAt(onBox);
        return std::pair(tile, onBox.x() - viewer.stripLayout().tileRect(tile).left());
    };
    const auto [tile, within] = tileUnder();
    ASSERT_GT(tile, 10);
    for (const int zoom : {3, 2}) {
        const QPointF at = content->mapFrom(scroll->viewport(), pointer);
        QWheelEvent event(at, content->mapToGlobal(at), QPoint(), QPoint(0, zoom == 3 ? 120 : -120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(content, &event);
        ASSERT_EQ(viewer.zoom(), zoom);
        const auto [tileNow, withinNow] = tileUnder();
        EXPECT_EQ(tileNow, tile) << zoom;
        EXPECT_NEAR(withinNow, within * zoom / 2, zoom) << zoom;
    }
}

// To a screen reader, the strip says its tiles and zoom, and each box its tile's roles.
TEST(ImgViewer, BoxesNameTheirTileAndItsRoles)
{
    ViewedSkin skin(5, 16);
    TImgViewer viewer(skin.document);
    viewer.ShowStrip();
    viewer.setZoom(2);
    QStringList names;
    for (QCheckBox *box : viewer.boxes())
        names.append(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name));
    EXPECT_EQ(names, (QStringList{u"Tile 0: Floor, Wall (also Outside)"_s,
                                  u"Tile 1: "_s + skin.document.analysis().tileRoles()[1],
                                  u"Tile 2: Pack"_s, u"Tile 3: Pack_Goal"_s, u"Tile 4: unused"_s}));
    QAccessibleInterface *strip =
        QAccessible::queryAccessibleInterface(viewer.findChild<QWidget *>(u"PB"_s));
    EXPECT_EQ(strip->text(QAccessible::Name), u"Tile strip"_s);
    EXPECT_EQ(strip->text(QAccessible::Description), u"5 tiles of 16 pixels, shown at 2x"_s);
}

TEST(ImgViewer, HoverNamesTheRolesOfTheTile)
{
    ViewedSkin skin(5, 16);
    TImgViewer viewer(skin.document);
    viewer.ShowStrip();
    const StripLayout &layout = viewer.stripLayout();
    const QStringList roles = {u"Floor, Wall (also Outside)"_s, u"Goal, Man"_s, u"Pack"_s,
                               u"Pack_Goal"_s, u"unused"_s};
    for (int tile = 0; tile < 5; ++tile) {
        EXPECT_TRUE(viewer.hoverText(layout.tileRect(tile).center())
                        .startsWith(roles[tile].section(u' ', 0, 0)))
            << viewer.hoverText(layout.tileRect(tile).center()).toStdString();
        EXPECT_EQ(viewer.hoverText(layout.swatchRect(tile).center()),
                  skin.document.analysis().tileRoles()[tile]);
    }
    EXPECT_EQ(viewer.hoverText(QPoint(layout.stripWidth + 1, 30)), QString());
    skin.document.text().clear();
    EXPECT_EQ(viewer.hoverText(layout.tileRect(0).center()), u"unused"_s)
        << "a text without roles names none";
}

TEST(ImgViewer, LongStripsStayOnTheScreenWithNothingCovered)
{
    ViewedSkin skin;
    TImgViewer viewer(skin.document);
    const QRect screen = viewer.screen()->availableGeometry();
    const auto *label = viewer.findChild<QLabel *>(u"TranspLbl"_s);
    const auto *scroll = viewer.findChild<QScrollArea *>();
    for (const int tiles : {10, 20, 48, 60}) {
        const Bitmap strip = Bitmap::fromBmp(makeStripBmp(tiles, 4));
        viewer.ShowStrip(strip, tiles, {});
        QCoreApplication::processEvents();
        const StripLayout &layout = viewer.stripLayout();
        EXPECT_FALSE(label->geometry().intersects(viewer.boxes()[0]->geometry())) << tiles;
        EXPECT_EQ(label->width(), label->sizeHint().width()) << tiles;
        EXPECT_TRUE(screen.contains(viewer.frameGeometry())) << tiles;
        EXPECT_GE(scroll->viewport()->height(), layout.client.height())
            << tiles << ": no scroll bar over the boxes";
        const bool wider = layout.client.width() > screen.width();
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), wider) << tiles;
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << tiles;
    }
}

TEST(ImgViewer, PaintBoxFollowsTheWindowsWidthInWhite)
{
    ViewedSkin skin;
    TImgViewer viewer(skin.document);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(12, 4));
    viewer.ShowStrip(strip, 12, {});
    const StripLayout &layout = viewer.stripLayout();
    const QSize userSize(layout.client.width() + 100, layout.client.height());
    viewer.resize(userSize);
    QCoreApplication::processEvents();
    auto *paintBox = viewer.findChild<QWidget *>(u"PB"_s);
    EXPECT_EQ(paintBox->geometry(),
              QRect(layout.paintBox.topLeft(),
                    QSize(layout.paintBox.width() + 100, layout.paintBox.height())));
    const QImage painted = paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.pixel(layout.stripWidth + 50, 30), qRgb(255, 255, 255));
    EXPECT_EQ(painted.pixel(layout.stripWidth, 30), qRgb(0, 0, 0)) << "the last line stays";

    viewer.setZoom(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.size(), userSize) << "the size the user gave it holds";
    EXPECT_EQ(paintBox->width(), viewer.width() - layout.paintBox.left());

    viewer.fitContentAgain(); // another skin
    viewer.ShowStrip(strip, 12, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.size(), viewer.stripLayout().client) << "a new skin's view takes its size";
    EXPECT_EQ(paintBox->geometry(), viewer.stripLayout().paintBox);
}

TEST(BGView, SmallAndLargeBackgrounds)
{
    TBGView view;
    const Bitmap small = Bitmap::fromBmp(makeBmp(64, 48, [](int, int) { return 0u; }));
    view.ShowBackground(small);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.size(), QSize(64, 48)) << "no band around a small picture";
    const Bitmap large = Bitmap::fromBmp(makeBmp(1500, 1000, [](int, int) { return 0u; }));
    view.ShowBackground(large);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.screen()->availableGeometry().contains(view.frameGeometry()));
    auto *scroll = view.findChild<QScrollArea *>();
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());

    // Without a control, the view takes the keyboard and scrolls with the keys; a screen
    // reader hears what it shows.
    EXPECT_TRUE(scroll->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(scroll, Qt::Key_PageDown);
    QTest::keyClick(scroll, Qt::Key_Right);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    EXPECT_GT(scroll->horizontalScrollBar()->value(), 0);
    QAccessibleInterface *picture =
        QAccessible::queryAccessibleInterface(view.findChild<QWidget *>(u"PB"_s));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), u"Background image"_s);
    EXPECT_EQ(picture->text(QAccessible::Description), u"1500 x 1000 pixels"_s);
}

TEST(BGView, ShowsTheBackgroundAtItsSize)
{
    TBGView view;
    const Bitmap large =
        Bitmap::fromBmp(makeBmp(640, 480, [](int x, int) { return qRgb(x % 256, 1, 2); }));
    view.ShowBackground(large);
    EXPECT_EQ(view.windowTitle(), u"BG 640 x 480 px"_s);
    EXPECT_EQ(view.findChild<QWidget *>(u"PB"_s)->size(), QSize(640, 480));
    EXPECT_EQ(view.size(), QSize(640, 480));
    const Bitmap tiny = Bitmap::fromBmp(makeBmp(1, 1, [](int, int) { return 0u; }));
    view.ShowBackground(tiny);
    EXPECT_EQ(view.windowTitle(), u"BG 1 x 1 px"_s);
    EXPECT_EQ(view.findChild<QWidget *>(u"PB"_s)->size(), QSize(1, 1));
    EXPECT_LT(view.width(), 640) << "the window shrinks with the picture";
}
