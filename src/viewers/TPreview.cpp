#include "viewers/TPreview.h"

#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "model/BoardPainter.h"
#include "model/LevelFile.h"
#include "model/PosePanel.h"
#include "model/PreviewPicture.h"
#include "model/Tarn_Skin.h"
#include "skin/NativePath.h"
#include "viewers/PaintBox.h"
#include "viewers/ViewerGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

const char *const OpenLevelItem = QT_TRANSLATE_NOOP("TPreview", "Open level file ...");
const char *const SavePngCaption = QT_TRANSLATE_NOOP("TPreview", "Save preview as PNG ...");

} // namespace

TPreview::TPreview(SkinDocument &document, const QString &programFolder, Dialogs dialogs,
                   QWidget *parent)
    : ViewerWindow(tr("Preview"), parent, 0.1), Doc(document), Ask(std::move(dialogs))
{
    setObjectName(u"Preview"_s);
    const LevelFile::Result samples =
        LevelFile::read(QDir(programFolder).filePath(QLatin1StringView(LevelFile::SamplesFile)));
    Levels = samples.levels;
    for (int i = 0; i < Levels.size(); ++i)
        LevelSources.append({QString(), i});
    LevelsError = samples.error;
    createControls();
    createShortcuts();
    connect(&Doc, &SkinDocument::settled, this, &TPreview::documentSettled);
    if (!Levels.isEmpty())
        showLevel(0);
    resize(480, 420);
}

TPreview::~TPreview() = default;

void TPreview::createControls()
{
    auto *layout = new QVBoxLayout(content());
    auto *row = new QHBoxLayout;
    LevelBox = new QComboBox(content());
    LevelBox->setObjectName(u"LevelBox"_s);
    // Tab reaches the controls; a click on one leaves the keys with the board.
    LevelBox->setFocusPolicy(Qt::TabFocus);
    for (const Level &level : Levels)
        LevelBox->addItem(level.title());
    LevelBox->addItem(tr(OpenLevelItem));
    connect(LevelBox, &QComboBox::activated, this, &TPreview::ChooseLevel);
    TileSizeBox = new QSpinBox(content());
    TileSizeBox->setObjectName(u"TileSizeBox"_s);
    TileSizeBox->setRange(MinTileSize, MaxTileSize);
    TileSizeBox->setSuffix(tr(" px"));
    BlendBox = new QSpinBox(content());
    BlendBox->setObjectName(u"BlendBox"_s);
    BlendBox->setRange(0, Tarn_Skin::MaxBlendWeight);
    for (QSpinBox *box : {TileSizeBox, BlendBox}) {
        box->setKeyboardTracking(false);
        // A turn of the wheel over a box leaves the keys with the board.
        box->setFocusPolicy(Qt::StrongFocus);
        // The keys go back to the board once a number is in with Enter; Tab goes on.
        connect(box, &QSpinBox::editingFinished, this, [this, box] {
            if (box->hasFocus())
                PB->setFocus();
        });
    }
    connect(TileSizeBox, &QSpinBox::valueChanged, this, &TPreview::SetTileSize);
    connect(BlendBox, &QSpinBox::valueChanged, this, &TPreview::SetBlendWeight);
    PosesBox = new QCheckBox(tr("Poses"), content());
    PosesBox->setObjectName(u"PosesBox"_s);
    PosesBox->setFocusPolicy(Qt::TabFocus);
    connect(PosesBox, &QCheckBox::toggled, this, &TPreview::ShowPoses);
    auto *save = new QToolButton(content());
    save->setObjectName(u"SavePng"_s);
    save->setText(tr(SavePngCaption));
    save->setToolTip(u"%1 (%2)"_s.arg(
        tr(SavePngCaption), QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText)));
    connect(save, &QToolButton::clicked, this, &TPreview::SavePngClick);
    // The labels name their boxes to screen readers too.
    const auto labelled = [&](QLabel *label, QWidget *box, int stretch) {
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box, stretch);
    };
    labelled(new QLabel(tr("Level"), content()), LevelBox, 1);
    labelled(new QLabel(tr("Tile size"), content()), TileSizeBox, 0);
    labelled(new QLabel(tr("Blend"), content()), BlendBox, 0);
    row->addWidget(PosesBox);
    row->addWidget(save);
    layout->addLayout(row);

    PB = new PaintBox(nullptr,
                      [this](QPainter &p, const QRect &) { p.drawImage(QPoint(0, 0), Picture); });
    PB->setObjectName(u"PB"_s);
    PB->setFocusPolicy(Qt::StrongFocus);
    PB->setAccessibleName(tr("Board"));
    PB->installEventFilter(this);
    content()->installEventFilter(this);
    // A board larger than the screen scrolls in here; the controls and the messages stay.
    BoardArea = new QScrollArea(content());
    BoardArea->setObjectName(u"BoardArea"_s);
    BoardArea->setFrameShape(QFrame::NoFrame);
    BoardArea->setFocusPolicy(Qt::NoFocus);
    BoardArea->setWidget(PB);
    BoardArea->viewport()->installEventFilter(this);
    layout->addWidget(BoardArea, 0, Qt::AlignLeft | Qt::AlignTop);
    Status = new QLabel(content());
    Status->setObjectName(u"Status"_s);
    Messages = new QLabel(content());
    Messages->setObjectName(u"Messages"_s);
    Messages->setWordWrap(true);
    Messages->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Status);
    layout->addWidget(Messages);
    layout->addStretch(1);
}

// The keys that play act on the board, so that a box or the level list that has the keyboard
// keeps its arrows; zooming and saving act anywhere in the window.
void TPreview::createShortcuts()
{
    struct Key
    {
        QKeySequence keys;
        bool onBoard;
        std::function<void()> command;
    };
    const Key keys[] = {
        {Qt::Key_Up, true,
         [this] {
             Move(Tarn_Skin::Up);
         }},
        {Qt::Key_Right, true,
         [this] {
             Move(Tarn_Skin::Right);
         }},
        {Qt::Key_Down, true,
         [this] {
             Move(Tarn_Skin::Down);
         }},
        {Qt::Key_Left, true,
         [this] {
             Move(Tarn_Skin::Left);
         }},
        {Qt::Key_Z, true,
         [this] {
             UndoMove();
         }},
        {Qt::Key_Backspace, true,
         [this] {
             UndoMove();
         }},
        {Qt::Key_Escape, true,
         [this] {
             Restart();
         }},
        {QKeySequence::ZoomIn, false,
         [this] {
             ZoomBy(1);
         }},
        {Qt::CTRL | Qt::Key_Equal, false,
         [this] {
             ZoomBy(1);
         }},
        {QKeySequence::ZoomOut, false,
         [this] {
             ZoomBy(-1);
         }},
        {Qt::CTRL | Qt::Key_E, false,
         [this] {
             SavePngClick();
         }},
    };
    for (const Key &key : keys) {
        auto *shortcut = new QShortcut(key.keys, key.onBoard ? static_cast<QWidget *>(PB) : this);
        shortcut->setContext(key.onBoard ? Qt::WidgetShortcut : Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, key.command);
    }
}

void TPreview::ShowPreview()
{
    if (Stale)
        reload();
    updateLayout();
    raise();
    activateWindow();
    PB->setFocus();
}

void TPreview::showEvent(QShowEvent *event)
{
    ViewerWindow::showEvent(event);
    if (Stale)
        reload();
}

// F1 is the preview's own topic. The editor's F1 also answers in its tool windows, so the
// key is taken before the shortcuts see it.
bool TPreview::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return ViewerWindow::event(event);
}

void TPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1)
        Ask.help();
    else
        ViewerWindow::keyPressEvent(event);
}

bool TPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (const auto steps = Wheel.steps(*wheel)) {
            if (*steps != 0)
                zoomAt(*steps, PB->mapFromGlobal(wheel->globalPosition().toPoint()));
            return true;
        }
    }
    return ViewerWindow::eventFilter(watched, event);
}

// ---- Following the document

void TPreview::documentSettled()
{
    if (isVisible())
        reload();
    else
        Stale = true;
}

// An edit that changes nothing drawn, as most typing doesn't, leaves the picture and
// changes only the messages under it.
void TPreview::reload()
{
    Stale = false;
    const SkinAnalysis &analysis = Doc.analysis();
    LoadError = analysis.loadError();
    SkinMessages = analysis.model() ? analysis.model()->GetMessages() : QStringList();
    const QByteArray key =
        analysis.model() ? PreviewPicture::drawingKey(*analysis.model()) : QByteArray();
    if (Skin && !key.isEmpty() && key == DrawnKey) {
        updateStatus();
        return;
    }
    DrawnKey = key;
    Skin = analysis.model();
    rebuildTiles();
}

bool TPreview::skinDrawable() const
{
    return Skin && Skin->GetImage(0) && Skin->tileCount() >= 1;
}

int TPreview::tileSize() const
{
    if (ChosenTileSize)
        return ChosenTileSize;
    const int own = skinDrawable() ? Skin->imageTileSize() : 32;
    return std::clamp(own, MinTileSize, MaxTileSize);
}

void TPreview::rebuildTiles()
{
    if (skinDrawable())
        Skin->BuildTiles(tileSize(), false);
    const QSignalBlocker blocker(TileSizeBox);
    TileSizeBox->setValue(tileSize());
    rebuildExtras();
}

// The poses and the blended tiles come from a skin of their own, as loaded: their lookups
// must not change the direction that the board's man falls back to.
void TPreview::rebuildExtras()
{
    BlendRow = QImage();
    Poses = QImage();
    if (skinDrawable() && (BlendWeight > 0 || PosesShown)) {
        try {
            const auto skin = Doc.model();
            skin->BuildTiles(tileSize(), false);
            if (PosesShown)
                Poses = PosePanel::paint(*skin);
            if (BlendWeight > 0)
                BlendRow = PreviewPicture::blendRow(*skin, BlendWeight);
        } catch (const std::exception &e) {
            LoadError = QString::fromLocal8Bit(e.what());
        }
    }
    redraw();
}

void TPreview::redraw()
{
    const QImage board = skinDrawable() && Play ? BoardPainter::paint(*Skin, *Play) : QImage();
    Picture = PreviewPicture::stack({board, BlendRow, Poses});
    PB->setFixedSize(Picture.isNull() ? QSize(1, 1) : Picture.size());
    PB->update();
    updateStatus();
    // The window grows and shrinks with the picture and the messages under it.
    if (isVisible() && (PB->size() != ShownPicture || content()->layout()->sizeHint() != ShownSize))
        updateLayout();
}

// The board takes what the screen leaves beside the controls and the messages, and
// scrolls beyond.
void TPreview::updateLayout()
{
    ShownPicture = PB->size();
    BoardArea->setFixedSize(ShownPicture);
    const QSize whole = content()->layout()->sizeHint();
    const QSize room = roomOnScreen();
    const QMargins margins = content()->layout()->contentsMargins();
    const QSize boardRoom(room.width() - margins.left() - margins.right(),
                          room.height() - (whole.height() - ShownPicture.height()));
    BoardArea->setFixedSize(ViewerGeometry::clientSize(
        ShownPicture, boardRoom, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    ShownSize = content()->layout()->sizeHint();
    showContent(ShownSize);
}

void TPreview::updateStatus()
{
    QString status;
    if (Play) {
        status = tr("Moves: %1").arg(Play->moveCount());
        if (Play->isSolved())
            status += u"    "_s + tr("Solved");
    }
    Status->setText(status);
    PB->setAccessibleDescription(boardDescription());
    QStringList messages;
    if (!LevelsError.isEmpty())
        messages.append(LevelsError);
    if (!LoadError.isEmpty())
        messages.append(LoadError);
    messages += SkinMessages;
    Messages->setText(messages.join(u'\n'));
    Messages->setVisible(!messages.isEmpty());
}

// What a screen reader says of the board, since it can't see the picture: the level, where
// the man stands and how the play goes.
QString TPreview::boardDescription() const
{
    if (!Play)
        return tr("No level");
    const QPoint man = Play->man();
    QString text = tr("%1. The man stands in column %2, row %3. Moves: %4.")
                       .arg(Play->level().title())
                       .arg(man.x() + 1)
                       .arg(man.y() + 1)
                       .arg(Play->moveCount());
    if (Play->isSolved())
        text += u' ' + tr("Solved.");
    return text;
}

QString TPreview::statusText() const
{
    return Status->text();
}

QString TPreview::messagesText() const
{
    return Messages->text();
}

QStringList TPreview::levelNames() const
{
    QStringList names;
    for (const Level &level : Levels)
        names.append(level.title());
    return names;
}

// ---- Play

void TPreview::showLevel(int index)
{
    LevelIndex = index;
    Play.emplace(Levels.at(index));
    LevelBox->setCurrentIndex(index);
    setWindowTitle(tr("Preview - %1").arg(Levels.at(index).title()));
    redraw();
}

void TPreview::Move(int direction)
{
    const QPoint before = Play ? Play->man() : QPoint();
    if (Play && Play->move(direction))
        redrawAround(before);
}

void TPreview::UndoMove()
{
    const QPoint before = Play ? Play->man() : QPoint();
    if (Play && Play->undo())
        redrawAround(before);
}

// Only what the move changed is drawn again, which keeps a held key smooth on a large board.
void TPreview::redrawAround(QPoint before)
{
    if (!skinDrawable() || Picture.isNull()) {
        redraw();
    } else {
        PB->update(BoardPainter::repaintMove(Picture, *Skin, *Play, before));
        updateStatus();
    }
    keepManInView();
}

// On a board larger than the window the view follows the man, who is played with the keys.
void TPreview::keepManInView()
{
    const int side = tileSize();
    const QPoint centre = Play->man() * side + QPoint(side / 2, side / 2);
    BoardArea->ensureVisible(centre.x(), centre.y(), side, side);
}

void TPreview::Restart()
{
    if (Play) {
        Play->restart();
        redraw();
        keepManInView();
    }
}

// ---- Controls

void TPreview::ZoomBy(int steps)
{
    SetTileSize(std::clamp(tileSize() + 8 * steps, MinTileSize, MaxTileSize));
}

// The point of the board under the pointer stays under it.
void TPreview::zoomAt(int steps, QPoint onBoard)
{
    const QPoint inView = PB->mapTo(BoardArea->viewport(), onBoard);
    const int before = tileSize();
    ZoomBy(steps);
    const QPoint scaled = onBoard * tileSize() / before;
    BoardArea->horizontalScrollBar()->setValue(scaled.x() - inView.x());
    BoardArea->verticalScrollBar()->setValue(scaled.y() - inView.y());
}

void TPreview::SetTileSize(int size)
{
    size = std::clamp(size, MinTileSize, MaxTileSize);
    if (size == tileSize() && ChosenTileSize)
        return;
    ChosenTileSize = size;
    rebuildTiles();
}

void TPreview::SetBlendWeight(int weight)
{
    BlendWeight = std::clamp(weight, 0, int{Tarn_Skin::MaxBlendWeight});
    const QSignalBlocker blocker(BlendBox);
    BlendBox->setValue(BlendWeight);
    rebuildExtras();
}

void TPreview::ShowPoses(bool shown)
{
    PosesShown = shown;
    const QSignalBlocker blocker(PosesBox);
    PosesBox->setChecked(shown);
    rebuildExtras();
}

void TPreview::ChooseLevel(int index)
{
    if (index >= 0 && index < Levels.size())
        showLevel(index);
    else
        OpenLevelClick();
    // Chosen with the keyboard, the list keeps it: its arrows go through the levels.
    if (!LevelBox->hasFocus())
        PB->setFocus();
}

void TPreview::OpenLevelClick()
{
    const QString path = Ask.openFile(this, tr("Open level file"),
                                      tr("Level Files (*.txt *.sok *.xsb);;All Files (*)"), {}, {});
    if (path.isEmpty() || !OpenLevelFile(path)) {
        // The chooser shows the level played, not the command.
        LevelBox->setCurrentIndex(LevelIndex);
    }
}

bool TPreview::OpenLevelFile(const QString &path)
{
    const LevelFile::Result result = LevelFile::read(path);
    if (!result.error.isEmpty()) {
        Ask.error(this, result.error);
        return false;
    }
    const qsizetype first = Levels.size();
    for (const Level &level : result.levels) {
        LevelSources.append({path, static_cast<int>(Levels.size() - first)});
        Levels.append(level);
        LevelBox->insertItem(LevelBox->count() - 1, level.title());
    }
    showLevel(static_cast<int>(first));
    return true;
}

void TPreview::SavePngClick()
{
    if (Picture.isNull())
        return;
    const QString path = Ask.saveFile(this, tr("Save preview as PNG"), tr("PNG Images (*.png)"),
                                      u"png"_s, pictureName());
    if (path.isEmpty())
        return;
    // The moves line under the picture, as the window shows it.
    const QImage saved =
        PreviewPicture::stack({Picture, PreviewPicture::caption(Status->text(), font())});
    if (const QString why = PreviewPicture::save(saved, path); !why.isEmpty())
        Ask.error(this, tr("Cannot write %1: %2").arg(NativePath::shown(path), why));
}

// ---- What the user chose

QVariantMap TPreview::choices() const
{
    QVariantMap choices{
        {u"TileSize"_s, ChosenTileSize}, {u"Blend"_s, BlendWeight}, {u"Poses"_s, PosesShown}};
    if (LevelIndex >= 0) {
        choices.insert(u"LevelFile"_s, LevelSources.at(LevelIndex).first);
        choices.insert(u"Level"_s, LevelSources.at(LevelIndex).second);
    }
    return choices;
}

void TPreview::restoreChoices(const QVariantMap &choices)
{
    if (const int size = choices.value(u"TileSize"_s).toInt(); size > 0)
        SetTileSize(size);
    SetBlendWeight(choices.value(u"Blend"_s).toInt());
    ShowPoses(choices.value(u"Poses"_s).toBool());
    const QString file = choices.value(u"LevelFile"_s).toString();
    const int level = choices.value(u"Level"_s, -1).toInt();
    // A level file that is gone or bad since leaves the first sample level.
    const auto source = std::find(LevelSources.begin(), LevelSources.end(), std::pair{file, level});
    if (source != LevelSources.end()) {
        showLevel(static_cast<int>(source - LevelSources.begin()));
    } else if (!file.isEmpty() && LevelFile::read(file).error.isEmpty()) {
        const qsizetype first = Levels.size();
        OpenLevelFile(file);
        if (level >= 0 && first + level < Levels.size())
            showLevel(static_cast<int>(first + level));
    }
}

QString TPreview::pictureName() const
{
    QString name =
        Doc.fileName().isEmpty() ? tr("Untitled") : QFileInfo(Doc.fileName()).completeBaseName();
    if (LevelIndex >= 0)
        name += u" - "_s + Levels.at(LevelIndex).title();
    // No character that a file name can't hold on the desktops the skins travel to.
    static const QRegularExpression unsafe(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
    return name.replace(unsafe, u"_"_s) + u".png"_s;
}
