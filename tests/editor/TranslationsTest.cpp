#include "EditorFixture.h"

#include "editor/UiTranslations.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString ProgramDir = QString::fromUtf8(TARNBY_PROGRAM_DIR);

// The translators that the application holds go, and the interface is English again.
void removeTranslators()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

struct Shown
{
    QString text;
    QString hint;
};

// Every menu's title and every command's caption and hint, by the command's name, from the
// menu bar down.
void addMenus(const QList<QAction *> &actions, std::map<QString, Shown> &shown)
{
    for (const QAction *action : actions) {
        if (const QMenu *menu = action->menu()) {
            shown[menu->objectName()] = {menu->title(), {}};
            addMenus(menu->actions(), shown);
        } else if (!action->isSeparator()) {
            shown[action->objectName()] = {action->text(), action->statusTip()};
        }
    }
}

std::map<QString, Shown> menusOf(const TMain &window)
{
    std::map<QString, Shown> shown;
    addMenus(window.menuBar()->actions(), shown);
    return shown;
}

} // namespace

TEST(UiTranslations, TheFirstLanguageWithATranslationUnlessEnglishComesFirst)
{
    struct Case
    {
        QStringList languages;
        QString installed;
    };
    const Case cases[] = {
        {{u"de-DE"_s}, u"de-DE"_s},
        {{u"de"_s, u"en-US"_s}, u"de"_s},
        {{u"fr-FR"_s, u"de-AT"_s}, u"de-AT"_s},
        {{u"en-GB"_s, u"de-DE"_s}, {}},
        {{u"C"_s, u"de"_s}, {}},
        {{u"fr-FR"_s}, {}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.languages.join(u',').toStdString());
        EXPECT_EQ(UiTranslations::install(ProgramDir, c.languages), c.installed);
        EXPECT_EQ(QCoreApplication::translate("TMain", "&File"),
                  c.installed.isEmpty() ? u"&File"_s : u"&Datei"_s);
        // Qt's own buttons come along where Debian's Qt translations are installed.
        if (!c.installed.isEmpty()) {
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        }
        removeTranslators();
    }
}

TEST(UiTranslations, NoneWithoutTheProgramsTranslations)
{
    QTemporaryDir empty;
    EXPECT_EQ(UiTranslations::install(empty.path() + u'/', {u"de-DE"_s}), QString());
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

class GermanEditor : public EditorFixture
{
protected:
    ~GermanEditor() override
    {
        stop();
        removeTranslators();
    }
};

// Each caption and hint of the menus, the command table's, has its German translation,
// and the German window shows it.
TEST_F(GermanEditor, MenusShowTheTranslationOfEveryCommand)
{
    start();
    const std::map<QString, Shown> english = menusOf(*main);
    stop();
    QTranslator german;
    ASSERT_TRUE(german.load(UiTranslations::folder(ProgramDir) + u"tarnby-skintool_de.qm"_s));
    ASSERT_EQ(UiTranslations::install(ProgramDir, {u"de-DE"_s}), u"de-DE"_s);
    start();
    const std::map<QString, Shown> shown = menusOf(*main);

    ASSERT_EQ(shown.size(), english.size());
    const auto translated = [&german](const QString &text) {
        return text.isEmpty() ? text : german.translate("TMain", text.toUtf8().constData());
    };
    for (const auto &[name, text] : english) {
        SCOPED_TRACE(name.toStdString());
        const Shown &inGerman = shown.at(name);
        EXPECT_FALSE(translated(text.text).isEmpty()) << text.text.toStdString();
        EXPECT_EQ(inGerman.text, translated(text.text));
        EXPECT_EQ(inGerman.hint, translated(text.hint));
    }
    EXPECT_EQ(shown.at(u"File1"_s).text, u"&Datei"_s);
    EXPECT_EQ(shown.at(u"OpenRecent1"_s).text, u"Zuletzt geöffnet"_s);
    EXPECT_EQ(shown.at(u"Save1"_s).hint, u"Den Skin speichern"_s);
    // The program's name and the skin's keys stay as they are.
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Unbenannt.skn]"_s);
}

TEST_F(GermanEditor, QuestionsAndBoxesAreGerman)
{
    ASSERT_FALSE(UiTranslations::install(ProgramDir, {u"de"_s}).isEmpty());
    start();
    type(u"x"_s);
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("New1");

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, u"question"_s);
    EXPECT_EQ(dialogs.shown[0].text, u"Änderungen an der Skin-Datei  speichern?"_s);
    EXPECT_EQ(dialogs.shown[0].title, u"Bestätigen"_s);
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Unbenannt.skn]"_s);
    EXPECT_EQ(box("SkinFile"), u"Kein Bild"_s);
    EXPECT_EQ(box("BackGFile"), u"Kein Bild"_s);
}
