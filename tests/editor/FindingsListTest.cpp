#include "EditorFixture.h"
#include "editor/SkinHighlighter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class Findings : public EditorFixture
{
protected:
    // The skin with the strip embedded: validSkinText() with `changes` at its lines.
    void open(const QList<QByteArray> &text)
    {
        start({writeSkin(u"Wood.skn"_s, makeSkin(text, makeStripBmp(4, 8)))});
    }

    QTimer *pause() const { return main->document().findChild<QTimer *>(u"SettlePause"_s); }

    // What the pause in typing does, without waiting for it.
    void endPause()
    {
        ASSERT_TRUE(pause()->isActive());
        EXPECT_EQ(pause()->interval(), 300);
        pause()->start(0);
        for (int i = 0; i < 1000 && pause()->isActive(); ++i)
            QCoreApplication::processEvents();
    }

    // The rows as "line: text".
    QStringList rows() const
    {
        const QAbstractItemModel &model = *findings()->model();
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, 0).data().toString() + u": "_s +
                         model.index(row, 1).data().toString());
        return texts;
    }

    void typeAtEndOfLine(int line, const QString &characters)
    {
        QTextCursor cursor(edit()->document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        edit()->setTextCursor(cursor);
        type(characters);
    }

    QModelIndex row(int index) const { return findings()->model()->index(index, 1); }
};

} // namespace

TEST_F(Findings, FollowTheTextOnceTypingPauses)
{
    open(validSkinText());
    EXPECT_EQ(rows(), QStringList{u": Skin is OK"_s});

    typeAtEndOfLine(3, u"9"_s); // Goal=19
    EXPECT_EQ(rows(), QStringList{u": Checking ..."_s}) << "no finding of the old text stays";
    typeAtEndOfLine(4, u"k"_s); // Pack=2k
    EXPECT_EQ(rows(), QStringList{u": Checking ..."_s});
    endPause();
    EXPECT_EQ(rows(), (QStringList{u"3: Value of Goal is out of range"_s,
                                   u"4: Value of Pack is out of range"_s}));
    EXPECT_FALSE(pause()->isActive());
}

TEST_F(Findings, CommandsCheckAtOnce)
{
    open(validSkinText());
    typeAtEndOfLine(3, u"9"_s);
    trigger("Validate1");
    EXPECT_EQ(rows(), QStringList{u"3: Value of Goal is out of range"_s});
    EXPECT_FALSE(pause()->isActive());
    EXPECT_EQ(main->findChild<QAction *>(u"Validate1"_s)->shortcut(), QKeySequence(Qt::Key_F7));

    trigger("Undo1");
    EXPECT_EQ(rows(), QStringList{u": Skin is OK"_s});
    trigger("Redo1");
    EXPECT_EQ(rows(), QStringList{u"3: Value of Goal is out of range"_s});
}

TEST_F(Findings, ShowTheLintAfterTheModelAndTheLongLines)
{
    QList<QByteArray> text = validSkinText();
    text.insert(2, "Pak=2");
    text.insert(2, "; " + QByteArray(98, 'x'));
    text.removeAll("Pack=2");
    open(text);
    EXPECT_EQ(rows(),
              (QStringList{u"1: Pack is missing"_s, u"3: Line 3 is longer than 99 characters"_s,
                           u"4: Pak: unknown key; did you mean Pack?"_s}));
}

// A screen reader hears each finding's kind, which the eye takes from its colour and icon.
TEST_F(Findings, SayTheirKindInWords)
{
    const auto spoken = [this] {
        findings()->doItemsLayout(); // as its first paint would
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(findings())->tableInterface();
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows.append(table->cellAt(row, 0)->text(QAccessible::Name) + u" | "_s +
                        table->cellAt(row, 1)->text(QAccessible::Name));
        return rows;
    };
    open(validSkinText());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(findings())->text(QAccessible::Name),
              u"Findings"_s);
    EXPECT_EQ(spoken(), QStringList{u" | Skin is OK"_s});
    typeAtEndOfLine(2, u"  ; "_s + QString(100, u'x'));
    EXPECT_EQ(spoken(), QStringList{u" | Checking ..."_s});
    trigger("Validate1");
    const QString comment = u"; "_s + QString(100, u'x');
    EXPECT_EQ(spoken(),
              (QStringList{u"Line 2 | Error: Value of Floor is out of range"_s,
                           u"Line 2 | Warning: Line 2 is longer than 99 characters"_s,
                           u"Line 2 | Warning: Floor: \"%1\" is read as part of the value, not as "
                           "a comment"_s.arg(comment)}));
}

TEST_F(Findings, ActivatingOneSelectsItsKeyOnItsLine)
{
    QList<QByteArray> text = validSkinText();
    text.replace(2, "  goal = 19");
    text.removeAll("Pack=2");
    open(text);
    ASSERT_EQ(rows(),
              (QStringList{u"3: Value of Goal is out of range"_s, u"1: Pack is missing"_s}));

    findings()->setFocus();
    const QRect first = findings()->visualRect(row(0));
    QTest::mouseClick(findings()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(findings()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(edit()->textCursor().blockNumber(), 2);
    EXPECT_EQ(edit()->textCursor().selectedText(), u"goal"_s);
    EXPECT_EQ(main->focusWidget(), edit());

    findings()->setFocus();
    findings()->setCurrentIndex(row(1));
    QTest::keyClick(findings(), Qt::Key_Return);
    EXPECT_EQ(edit()->textCursor().position(), 0) << "a missing key: its section's header";
    EXPECT_EQ(edit()->textCursor().selectedText(), QString());
}

TEST_F(Findings, AMessageOnTheEmbeddedStripGoesToTheEndOfTheText)
{
    start({writeSkin(u"Odd.skn"_s,
                     makeSkin(validSkinText(), makeBmp(36, 8, [](int, int) { return 0u; })))});
    ASSERT_EQ(rows(), QStringList{u"11: Image width is not a multiple of image height"_s})
        << "the strip's block is written behind the text's ten lines";
    findings()->setCurrentIndex(row(0));
    QTest::keyClick(findings(), Qt::Key_Return);
    EXPECT_EQ(edit()->textCursor().position(), edit()->document()->characterCount() - 1);
}

// A block that no line ends holds nothing the game reads; its findings stand on its marker.
TEST_F(Findings, ABlockWithoutEndIsFoundOnItsMarker)
{
    QByteArray skin = makeSkin(validSkinText(), makeStripBmp(4, 8));
    skin.chop(QByteArray("[END]\r\n").size());
    start({writeSkin(u"Open.skn"_s, skin)});
    EXPECT_EQ(rows(), (QStringList{u"11: No imbedded or external image"_s,
                                   u"11: The file holds image data that could not be read; saving "
                                   "the skin drops it"_s}));
}

TEST(FindingColors, ReadOnLightAndDarkLists)
{
    // WCAG's contrast ratio of two colours.
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    auto contrast = [&](const QColor &a, const QColor &b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (const QColor &base : {QColor(Qt::white), QColor(0xf0, 0xf0, 0xf0),
                               QColor(0x2b, 0x2b, 0x2b), QColor(0x1e, 0x1e, 0x1e)}) {
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        for (const auto severity : {SkinFinding::Error, SkinFinding::Warning})
            EXPECT_GE(contrast(FindingsModel::colorOf(severity, palette), base), 4.5)
                << base.name().toStdString() << " severity " << severity;
        EXPECT_NE(FindingsModel::colorOf(SkinFinding::Error, palette),
                  FindingsModel::colorOf(SkinFinding::Warning, palette));
    }
}
