#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

// Two guards keep the interface translatable. The committed translations must hold exactly
// what lupdate lists from the sources now, each message translated with its placeholders:
// a new tr() text can't go unlisted, nor a listed one untranslated. And no text that reads
// as the interface's may be left outside tr() in the layers that show it; lupdate can't
// see those, so a scan of the sources looks for string literals that read as prose, or
// that go straight into a call that shows text, outside tr(), translate() and
// QT_TRANSLATE_NOOP(). Keys, object names, file names and formats are single words or
// carry no words, and pass.

namespace {

const QString SourceDir = QString::fromUtf8(TARNBY_SOURCE_DIR);
const QStringList UiLayers = {u"src/editor"_s, u"src/viewers"_s, u"src/help"_s};
// What lupdate reads: those, and the document and the image import, which give the window
// texts to show.
const QStringList TranslatedSources =
    UiLayers + QStringList{u"src/document"_s, u"src/skin/ImageImport.cpp"_s};

// Texts that read as prose and stay the same in every language.
const QSet<QString> Untranslated = {
    u"Tarnby Skin Tool"_s, // the program's name
};
// A build tool, not the interface.
const QSet<QString> SkippedFiles = {u"topics_main.cpp"_s};

struct Literal
{
    int line;
    QString text;
};

bool startsIdentifier(QChar c)
{
    return c.isLetter() || c == u'_';
}

// The string literals of C++ `code` that no tr(), translate() or QT_TRANSLATE_NOOP()
// encloses and that read as the interface's text. Comments, character literals and
// preprocessor lines are skipped; a literal's prefix (u, u8, L) and suffix (_s) are not
// part of its text.
std::vector<Literal> untranslatedTexts(const QString &code)
{
    static const QSet<QString> translating = {u"tr"_s, u"translate"_s, u"QT_TRANSLATE_NOOP"_s,
                                              u"QT_TR_NOOP"_s};
    static const QSet<QString> showingText = {u"setWindowTitle"_s,
                                              u"setText"_s,
                                              u"setToolTip"_s,
                                              u"setStatusTip"_s,
                                              u"setWhatsThis"_s,
                                              u"setPlaceholderText"_s,
                                              u"setPrefix"_s,
                                              u"setSuffix"_s,
                                              u"setSpecialValueText"_s,
                                              u"setAccessibleName"_s,
                                              u"setAccessibleDescription"_s,
                                              u"showMessage"_s,
                                              u"addAction"_s,
                                              u"addMenu"_s,
                                              u"addItem"_s,
                                              u"insertItem"_s,
                                              u"addButton"_s,
                                              u"setTitle"_s,
                                              u"QLabel"_s,
                                              u"QCheckBox"_s,
                                              u"QPushButton"_s,
                                              u"QRadioButton"_s,
                                              u"QGroupBox"_s,
                                              u"QAction"_s,
                                              u"QMenu"_s,
                                              u"message"_s,
                                              u"question"_s,
                                              u"error"_s,
                                              u"ViewerWindow"_s,
                                              u"RecentMenu"_s};
    static const QRegularExpression prose(
        u"[A-Za-z]{2,}\\s+[A-Za-z(&]|^&[A-Za-z]|[A-Za-z]\\.\\.\\."_s);
    static const QRegularExpression word(u"[A-Za-z]{2,}"_s);

    struct Open
    {
        QString call;
        bool translated;
    };
    std::vector<Open> open;
    std::vector<Literal> found;
    QString identifier; // the one just before, if nothing else came between
    int line = 1;
    const qsizetype size = code.size();
    bool atLineStart = true; // nothing but blanks since the line began
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = code[i];
        const bool lineStart = atLineStart;
        atLineStart = c == u'\n' || (atLineStart && (c == u' ' || c == u'\t'));
        const auto skipTo = [&](const QString &end) {
            const qsizetype at = code.indexOf(end, i);
            const qsizetype stop = at < 0 ? size : at + end.size() - 1;
            line += int(QStringView(code).mid(i, stop - i).count(u'\n'));
            i = stop;
        };
        if (c == u'\n') {
            ++line;
        } else if (code.mid(i, 2) == "//"_L1 || (c == u'#' && lineStart)) {
            skipTo(u"\n"_s);
            ++line;
            atLineStart = true;
            continue;
        } else if (code.mid(i, 2) == "/*"_L1) {
            skipTo(u"*/"_s);
        } else if (c == u'\'') {
            for (++i; i < size && code[i] != u'\''; ++i)
                i += code[i] == u'\\';
        } else if (c == u'"') {
            QString text;
            for (++i; i < size && code[i] != u'"'; ++i) {
                if (code[i] == u'\\' && i + 1 < size)
                    ++i;
                text += code[i];
            }
            const bool translated = !open.empty() && open.back().translated;
            const QString call = open.empty() ? QString() : open.back().call;
            const bool reads = prose.match(text).hasMatch() ||
                               (showingText.contains(call) && word.match(text).hasMatch());
            if (!translated && reads && !Untranslated.contains(text))
                found.push_back({line, text});
            identifier.clear();
            continue;
        } else if (startsIdentifier(c)) {
            qsizetype end = i;
            while (end < size && (code[end].isLetterOrNumber() || code[end] == u'_'))
                ++end;
            identifier = code.mid(i, end - i);
            i = end - 1;
            continue;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            const bool inside = !open.empty() && open.back().translated;
            open.push_back({c == u'(' ? identifier : QString(),
                            inside || (c == u'(' && translating.contains(identifier))});
        } else if ((c == u')' || c == u'}' || c == u']') && !open.empty()) {
            open.pop_back();
        }
        if (!c.isSpace())
            identifier.clear();
    }
    return found;
}

} // namespace

TEST(UntranslatedText, TheScanFindsTextsOutsideTr)
{
    struct Case
    {
        const char *code;
        QStringList found;
    };
    const Case cases[] = {
        {R"(setWindowTitle(u"Build Walls"_s);)", {u"Build Walls"_s}},
        {R"(box->setPrefix(u"Tile"_s);)", {u"Tile"_s}},
        {R"(error(u"Cannot write %1"_s.arg(path));)", {u"Cannot write %1"_s}},
        {R"(const char *title = "&File";)", {u"&File"_s}},
        {R"(setWindowTitle(tr("Build Walls"));)", {}},
        {"label(tr(\"one line \"\n          \"and the next\").arg(x), \"Name\");", {}},
        {R"({"File1", QT_TRANSLATE_NOOP("TMain", "&File"), "Ctrl+N"})", {}},
        {R"(QCoreApplication::translate("FindingsModel", "Checking ..."))", {}},
        {R"(setObjectName(u"Panel2"_s); value(u"Preview/Choices"_s); QKeySequence(u"Ctrl+Y"_s);)",
         {}},
        {"// Save the skin \"as it is\"\n/* in \"two words\" */ char c = '\"';", {}},
        {"#include \"editor/Some File.h\"\nint a;", {}},
        {R"(setWindowTitle(u"Tarnby Skin Tool"_s);)", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        QStringList found;
        for (const Literal &literal : untranslatedTexts(QString::fromUtf8(c.code)))
            found.append(literal.text);
        EXPECT_EQ(found, c.found);
    }
}

TEST(UntranslatedText, NoneInTheLayersThatShowTheInterface)
{
    QStringList found;
    for (const QString &layer : UiLayers) {
        QDirIterator files(QDir(SourceDir).filePath(layer), {u"*.cpp"_s, u"*.h"_s}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (SkippedFiles.contains(files.fileName()))
                continue;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (const Literal &literal : untranslatedTexts(QString::fromUtf8(file.readAll())))
                found.append(u"%1:%2: \"%3\""_s.arg(layer + u'/' + files.fileName())
                                 .arg(literal.line)
                                 .arg(literal.text));
        }
    }
    EXPECT_TRUE(found.isEmpty()) << "Texts outside tr():\n" << found.join(u'\n').toStdString();
}

namespace {

struct Message
{
    QString translation;
    bool finished;
};
using Messages = std::map<std::pair<QString, QString>, Message>; // by context and source

Messages readTs(const QString &path)
{
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "can't read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == "name"_L1) {
            context = xml.readElementText();
        } else if (name == "source"_L1) {
            source = xml.readElementText();
        } else if (name == "translation"_L1) {
            const bool finished = xml.attributes().value("type"_L1).isEmpty();
            messages[{context, source}] = {xml.readElementText(), finished};
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(u"%\\d"_s);
    QStringList found;
    for (const auto &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

} // namespace

TEST(Translations, ListEveryTextOfTheSourcesTranslated)
{
    QTemporaryDir scratch;
    const QDir translations(QDir(SourceDir).filePath(u"translations"_s));
    const QStringList tsFiles = translations.entryList({u"*.ts"_s}, QDir::Files);
    ASSERT_FALSE(tsFiles.isEmpty());
    for (const QString &name : tsFiles) {
        SCOPED_TRACE(name.toStdString());
        const QString fresh = scratch.filePath(name);
        ASSERT_TRUE(QFile::copy(translations.filePath(name), fresh));
        QProcess lupdate;
        lupdate.setWorkingDirectory(SourceDir);
        lupdate.start(QString::fromUtf8(TARNBY_LUPDATE),
                      QStringList{u"-silent"_s, u"-locations"_s, u"none"_s, u"-no-obsolete"_s,
                                  u"-extensions"_s, u"cpp,h"_s, u"-I"_s, u"src"_s} +
                          TranslatedSources + QStringList{u"-ts"_s, fresh});
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        const Messages committed = readTs(translations.filePath(name));
        const Messages listed = readTs(fresh);
        QStringList differences;
        for (const auto &[key, message] : listed) {
            if (!committed.contains(key))
                differences.append(u"not in the file: "_s + key.first + u": "_s + key.second);
        }
        for (const auto &[key, message] : committed) {
            const QString where = key.first + u": "_s + key.second;
            if (!listed.contains(key))
                differences.append(u"no longer in the sources: "_s + where);
            if (!message.finished || message.translation.isEmpty())
                differences.append(u"untranslated: "_s + where);
            else if (placeholdersOf(message.translation) != placeholdersOf(key.second))
                differences.append(u"placeholders differ: "_s + where);
        }
        EXPECT_TRUE(differences.isEmpty())
            << "Run `cmake --build build --target update_translations` and translate:\n"
            << differences.join(u'\n').toStdString();
    }
}
