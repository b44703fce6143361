#include "BenchInputs.h"
#include "document/RecoveryFile.h"
#include "document/SkinDocument.h"
#include "editor/SkinHighlighter.h"
#include "skin/AtomicWrite.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

using namespace BenchInputs;

namespace {

// What opening a skin does besides the window: the document opens the file and validates
// itself from memory. One document, as the editor has for its whole run: a new one each
// time would also time the system's teardown of its file watches.
void BM_OpenAndValidate(benchmark::State &state)
{
    const QString path = largeSkinPath();
    SkinDocument document;
    for (auto _ : state) {
        document.OpenSkin(path);
        benchmark::DoNotOptimize(document.Validate().size());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_OpenAndValidate);

// What the findings list does once typing pauses: the model's validation of the document as
// it stands, the lines of its findings and the lint; to be read against BM_LoadSkin.
void BM_RefreshFindings(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.Validate().size());
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_RefreshFindings);

// The same on a text of 10,000 lines, each a key that the lint looks at.
void BM_RefreshFindingsLargeText(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    QTextCursor cursor(&document.text());
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < 10'000; ++i)
        cursor.insertText(i % 3 ? QStringLiteral("\nMan_Up = 1") : QStringLiteral("\nMan_Upp = 1"));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.Validate().size());
}
BENCHMARK(BM_RefreshFindingsLargeText)->Unit(benchmark::kMillisecond);

// One character typed and taken back in the middle of a text of 10,000 lines, with the
// highlighter (argument 1) or without (0).
void BM_TypeInLargeText(benchmark::State &state)
{
    application();
    QStringList lines = {QStringLiteral("[SKIN]")};
    for (int i = 1; i < 10'000; ++i)
        lines.append(i % 3 ? QStringLiteral("Man_Up = %1").arg(i % 50)
                           : QStringLiteral("; a comment on line %1").arg(i));
    QPlainTextEdit edit;
    edit.setPlainText(lines.join(u'\n'));
    std::unique_ptr<SkinHighlighter> highlighter;
    if (state.range(0))
        highlighter = std::make_unique<SkinHighlighter>(edit);
    QTextCursor cursor(edit.document()->findBlockByNumber(5'000));
    cursor.movePosition(QTextCursor::EndOfBlock);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("7"));
        cursor.deletePreviousChar();
    }
}
BENCHMARK(BM_TypeInLargeText)->Arg(0)->Arg(1);

// The whole text coloured anew, as after a change of palette: 2,000 key lines of 300
// characters, most of each past the game's line limit.
void BM_HighlightLongLines(benchmark::State &state)
{
    application();
    QStringList lines = {QStringLiteral("[SKIN]")};
    for (int i = 1; i < 2'000; ++i)
        lines.append(QStringLiteral("Man_Up%1 = ").arg(i) + QString(300, u'1'));
    QPlainTextEdit edit;
    edit.setPlainText(lines.join(u'\n'));
    SkinHighlighter highlighter(edit);
    for (auto _ : state)
        highlighter.rehighlight();
}
BENCHMARK(BM_HighlightLongLines)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// What the window does each time typing pauses on a large skin: its whole state, the
// embedded strip's bytes with it, through the checked atomic write.
void BM_RecoveryWrite(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("skin.recovery"));
    for (auto _ : state) {
        const QByteArray bytes =
            RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc());
        benchmark::DoNotOptimize(WriteFileAtomically(path, bytes).size());
    }
    state.SetBytesProcessed(state.iterations() * largeStripBmp().size());
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

// What the next start does with it.
void BM_RecoveryRead(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    const QByteArray bytes =
        RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryFile::decode(bytes).has_value());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_RecoveryRead)->Unit(benchmark::kMillisecond);

} // namespace
