#include "EditorFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Keyboard : public EditorFixture
{
protected:
    void SetUp() override
    {
        start({writeSkin(u"Wood.skn"_s, makeSkin(validSkinText(), makeStripBmp(4, 8)))});
    }

    QAccessibleInterface *face(const char *widget) const
    {
        return QAccessible::queryAccessibleInterface(
            main->findChild<QWidget *>(QString::fromLatin1(widget)));
    }
};

} // namespace

// Every control of the window says what it is, and Tab reaches each in reading order: a slot's
// box, its buttons that can act, the next slot, the text and the findings.
TEST_F(Keyboard, TheWindowsControlsSayWhatTheyAreInTabOrder)
{
    const struct
    {
        const char *widget;
        QAccessible::Role role;
        QString name;
    } expected[] = {
        {"SkinFile", QAccessible::EditableText, u"Skin"_s},
        {"AssSkin", QAccessible::Button, u"Assign an image file"_s},
        {"ImbedSkin", QAccessible::Button, u"Imbed the image in the skin file"_s},
        {"ExportSkin", QAccessible::Button, u"Export the imbedded image to a file"_s},
        {"BackGFile", QAccessible::EditableText, u"Background"_s},
        {"AssBackG", QAccessible::Button, u"Assign an image file"_s},
        {"RemoveBackG", QAccessible::Button, u"Remove the background image from the skin"_s},
        {"Edit", QAccessible::EditableText, u"Skin text"_s},
        {"Status", QAccessible::Tree, u"Findings"_s},
    };
    for (const auto &[widget, role, name] : expected) {
        SCOPED_TRACE(widget);
        ASSERT_NE(face(widget), nullptr);
        EXPECT_EQ(face(widget)->role(), role);
        EXPECT_EQ(face(widget)->text(QAccessible::Name), name);
    }
    EXPECT_EQ(face("SkinFile")->text(QAccessible::Value), u"[IMBEDDED]"_s);

    QStringList order;
    QWidget *widget = main->findChild<QWidget *>(u"SkinFile"_s);
    do {
        if (widget->isEnabled() && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != u"SkinFile"_s);
    EXPECT_EQ(order, (QStringList{u"SkinFile"_s, u"AssSkin"_s, u"ExportSkin"_s, u"BackGFile"_s,
                                  u"AssBackG"_s, u"Edit"_s, u"Status"_s}));
}

// The window opens with the keyboard in the text. Tab types a tab there, which Ctrl+Tab and
// Ctrl+Shift+Tab leave.
TEST_F(Keyboard, CtrlTabLeavesTheText)
{
    imgViewer()->close(); // headless, every window shown takes the keyboard
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_EQ(QApplication::focusWidget(), edit()) << "where the window opens";
    QTest::keyClick(edit(), Qt::Key_Tab);
    QTest::keyClick(edit(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), findings());
    QTest::keyClick(findings(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(edit(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"AssBackG"_s);
    EXPECT_EQ(text(), u"\t"_s + textOf(validSkinText()));
}
