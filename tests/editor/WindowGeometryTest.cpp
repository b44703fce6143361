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
    const QRect screen = main->screen()->availableGeometry();
    const QRect mainPlace(screen.topLeft() + QPoint(40, 30), QSize(700, 500));
    const QRect stripPlace(screen.topLeft() + QPoint(300, 420), QSize(420, 180));
    main->setGeometry(mainPlace);
    imgViewer()->setGeometry(stripPlace);
    const QRect backgroundPlace = bgView()->geometry();
    closeWindow();

    start({skin});
    EXPECT_EQ(main->geometry(), mainPlace);
    EXPECT_EQ(imgViewer()->geometry(), stripPlace) << "its size too, not the strip's";
    EXPECT_EQ(bgView()->geometry(), backgroundPlace);
    EXPECT_TRUE(imgViewer()->isVisible());

    // A run that never shows the viewers leaves their places as they were.
    closeWindow();
    start();
    EXPECT_FALSE(bgView()->isVisible());
    closeWindow();
    start({skin});
    EXPECT_EQ(imgViewer()->geometry(), stripPlace);
    EXPECT_EQ(bgView()->geometry(), backgroundPlace);

    // A place that reaches beyond the screen comes back the least distance onto it.
    imgViewer()->setGeometry(
        QRect(screen.topLeft() + QPoint(screen.width() - 100, 40), QSize(420, 180)));
    closeWindow();
    start({skin});
    EXPECT_EQ(imgViewer()->frameGeometry().right(), screen.right());
    EXPECT_EQ(imgViewer()->geometry().top(), screen.top() + 40);
    EXPECT_EQ(imgViewer()->size(), QSize(420, 180));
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
