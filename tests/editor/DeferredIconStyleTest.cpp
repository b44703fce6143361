#include "editor/DeferredIconStyle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

namespace {

QImage drawn(const QIcon &icon, QSize size, qreal ratio)
{
    const QPixmap pixmap = icon.pixmap(size, ratio);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return image;
}

QImage painted(const QIcon &icon, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

// The extension icons, read late, look as the style's own at every size and scale; other
// icons come from the style as they are.
TEST(DeferredIconStyle, ItsIconsLookAsTheStylesOwn)
{
    DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> own(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning}) {
        const QIcon late = style.standardIcon(which);
        const QIcon expected = own->standardIcon(which);
        EXPECT_FALSE(late.isNull());
        EXPECT_EQ(late.availableSizes(), expected.availableSizes());
        for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(24, 24), QSize(48, 48)}) {
            SCOPED_TRACE(testing::Message() << which << " at " << size.width());
            EXPECT_EQ(late.actualSize(size), expected.actualSize(size));
            EXPECT_EQ(painted(late, size), painted(expected, size));
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                const QImage image = drawn(expected, size, ratio);
                ASSERT_FALSE(image.isNull());
                EXPECT_EQ(drawn(late, size, ratio), image) << ratio;
            }
        }
    }
}

// A Fusion style that counts the icons asked of it.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    mutable int asked = 0;
};

// Nothing is read when the icon is handed out, once when it is first drawn, and its copies
// share what was read.
TEST(DeferredIconStyle, TheStyleIsAskedWhenTheIconIsFirstDrawn)
{
    auto *counting = new CountingStyle; // owned by the style over it
    DeferredIconStyle style(counting);
    const QIcon late = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon copy = late;
    EXPECT_EQ(counting->asked, 0);
    EXPECT_FALSE(late.pixmap(16).isNull());
    EXPECT_FALSE(copy.pixmap(32).isNull());
    EXPECT_EQ(counting->asked, 1);
}

TEST(DeferredIconStyle, AnIconKeptPastItsStyleIsEmpty)
{
    QIcon late;
    {
        DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        late = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    }
    EXPECT_TRUE(late.isNull());
    EXPECT_TRUE(late.pixmap(16).isNull());
}

} // namespace
