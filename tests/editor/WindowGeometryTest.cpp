#include "editor/WindowGeometry.h"
#include "EditorFixture.h"
#include "editor/EditorSettings.h"

#include <QCoreApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

class Geometry : public EditorFixture
{
protected:
    // Closes the window as the user does, for the next start.
    void closeWindow()
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(main->close());
    }
};

} // namespace

TEST_F(Geometry, TheWindowsComeBackWhereTheUserLeftThem)
{
    const QString skin =
        writeSkin(u"Wood.skn"_s, makeSkin(validSkinText(), makeStripBmp(4, 8),
                                          makeBmp(60, 40, [](int, int) { return qRgb(1, 2, 3); })));
    start({skin});
    ASSERT_TRUE(imgViewer()->isVisible() && bgView()->isVisible());
    const QSize stripSize = imgViewer()->size();
    const QRect screen = main->screen()->availableGeometry();
    // At the top of the screen, where restoring Qt's saved geometry moved it down.
    const WindowPlace mainPlace{screen.topLeft() + QPoint(40, 0), QSize(700, 500)};
    const QRect stripPlace(screen.topLeft() + QPoint(300, 420), QSize(420, 180));
    mainPlace.applyTo(*main);
    imgViewer()->setGeometry(stripPlace);
    const QRect backgroundPlace = bgView()->geometry();
    closeWindow();

    start({skin});
    EXPECT_EQ(WindowPlace::of(*main), mainPlace);
    EXPECT_EQ(imgViewer()->geometry(), QRect(stripPlace.topLeft(), stripSize))
        << "its place, and the size of its strip";
    EXPECT_EQ(bgView()->geometry(), backgroundPlace);
    EXPECT_TRUE(imgViewer()->isVisible());

    // A run that never shows the viewers leaves their places as they were.
    closeWindow();
    start();
    EXPECT_FALSE(bgView()->isVisible());
    main->showMaximized();
    closeWindow();
    auto maximized = mainPlace;
    maximized.maximized = true;
    EXPECT_EQ(WindowGeometry::load(u"Main"_s), maximized) << "and its place when not maximized";
    start({skin});
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(imgViewer()->geometry().topLeft(), stripPlace.topLeft());
    EXPECT_EQ(bgView()->geometry(), backgroundPlace);

    // A place that reaches beyond the screen comes back the least distance onto it.
    imgViewer()->move(screen.topLeft() + QPoint(screen.width() - 100, 40));
    closeWindow();
    start({skin});
    EXPECT_EQ(imgViewer()->frameGeometry().right(), screen.right());
    EXPECT_EQ(imgViewer()->pos().y(), screen.top() + 40);
    EXPECT_EQ(imgViewer()->size(), stripSize);
}

// The findings list has room for about eight rows, and keeps the room the user gives it.
TEST_F(Geometry, TheFindingsListShowsEightRowsAndKeepsItsSplitter)
{
    start();
    const int row = findings()->fontMetrics().height();
    EXPECT_GE(findings()->viewport()->height(), 8 * row);
    auto *splitter = main->findChild<QSplitter *>(u"Splitter1"_s);
    splitter->setSizes({200, 250});
    const QList<int> sizes = splitter->sizes();
    closeWindow();
    start();
    EXPECT_EQ(main->findChild<QSplitter *>(u"Splitter1"_s)->sizes(), sizes);
}

TEST_F(Geometry, AWindowWithoutAPlaceOfItsOwnStartsAsBefore)
{
    start();
    EXPECT_EQ(main->size(), QSize(640, 620));
    EXPECT_FALSE(EditorSettings::open()->contains(u"Geometry/ImgViewer"_s));
    closeWindow();
    EXPECT_TRUE(EditorSettings::open()->contains(u"Geometry/Main"_s));
    EXPECT_FALSE(EditorSettings::open()->contains(u"Geometry/ImgViewer"_s))
        << "a viewer never shown has no place of its own";
}
