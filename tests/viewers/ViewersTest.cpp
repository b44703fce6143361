#include "skin/Bitmap.h"
#include "support/QtPrinters.h"
#include "support/SkinBuilder.h"
#include "viewers/SkinTextAccess.h"
#include "viewers/StripLayout.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"
#include "viewers/ViewerGeometry.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

class FakeText : public SkinTextAccess
{
public:
    QString transparent;
    QList<std::pair<int, bool>> set;

    QString ReadSkinKey(const QString &, const QString &) override { return transparent; }
    void SetTransparent(int tile, bool on) override { set.append({tile, on}); }
};

QList<bool> ticks(const TImgViewer &viewer)
{
    QList<bool> states;
    for (const QCheckBox *box : viewer.boxes())
        states.append(box->isChecked());
    return states;
}

} // namespace

TEST(StripLayout, SizesFollowTheTileCount)
{
    struct Case
    {
        int tiles;
        int labelWidth;
        int tileSize;
        QSize client;
        QRect paintBox;
        int boxLeft1;
        int boxTop;
        int labelTop;
    };
    const Case cases[] = {
        {1, 60, 600, {656, 650}, {55, 0, 601, 620}, 950, 625, 627},
        {12, 60, 50, {656, 100}, {55, 0, 601, 70}, 125, 75, 77},
        {24, 40, 25, {656, 75}, {55, 0, 601, 45}, 87, 50, 52},
        {25, 40, 25, {681, 75}, {55, 0, 626, 45}, 87, 50, 52},
        {30, 40, 25, {806, 75}, {55, 0, 751, 45}, 87, 50, 52},
        {7, 60, 85, {651, 135}, {55, 0, 596, 105}, 177, 110, 112},
        // A wider label moves the strip right, so that the first box stays clear of it.
        {20, 62, 30, {657, 80}, {56, 0, 601, 50}, 96, 55, 57},
        {60, 62, 25, {1560, 75}, {59, 0, 1501, 45}, 91, 50, 52},
    };
    for (const Case &c : cases) {
        const StripLayout layout = StripLayout::forTiles(c.tiles, c.labelWidth);
        EXPECT_EQ(layout.tileSize, c.tileSize) << c.tiles;
        EXPECT_EQ(layout.client, c.client) << c.tiles;
        EXPECT_EQ(layout.paintBox, c.paintBox) << c.tiles;
        EXPECT_EQ(layout.boxLeft(1), c.boxLeft1) << c.tiles;
        EXPECT_EQ(layout.boxTop, c.boxTop) << c.tiles;
        EXPECT_EQ(layout.labelTop, c.labelTop) << c.tiles;
    }
    EXPECT_EQ(StripLayout::forTiles(1, 60).boxLeft(0), 350);
    EXPECT_EQ(StripLayout::forTiles(12, 60).boxLeft(11), 50 * 11 + 75);
    for (int tiles = 1; tiles <= 80; ++tiles) {
        for (const int labelWidth : {0, 55, 70, 120}) {
            const StripLayout layout = StripLayout::forTiles(tiles, labelWidth);
            EXPECT_GE(layout.boxLeft(0), 2 + labelWidth + 2) << tiles << " " << labelWidth;
            EXPECT_EQ(layout.client.width(), layout.paintBox.right() + 1) << tiles;
        }
    }
}

TEST(StripLayout, PaintBoxFollowsAWiderWindowOnly)
{
    const StripLayout layout = StripLayout::forTiles(12, 60);
    EXPECT_EQ(layout.paintBoxIn(656), QRect(55, 0, 601, 70));
    EXPECT_EQ(layout.paintBoxIn(400), QRect(55, 0, 601, 70));
    EXPECT_EQ(layout.paintBoxIn(900), QRect(55, 0, 845, 70));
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
    EXPECT_EQ(ViewerGeometry::withinScreen({900, 100, 600, 90}, screen), QPoint(680, 100));
    EXPECT_EQ(ViewerGeometry::withinScreen({-5, 0, 100, 90}, screen), QPoint(0, 20));
    EXPECT_EQ(ViewerGeometry::withinScreen({300, 750, 100, 90}, screen), QPoint(300, 710));
    EXPECT_EQ(ViewerGeometry::withinScreen({300, 100, 2000, 90}, screen), QPoint(0, 100));
}

TEST(ImgViewer, BoxesShowTheTransparentValue)
{
    FakeText text;
    TImgViewer viewer(text);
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
    EXPECT_TRUE(text.set.isEmpty()) << "building the view reports nothing";
    EXPECT_TRUE(viewer.isVisible());

    viewer.boxes()[3]->click();
    EXPECT_EQ(text.set, (QList<std::pair<int, bool>>{{3, false}}));
    const QCheckBox *box = viewer.boxes()[1];
    EXPECT_EQ(box->geometry().left(), viewer.stripLayout().boxLeft(1));
    EXPECT_EQ(box->width(), 18);
}

TEST(ImgViewer, PaintsTheStripCrispWithIndicesAndLines)
{
    FakeText text;
    TImgViewer viewer(text);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(4, 8));
    viewer.ShowStrip(strip, 4, {});
    QWidget *paintBox = viewer.findChild<QWidget *>(u"PB"_s);
    ASSERT_NE(paintBox, nullptr);
    const QImage painted = paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int tile = viewer.stripLayout().tileSize; // 150
    EXPECT_EQ(painted.size(), QSize(4 * tile + 1, tile + 20));
    // The bottom-left pixel of tile 1 becomes a block of its own colour, not a blend.
    EXPECT_EQ(painted.pixel(tile + 2, 20 + tile - 3), cornerColor(1));
    EXPECT_EQ(painted.pixel(tile + 40, 20 + tile / 2), tileColor(1));
    EXPECT_EQ(painted.pixel(2 * tile, 40), qRgb(0, 0, 0)) << "a line after each tile";
    EXPECT_EQ(painted.pixel(5, 2), qRgb(255, 255, 255));
}

TEST(ImgViewer, LongStripsStayOnTheScreenWithNothingCovered)
{
    FakeText text;
    TImgViewer viewer(text);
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
    FakeText text;
    TImgViewer viewer(text);
    const Bitmap strip = Bitmap::fromBmp(makeStripBmp(12, 4));
    viewer.ShowStrip(strip, 12, {});
    const StripLayout &layout = viewer.stripLayout();
    viewer.resize(layout.client.width() + 100, layout.client.height());
    QCoreApplication::processEvents();
    auto *paintBox = viewer.findChild<QWidget *>(u"PB"_s);
    EXPECT_EQ(paintBox->geometry(),
              QRect(layout.paintBox.topLeft(),
                    QSize(layout.paintBox.width() + 100, layout.paintBox.height())));
    const QImage painted = paintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.pixel(layout.stripWidth + 50, 30), qRgb(255, 255, 255));
    EXPECT_EQ(painted.pixel(layout.stripWidth, 30), qRgb(0, 0, 0)) << "the last line stays";

    viewer.ShowStrip(strip, 12, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(paintBox->geometry(), layout.paintBox) << "a new view takes its own size";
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
    const auto *scroll = view.findChild<QScrollArea *>();
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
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
