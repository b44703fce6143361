#include "skin/Bitmap.h"
#include "support/SkinBuilder.h"
#include "viewers/SkinTextAccess.h"
#include "viewers/StripLayout.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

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
        int tileSize;
        QSize client;
        QRect paintBox;
        int boxLeft1;
        int boxTop;
        int labelTop;
    };
    const Case cases[] = {
        {1, 600, {656, 650}, {55, 0, 601, 620}, 950, 625, 627},
        {12, 50, {656, 100}, {55, 0, 601, 70}, 125, 75, 77},
        {24, 25, {656, 75}, {55, 0, 601, 45}, 87, 50, 52},
        {25, 25, {681, 75}, {55, 0, 626, 45}, 87, 50, 52},
        {30, 25, {806, 75}, {55, 0, 751, 45}, 87, 50, 52},
        {7, 85, {651, 135}, {55, 0, 596, 105}, 177, 110, 112},
    };
    for (const Case &c : cases) {
        const StripLayout layout = StripLayout::forTiles(c.tiles);
        EXPECT_EQ(layout.tileSize, c.tileSize) << c.tiles;
        EXPECT_EQ(layout.client, c.client) << c.tiles;
        EXPECT_EQ(layout.paintBox, c.paintBox) << c.tiles;
        EXPECT_EQ(layout.boxLeft(1), c.boxLeft1) << c.tiles;
        EXPECT_EQ(layout.boxTop, c.boxTop) << c.tiles;
        EXPECT_EQ(layout.labelTop, c.labelTop) << c.tiles;
    }
    EXPECT_EQ(StripLayout::forTiles(1).boxLeft(0), 350);
    EXPECT_EQ(StripLayout::forTiles(12).boxLeft(11), 50 * 11 + 75);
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
    EXPECT_EQ(box->geometry().left(), StripLayout::forTiles(5).boxLeft(1));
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
    const int tile = StripLayout::forTiles(4).tileSize; // 150
    EXPECT_EQ(painted.size(), QSize(4 * tile + 1, tile + 20));
    // The bottom-left pixel of tile 1 becomes a block of its own colour, not a blend.
    EXPECT_EQ(painted.pixel(tile + 2, 20 + tile - 3), cornerColor(1));
    EXPECT_EQ(painted.pixel(tile + 40, 20 + tile / 2), tileColor(1));
    EXPECT_EQ(painted.pixel(2 * tile, 40), qRgb(0, 0, 0)) << "a line after each tile";
    EXPECT_EQ(painted.pixel(5, 2), qRgb(255, 255, 255));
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
