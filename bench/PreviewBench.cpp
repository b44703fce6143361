#include "BenchInputs.h"
#include "document/SkinDocument.h"
#include "editor/FindingsList.h"
#include "editor/SkinHighlighter.h"
#include "model/Board.h"
#include "model/BoardPainter.h"
#include "model/LevelFile.h"
#include "model/Tarn_Skin.h"
#include "viewers/TImgViewer.h"
#include "viewers/TPreview.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

using namespace BenchInputs;

namespace {

// A 20 x 20 level: a walled room with pillars, packs and goals, and walls of every shape.
QByteArray roomLevel()
{
    QByteArray rows;
    for (int y = 0; y < 20; ++y) {
        QByteArray row(20, ' ');
        for (int x = 0; x < 20; ++x) {
            const bool border = x == 0 || y == 0 || x == 19 || y == 19;
            if (border || (x % 4 == 2 && y % 3 == 2))
                row[x] = '#';
            else if (x % 5 == 1 && y % 4 == 1)
                row[x] = '$';
            else if (x % 5 == 3 && y % 4 == 3)
                row[x] = '.';
        }
        if (y == 10)
            row[9] = '@';
        rows += row + '\n';
    }
    return rows;
}

// What the preview does on a live refresh: the model from the in-memory document, the tiles
// rebuilt at 64 pixels, the board drawn.
void BM_PreviewRender(benchmark::State &state)
{
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    const Board board(LevelFile::parse(roomLevel()).levels.at(0));
    for (auto _ : state) {
        const auto skin = document.model();
        skin->BuildTiles(64, false);
        const QImage picture = BoardPainter::paint(*skin, board);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PreviewRender);

// A character typed and taken back in a text of 10,000 lines, as the editor has it (the
// highlighter colouring it), while the preview and the strip viewer are shown: they wait
// for the typing to pause; to be read against BM_TypeInLargeText/1. A character typed and
// taken back are two steps of the history.
void BM_TypeWithPreviewShown(benchmark::State &state)
{
    application();
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    QTextCursor cursor(&document.text());
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < 10'000; ++i)
        cursor.insertText(QStringLiteral("\nMan_Up = 1"));
    document.text().setDocumentLayout(new QPlainTextDocumentLayout(&document.text()));
    QPlainTextEdit area;
    area.setDocument(&document.text());
    const SkinHighlighter highlighter(area);
    TPreview preview(document, QString(), {}, nullptr);
    preview.ShowPreview();
    TImgViewer viewer(document);
    viewer.ShowStrip();
    cursor.setPosition(document.text().findBlockByNumber(5'000).position());
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("7"));
        QCoreApplication::processEvents();
        cursor.deletePreviousChar();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TypeWithPreviewShown)->Unit(benchmark::kMicrosecond);

// One pause in typing on the large skin, with the findings list, the preview (on the 20 x
// 20 room at the strip's 128 pixels) and the strip viewer shown: the document's analysis
// and every view's refresh from it; to be read against BM_LoadSkin.
void BM_TypingPause(benchmark::State &state)
{
    application();
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    document.text().setDocumentLayout(new QPlainTextDocumentLayout(&document.text()));
    QPlainTextEdit area;
    area.setDocument(&document.text());
    const SkinHighlighter highlighter(area);
    FindingsList findings(document, area, nullptr);
    findings.start();
    findings.show();
    TPreview preview(document, QString(), {}, nullptr);
    const QTemporaryDir folder;
    const QString level = folder.filePath(QStringLiteral("room.txt"));
    QFile room(level);
    room.open(QIODevice::WriteOnly);
    room.write(roomLevel());
    room.close();
    preview.OpenLevelFile(level);
    preview.ShowPreview();
    TImgViewer viewer(document);
    viewer.ShowStrip();
    QTextCursor cursor(&document.text());
    cursor.movePosition(QTextCursor::End);
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            cursor.deletePreviousChar();
        else
            cursor.insertText(QStringLiteral(";"));
        typed = !typed;
        document.settle();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TypingPause)->Unit(benchmark::kMicrosecond);

// A 100 x 100 level: a walled room of floor with the man in its middle.
QByteArray largeRoom()
{
    QByteArray rows;
    for (int y = 0; y < 100; ++y) {
        QByteArray row(100, y == 0 || y == 99 ? '#' : ' ');
        row[0] = row[99] = '#';
        if (y == 50)
            row[50] = '@';
        rows += row + '\n';
    }
    return rows;
}

// A step of the man and the step back on the shown preview of a 100 x 100 board at 32
// pixels a square, the screen updated: what a held arrow key costs; to be read against a
// frame of the screen (16 ms).
void BM_PreviewMove(benchmark::State &state)
{
    application();
    SkinDocument document;
    document.OpenSkin(largeSkinPath());
    TPreview preview(document, QString(), {}, nullptr);
    const QTemporaryDir folder;
    const QString level = folder.filePath(QStringLiteral("large.txt"));
    QFile file(level);
    file.open(QIODevice::WriteOnly);
    file.write(largeRoom());
    file.close();
    preview.OpenLevelFile(level);
    preview.SetTileSize(32);
    preview.ShowPreview();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        preview.Move(Tarn_Skin::Right);
        QCoreApplication::processEvents();
        preview.Move(Tarn_Skin::Left);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PreviewMove)->Unit(benchmark::kMicrosecond);

} // namespace
