#include "editor/TMain.h"

#include "skin/AnsiText.h"
#include "desktop/BrowserLauncher.h"
#include "editor/EditorRules.h"
#include "desktop/FileAssociation.h"
#include "help/HelpRouting.h"
#include "skin/FileBytes.h"
#include "skin/ImagePath.h"
#include "skin/SkinFormat.h"
#include "editor/SkinText.h"
#include "editor/SkinValidation.h"
#include "skin/SkinWriter.h"
#include "help/TAboutBox.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"
#include "model/Tarn_Skin.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString NoImage = u"No Image"_s;
const QString Imbedded = u"[IMBEDDED]"_s;
const QString SkinFilter = u"Skin Files (*.skn);;All Files (*)"_s;

QString slotBoxText(const Image_t &slot)
{
    return !slot.Bitmap ? NoImage : slot.Imbedded ? Imbedded : slot.FileName;
}

qint32 tileCountOf(const Bitmap &bitmap)
{
    return bitmap.width() / bitmap.height();
}

// Why a skin in `folder` can't name the image at `imagePath`, or empty when it can: no
// relative path leads there, or the name has a character without a byte in the code page.
QString imagePathProblem(const QString &folder, const QString &imagePath)
{
    const QString value = RelativeImagePath(folder, imagePath);
    if (QDir::isAbsolutePath(QDir::fromNativeSeparators(value)))
        return u"\"%1\" can't be named from the skin's folder \"%2\". Put the image on the same "
               "drive as the skin."_s.arg(QDir::toNativeSeparators(imagePath),
                                          QDir::toNativeSeparators(folder));
    if (!AnsiText::toBytes(value))
        return u"The name \"%1\" holds characters that a skin file can't store. Rename the "
               "image and try again."_s.arg(value);
    return {};
}

} // namespace

TMain::TMain(const Environment &environment)
    : Env(environment),
      Dialogs(*environment.dialogs), OpenSkinDlg{u"Open Skin File"_s, SkinFilter, u"skn"_s, {}},
      SaveSkinDlg{u"Save Skin"_s, SkinFilter, u"skn"_s, {}},
      OpenImgDlg{u"Assign Image File"_s, u"Image File (*.bmp);;Any File (*)"_s, u"bmp"_s, {}},
      SaveImgDlg{u"Save Image"_s, u"Image Files (*.bmp);;All Files (*)"_s, u"bmp"_s, {}}
{
    setObjectName(u"Main"_s);
    setWindowTitle(QLatin1StringView(EditorRules::ProgramCaption));
    setProperty("HelpContext", 4000);
    createComponents();
    createMenus();

    SkinSlot.FileEdit = SkinFile;
    SkinSlot.KeyName = "Image_File";
    SkinSlot.Kind = 0;
    BackgroundSlot.FileEdit = BackGFile;
    BackgroundSlot.KeyName = "Background_File";
    BackgroundSlot.Kind = 1;

    ExeDir = Env.exeDir;
    QDir::setCurrent(ExeDir);
    RegisterFileType();
    UpdateCommands();
}

TMain::~TMain() = default;

void TMain::createComponents()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 4);

    Panel2 = new QFrame(central);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setFrameShadow(QFrame::Raised);
    auto *rows = new QGridLayout(Panel2);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(4);
    rows->setColumnStretch(1, 1);
    auto slotRow = [&](int row, QLabel *&label, const QString &caption, QLineEdit *&box,
                       const char *boxName) {
        label = new QLabel(caption, Panel2);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = new QLineEdit(Panel2);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        QPalette info = box->palette();
        info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
        info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
        box->setPalette(info);
        rows->addWidget(label, row, 0);
        rows->addWidget(box, row, 1);
    };
    slotRow(0, Label2, u"Skin"_s, SkinFile, "SkinFile");
    slotRow(1, Label1, u"Background"_s, BackGFile, "BackGFile");
    layout->addWidget(Panel2);

    Panel1 = new QWidget(central);
    Panel1->setObjectName(u"Panel1"_s);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, Panel1);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setChildrenCollapsible(false);
    Edit = new QPlainTextEdit(Splitter1);
    Edit->setObjectName(u"Edit"_s);
    Edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Status = new QPlainTextEdit(Splitter1);
    Status->setObjectName(u"Status"_s);
    Status->setReadOnly(true);
    Status->setFocusPolicy(Qt::ClickFocus);
    Status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setSizes({265, 76});
    panelLayout->addWidget(Splitter1);
    layout->addWidget(Panel1, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);

    connect(Edit, &QPlainTextEdit::textChanged, this, &TMain::EditChange);
    connect(Edit, &QPlainTextEdit::modificationChanged, this, &TMain::EditChange);
    // Ctrl+A assigns the skin image everywhere in the window, also in the text areas.
    Edit->installEventFilter(this);
    Status->installEventFilter(this);
    setMinimumSize(440, 360);
    resize(640, 620);
}

QAction *TMain::addCommand(QMenu *menu, const char *name, const QString &caption,
                           const QKeySequence &shortcut, const QString &hint, int helpContext,
                           void (TMain::*handler)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setStatusTip(hint);
    action->setProperty("HelpContext", helpContext);
    connect(action, &QAction::triggered, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return action;
}

QToolButton *TMain::addSlotButton(const char *name, QStyle::StandardPixmap icon,
                                  const QString &hint, QAction *command)
{
    auto *button = new QToolButton(Panel2);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(style()->standardIcon(icon));
    button->setFixedSize(24, 24);
    button->setStatusTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QToolButton::clicked, command, &QAction::trigger);
    connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    return button;
}

void TMain::createMenus()
{
    QMenu *file = menuBar()->addMenu(u"&File"_s);
    file->setObjectName(u"File1"_s);
    file->menuAction()->setProperty("HelpContext", 4100);
    New1 = addCommand(file, "New1", u"New"_s, QKeySequence(u"Ctrl+N"_s),
                      u"Create a new skin file"_s, 4101, &TMain::New1Click);
    NewfromTemplate1 =
        addCommand(file, "NewfromTemplate1", u"New from Template"_s, {},
                   u"New skin from a template file"_s, 4102, &TMain::NewfromTemplate1Click);
    Open = addCommand(file, "Open", u"Open ..."_s, QKeySequence(u"Ctrl+O"_s),
                      u"Open an existing skin"_s, 4103, &TMain::OpenClick);
    Save1 = addCommand(file, "Save1", u"Save"_s, QKeySequence(u"Ctrl+S"_s), u"Save the skin"_s,
                       4104, &TMain::Save1Click);
    SaveAs1 = addCommand(file, "SaveAs1", u"Save As ..."_s, QKeySequence(u"Ctrl+Shift+S"_s),
                         u"Save the skin with a new name"_s, 4105, &TMain::SaveAs1Click);
    Exit1 = addCommand(file, "Exit1", u"Exit"_s, QKeySequence(u"Alt+X"_s), u"Exit the program"_s,
                       4106, &TMain::Exit1Click);

    QMenu *skin = menuBar()->addMenu(u"&Skin"_s);
    skin->setObjectName(u"Image1"_s);
    skin->menuAction()->setProperty("HelpContext", 4200);
    View = addCommand(skin, "View", u"View Image(s)"_s, {}, u"Wiew the skin image file"_s, 4201,
                      &TMain::ViewClick);
    AssSkin_m =
        addCommand(skin, "AssSkin_m", u"Assign external skin ..."_s, QKeySequence(u"Ctrl+A"_s),
                   u"Assign en external image"_s, 4202, &TMain::AssSkin_mClick);
    ImbedSkin_m = addCommand(skin, "ImbedSkin_m", u"Imbed external skin"_s, {},
                             u"Imbed the externally linked file into the skin file"_s, 4203,
                             &TMain::ImbedSkin_mClick);
    ExportSkin_m =
        addCommand(skin, "ExportSkin_m", u"Export imbedded skin As ..."_s, {},
                   u"Export the imbedded image to a file"_s, 4204, &TMain::ExportSkin_mClick);
    skin->addSeparator()->setObjectName(u"N1"_s);
    AssBack_m = addCommand(skin, "AssBack_m", u"Assign external background ..."_s, {}, {}, 0,
                           &TMain::AssBack_mClick);
    ImbedBack_m = addCommand(skin, "ImbedBack_m", u"Imbed external background"_s, {}, {}, 0,
                             &TMain::ImbedBack_mClick);
    ExportBack_m = addCommand(skin, "ExportBack_m", u"Export imbedded background As ..."_s, {}, {},
                              0, &TMain::ExportBack_mClick);
    RemoveBack_m = addCommand(skin, "RemoveBack_m", u"Remove background"_s, {}, {}, 0,
                              &TMain::RemoveBack_mClick);
    skin->addSeparator()->setObjectName(u"N2"_s);
    Validate1 = addCommand(skin, "Validate1", u"Validate Skin"_s, {},
                           u"Check the vlidity of the skin"_s, 4205, &TMain::Validate1Click);

    QMenu *help = menuBar()->addMenu(u"&Help"_s);
    help->setObjectName(u"Help1"_s);
    help->menuAction()->setProperty("HelpContext", 4300);
    Content1 = addCommand(help, "Content1", u"Content ..."_s, {}, u"Show help content"_s, 4301,
                          &TMain::Content1Click);
    About1 = addCommand(help, "About1", u"About ..."_s, {}, u"About this tool"_s, 4302,
                        &TMain::About1Click);

    // F1 asks for the topic of the highlighted menu item, or of the window.
    for (QWidget *menu : std::initializer_list<QWidget *>{menuBar(), file, skin, help})
        menu->installEventFilter(this);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { helpRequested(nullptr); });

    auto *rows = static_cast<QGridLayout *>(Panel2->layout());
    AssSkin =
        addSlotButton("AssSkin", QStyle::SP_DialogOpenButton, u"Assign an image file"_s, AssSkin_m);
    ImbedSkin = addSlotButton("ImbedSkin", QStyle::SP_ArrowDown,
                              u"Imbed the image in the skin file"_s, ImbedSkin_m);
    ExportSkin = addSlotButton("ExportSkin", QStyle::SP_DialogSaveButton,
                               u"Export the imbedded image to a file"_s, ExportSkin_m);
    AssBackG = addSlotButton("AssBackG", QStyle::SP_DialogOpenButton, u"Assign an image file"_s,
                             AssBack_m);
    ImbedBackG = addSlotButton("ImbedBackG", QStyle::SP_ArrowDown,
                               u"Imbed the image in the skin file"_s, ImbedBack_m);
    ExportBackG = addSlotButton("ExportBackG", QStyle::SP_DialogSaveButton,
                                u"Export the imbedded image to a file"_s, ExportBack_m);
    RemoveBackG = addSlotButton("RemoveBackG", QStyle::SP_DialogDiscardButton,
                                u"Remove the background image from the skin"_s, RemoveBack_m);
    const QList<QList<QToolButton *>> buttons = {{AssSkin, ImbedSkin, ExportSkin},
                                                 {AssBackG, ImbedBackG, ExportBackG, RemoveBackG}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < buttons[row].size(); ++column)
            rows->addWidget(buttons[row][column], row, 2 + column);
    }
}

void TMain::setViewers(TImgViewer *imgViewer, TBGView *bgView)
{
    ImgViewer = imgViewer;
    BGView = bgView;
}

bool TMain::isChanged() const
{
    return ImagesChanged || Edit->document()->isModified();
}

void TMain::guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &e) {
        error(QString::fromLocal8Bit(e.what()));
    }
}

void TMain::error(const QString &text)
{
    Dialogs.message(this, text, u"Error"_s);
}

// ---- Start-up and closing

void TMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!Shown) {
        Shown = true;
        guarded([this] { FormShow(); });
    }
}

void TMain::FormShow()
{
    SkinSlot.Viewer = ImgViewer;
    BackgroundSlot.Viewer = BGView;
    if (Env.arguments.isEmpty()) {
        New1Click();
        return;
    }
    // The program's folder is the current one, as on the desktop it was made for; a user
    // in a terminal means the folder he started from, so that one is tried next.
    QString path = Env.arguments.first();
    const QString fromStart = QDir(Env.startDir).filePath(path);
    if (!QFileInfo(path).isFile() && QDir::isRelativePath(path) && QFileInfo(fromStart).isFile())
        path = fromStart;
    OpenSkin(path);
}

void TMain::closeEvent(QCloseEvent *event)
{
    if (!QuerySave()) {
        event->ignore();
        return;
    }
    event->accept();
    for (QWidget *viewer : {SkinSlot.Viewer, BackgroundSlot.Viewer}) {
        if (viewer)
            viewer->hide();
    }
    emit closed();
}

void TMain::Exit1Click()
{
    close();
}

// ---- Events of the window

bool TMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        AppHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (const auto *menuBar = qobject_cast<QMenuBar *>(watched)) {
            helpRequested(menuBar->activeAction());
            return true;
        }
        if (const auto *menu = qobject_cast<QMenu *>(watched)) {
            helpRequested(menu->activeAction());
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->keyCombination() ==
            QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
        event->ignore(); // not the text area's select-all: the window's shortcut
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain::AppHint(const QString &hint)
{
    statusBar()->showMessage(hint);
}

void TMain::EditChange()
{
    if (UserEdit)
        UpdateCaption();
}

void TMain::UpdateCaption()
{
    setWindowTitle(EditorRules::Caption(SkinFileName, isChanged()));
}

void TMain::UpdateCommands()
{
    const auto skin = EditorRules::EnabledCommands(SkinSlot.Bitmap.has_value(), SkinSlot.Imbedded);
    const auto background =
        EditorRules::EnabledCommands(BackgroundSlot.Bitmap.has_value(), BackgroundSlot.Imbedded);
    ImbedSkin_m->setEnabled(skin.imbed);
    ExportSkin_m->setEnabled(skin.exportImage);
    ImbedBack_m->setEnabled(background.imbed);
    ExportBack_m->setEnabled(background.exportImage);
    RemoveBack_m->setEnabled(background.remove);
}

// ---- File commands

void TMain::New1Click()
{
    if (!QuerySave())
        return;
    ClearSlot(SkinSlot);
    ClearSlot(BackgroundSlot);
    ImagesChanged = false;
    UserEdit = false;
    Edit->clear();
    UserEdit = true;
    Edit->document()->setModified(false);
    SkinFileName.clear();
    UpdateCaption();
    UpdateCommands();
}

void TMain::NewfromTemplate1Click()
{
    if (!QuerySave())
        return;
    // First: a template that is there but can't be read leaves the document as it was.
    LoadSkinText(ExeDir + u"Template.skn"_s, true);
    ClearSlot(SkinSlot);
    ClearSlot(BackgroundSlot);
    ImagesChanged = false;
    Edit->document()->setModified(true);
    SkinFileName.clear();
    UpdateCaption();
    UpdateCommands();
}

void TMain::OpenClick()
{
    if (OpenSkinDir.isEmpty())
        OpenSkinDir = GetSkinsPath();
    UserDialogs::FileDialog dialog = OpenSkinDlg;
    dialog.start = !OpenSkinDir.isEmpty() ? OpenSkinDir : dialogFolder();
    const QString path = Dialogs.openFile(this, dialog);
    if (path.isEmpty() || !QuerySave())
        return;
    OpenSkin(path);
}

bool TMain::OpenSkin(const QString &path)
{
    if (const QString problem = FileProblem(path); !problem.isEmpty()) {
        error(problem);
        return false;
    }
    {
        // Built before anything changes: a skin whose image is no bitmap keeps the
        // document as it was. Gone once the slots have their copies of its images.
        const Tarn_Skin model(path, 0);
        ImagesChanged = false;
        SkinFileName = QFileInfo(path).absoluteFilePath();
        FillSlot(SkinSlot, model);
        FillSlot(BackgroundSlot, model);
    }
    LoadSkinText(path, true);
    Edit->document()->setModified(false);
    ShowImages();
    UpdateCommands();
    ValidateSkin();
    UpdateCaption();
    return true;
}

void TMain::FillSlot(Image_t &slot, const Tarn_Skin &model)
{
    slot.Imbedded = false;
    slot.Bitmap.reset();
    if (const Bitmap *image = model.GetImage(slot.Kind)) {
        slot.Bitmap = *image;
        slot.TileCount = tileCountOf(*image);
    }
    slot.FileName = model.GetImageFileName(slot.Kind);
    if (!slot.Bitmap)
        hideViewer(slot);
    slot.Imbedded = slot.Bitmap && slot.FileName.isEmpty();
    slot.FileEdit->setText(slotBoxText(slot));
}

void TMain::ClearSlot(Image_t &slot)
{
    hideViewer(slot);
    slot.Bitmap.reset();
    slot.FileEdit->setText(NoImage);
    slot.Imbedded = false;
    slot.FileName.clear();
}

void TMain::hideViewer(const Image_t &slot)
{
    if (slot.Viewer)
        slot.Viewer->hide();
}

void TMain::Save1Click()
{
    Save();
}

bool TMain::Save()
{
    return SkinFileName.isEmpty() ? SaveAs() : saveDocument();
}

// A failed save leaves the document marked as changed.
bool TMain::saveDocument()
{
    const bool saved = SaveSkin(SkinFileName, SkinSlot.Imbedded, true, BackgroundSlot.Imbedded);
    if (saved) {
        Edit->document()->setModified(false);
        ImagesChanged = false;
    }
    UpdateCaption();
    UpdateCommands();
    return saved;
}

void TMain::SaveAs1Click()
{
    SaveAs();
}

bool TMain::SaveAs()
{
    UserDialogs::FileDialog dialog = SaveSkinDlg;
    dialog.start = SkinFileName.isEmpty() ? dialogFolder() : SkinFileName;
    const QString path = Dialogs.saveFile(this, dialog);
    if (path.isEmpty())
        return false;
    SkinFileName = QFileInfo(path).absoluteFilePath();
    WriteImagePath(SkinSlot);
    WriteImagePath(BackgroundSlot);
    UpdateCaption();
    return saveDocument();
}

bool TMain::QuerySave()
{
    if (!isChanged())
        return true;
    switch (Dialogs.question(this, u"Save changes to Skin file "_s + SkinFileName, u"Confirm"_s,
                             true)) {
    case UserDialogs::Answer::Yes:
        return Save();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}

// ---- The document's text

QStringList TMain::editLines() const
{
    const QTextDocument *document = Edit->document();
    QStringList lines;
    if (document->isEmpty())
        return lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// Replaces the text with `lines` in one undo step, touching only the lines that differ;
// the text area then counts as modified, as after a user's edit, even when nothing differs.
void TMain::setEditLines(const QStringList &lines)
{
    const QStringList current = editLines();
    qsizetype prefix = 0;
    while (prefix < current.size() && prefix < lines.size() && current[prefix] == lines[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < current.size() - prefix && suffix < lines.size() - prefix &&
           current[current.size() - 1 - suffix] == lines[lines.size() - 1 - suffix])
        ++suffix;
    const QStringList middle = lines.mid(prefix, lines.size() - prefix - suffix);
    const qsizetype end = current.size() - suffix; // the first line kept after the change

    QTextDocument *document = Edit->document();
    QTextCursor cursor(document);
    auto blockStart = [document](qsizetype line) {
        return document->findBlockByNumber(static_cast<int>(line)).position();
    };
    const int documentEnd = document->characterCount() - 1;
    QString replacement = middle.join(u'\n');
    if (current.isEmpty()) {
        cursor.setPosition(0);
        cursor.setPosition(documentEnd, QTextCursor::KeepAnchor);
    } else if (end < current.size()) {
        cursor.setPosition(blockStart(prefix));
        cursor.setPosition(blockStart(end), QTextCursor::KeepAnchor);
        if (!middle.isEmpty())
            replacement += u'\n';
    } else if (prefix > 0) {
        // The change reaches the last line: it starts at the end of the line before it.
        cursor.setPosition(blockStart(prefix) - 1);
        cursor.setPosition(documentEnd, QTextCursor::KeepAnchor);
        if (!middle.isEmpty())
            replacement.prepend(u'\n');
    } else {
        cursor.setPosition(0);
        cursor.setPosition(documentEnd, QTextCursor::KeepAnchor);
    }
    if (cursor.hasSelection() || !replacement.isEmpty()) {
        cursor.beginEditBlock();
        cursor.insertText(replacement);
        cursor.endEditBlock();
    }
    document->setModified(true);
    EditChange();
}

void TMain::LoadSkinText(const QString &path, bool caretToTop)
{
    // Throws before anything changes for a file that is there but can't be read.
    QFile file;
    const bool opened = OpenFileForReading(file, path);
    const QTextCursor caret = Edit->textCursor();
    const int line = caret.blockNumber();
    const int column = caret.positionInBlock();
    UserEdit = false;
    Edit->clear();
    if (!opened) {
        UserEdit = true;
        return;
    }
    const QStringList lines = SkinText::fromFileLines(SkinFormat::ReadTextPart(file));
    Edit->setPlainText(lines.join(u'\n'));
    UserEdit = true;
    // The load counts as an edit; the callers set the mark they need.
    Edit->document()->setModified(true);
    EditChange();
    QTextCursor restored(Edit->document());
    if (!caretToTop) {
        const QTextBlock block = Edit->document()->findBlockByNumber(line);
        if (block.isValid())
            restored.setPosition(block.position() + std::min(column, block.length() - 1));
    }
    Edit->setTextCursor(restored);
}

bool TMain::SaveSkin(const QString &path, bool embedStrip, bool requireStrip, bool embedBackground)
{
    if (embedStrip && requireStrip && !SkinSlot.Bitmap) {
        error(u"Skin must contain an image!"_s);
        return false;
    }
    qsizetype badLine = 0;
    const auto lines = SkinText::toFileLines(editLines(), &badLine);
    if (!lines) {
        error(u"Line %1 holds a character that a skin file can't store, so the skin was not "
              "saved. Replace the character and save again."_s.arg(badLine + 1));
        return false;
    }
    if (const qsizetype marker = SkinText::firstBlockMarker(*lines); marker >= 0) {
        error(u"Line %1 begins like an image block, so the skin's text would end there when "
              "the skin is read again. Change the line and save again."_s.arg(marker + 1));
        return false;
    }
    const Bitmap *strip = embedStrip && SkinSlot.Bitmap ? &*SkinSlot.Bitmap : nullptr;
    const Bitmap *background =
        embedBackground && BackgroundSlot.Bitmap ? &*BackgroundSlot.Bitmap : nullptr;
    const QByteArray bytes = SkinWriter::ComposeSkin(*lines, strip, background);
    // Written beside the target and renamed over it when complete, so that a failed save
    // never leaves a damaged skin behind.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error(u"Can't save the skin to \"%1\": %2"_s.arg(QDir::toNativeSeparators(path),
                                                     file.errorString()));
    return false;
}

QString TMain::documentFolder() const
{
    return SkinFileName.isEmpty() ? QDir::currentPath() : QFileInfo(SkinFileName).path();
}

// Dialogs start by the document, or where the user started the program: the program's
// own folder, the current one, is no place for the user's files.
QString TMain::dialogFolder() const
{
    return SkinFileName.isEmpty() ? Env.startDir : QFileInfo(SkinFileName).path();
}

QString TMain::ReadSkinKey(const QString &section, const QString &key)
{
    return SkinText::readKey(editLines(), section.toLatin1(), key.toLatin1());
}

void TMain::WriteSkinKey(const QString &section, const QString &key, const QString &value)
{
    setEditLines(SkinText::writeKey(editLines(), section.toLatin1(), key.toLatin1(), value));
}

void TMain::SetTransparent(int tile, bool transparent)
{
    setEditLines(SkinText::setTransparent(editLines(), SkinSlot.TileCount, tile, transparent));
}

// ---- Validation

void TMain::Validate1Click()
{
    ValidateSkin();
}

void TMain::ValidateSkin()
{
    // The document as it stands, written to memory, so that no file of the user's is
    // touched; external images are found from the document's folder as for its file.
    const QList<QByteArray> lines = SkinText::toFileLinesLossy(editLines());
    QList<Bitmap> embedded;
    for (const Image_t *slot : {&SkinSlot, &BackgroundSlot}) {
        if (slot->Imbedded)
            embedded.append(*slot->Bitmap);
    }
    const QByteArray bytes =
        SkinWriter::ComposeSkin(lines, SkinSlot.Imbedded ? &*SkinSlot.Bitmap : nullptr,
                                BackgroundSlot.Imbedded ? &*BackgroundSlot.Bitmap : nullptr);
    const QString name = SkinFileName.isEmpty() ? u"Untitled.skn"_s : SkinFileName;
    Status->setPlainText(
        ValidateSkinFile(bytes, lines, documentFolder(), name, embedded).join(u'\n'));
}

// ---- Image commands

void TMain::ViewClick()
{
    ShowImages();
}
void TMain::AssSkin_mClick()
{
    AssignImage(SkinSlot);
}
void TMain::ImbedSkin_mClick()
{
    ImbedImage(SkinSlot);
}
void TMain::ExportSkin_mClick()
{
    ExportImage(SkinSlot);
}
void TMain::AssBack_mClick()
{
    AssignImage(BackgroundSlot);
}
void TMain::ImbedBack_mClick()
{
    ImbedImage(BackgroundSlot);
}
void TMain::ExportBack_mClick()
{
    ExportImage(BackgroundSlot);
}
void TMain::RemoveBack_mClick()
{
    RemoveBackGClick();
}

void TMain::ShowImages()
{
    if (SkinSlot.Bitmap && ImgViewer) {
        // A strip narrower than it is tall has no tile to show.
        if (SkinSlot.TileCount >= 1)
            ImgViewer->ShowStrip(*SkinSlot.Bitmap, SkinSlot.TileCount,
                                 ReadSkinKey(u"SKIN"_s, u"Transparent"_s));
        else
            ImgViewer->hide();
    }
    if (BackgroundSlot.Bitmap && BGView)
        BGView->ShowBackground(*BackgroundSlot.Bitmap);
}

void TMain::AssignImage(Image_t &slot)
{
    if (SkinFileName.isEmpty()) {
        if (Dialogs.question(this, u"You must save the skin before assigning an image! Continue?"_s,
                             u"Confirm"_s, false) == UserDialogs::Answer::Yes)
            SaveAs();
        if (SkinFileName.isEmpty())
            return;
    }
    UserDialogs::FileDialog dialog = OpenImgDlg;
    dialog.start = documentFolder();
    const QString path = Dialogs.openFile(this, dialog);
    if (path.isEmpty())
        return;
    if (const QString problem = imagePathProblem(documentFolder(), path); !problem.isEmpty()) {
        error(problem);
        return;
    }
    // Read before the slot changes: a file that is no bitmap leaves the slot as it was.
    Bitmap bitmap = Bitmap::fromFile(path);
    slot.Bitmap = std::move(bitmap);
    slot.FileName = path;
    slot.TileCount = tileCountOf(*slot.Bitmap);
    ImagesChanged = true;
    WriteImagePath(slot);
    slot.Imbedded = false;
    UpdateCaption();
    UpdateCommands();
    ShowImages();
}

void TMain::WriteImagePath(Image_t &slot)
{
    if (slot.FileName.isEmpty())
        return;
    const QString value = RelativeImagePath(documentFolder(), slot.FileName);
    slot.FileEdit->setText(value);
    WriteSkinKey(u"SKIN"_s, QString::fromLatin1(slot.KeyName), value);
}

void TMain::ImbedImage(Image_t &slot)
{
    slot.Imbedded = true;
    slot.FileName.clear();
    WriteSkinKey(u"SKIN"_s, QString::fromLatin1(slot.KeyName), {});
    slot.FileEdit->setText(Imbedded);
    ImagesChanged = true;
    UpdateCaption();
    UpdateCommands();
}

void TMain::ExportImage(Image_t &slot)
{
    if (!slot.Bitmap)
        return;
    UserDialogs::FileDialog dialog = SaveImgDlg;
    dialog.start = slot.FileName.isEmpty() ? documentFolder() : slot.FileName;
    const QString path = Dialogs.saveFile(this, dialog);
    if (path.isEmpty())
        return;
    if (const QString problem = imagePathProblem(documentFolder(), path); !problem.isEmpty()) {
        error(problem);
        return;
    }
    QString why;
    if (!slot.Bitmap->saveToFile(path, &why)) {
        error(u"Can't export the image to \"%1\": %2"_s.arg(QDir::toNativeSeparators(path), why));
        return;
    }
    slot.FileName = path;
    slot.Imbedded = false;
    WriteImagePath(slot);
    UpdateCommands();
}

void TMain::RemoveBackGClick()
{
    BackgroundSlot.FileName.clear();
    hideViewer(BackgroundSlot);
    BackgroundSlot.Bitmap.reset();
    BackgroundSlot.Imbedded = false;
    BackgroundSlot.FileEdit->setText(NoImage);
    WriteSkinKey(u"SKIN"_s, u"Background_File"_s, {});
    UpdateCommands();
}

// ---- Help, About and the desktop

void TMain::helpRequested(const QAction *highlighted)
{
    bool callHelp = true;
    ApplicationEvents1Help(HelpRouting::HELP_CONTEXT, HelpRouting::HelpContextFor(highlighted),
                           callHelp);
}

bool TMain::ApplicationEvents1Help(quint16 command, qint32 data, bool &callHelp)
{
    if (command == HelpRouting::HELP_CONTEXT || command == HelpRouting::HELP_CONTEXTPOPUP) {
        ShowHelpItem(data);
        callHelp = false;
    }
    return true;
}

void TMain::ShowHelpItem(qint32 item)
{
    if (QFileInfo(HelpRouting::HelpPage(ExeDir)).isFile())
        openUrl(HelpRouting::HelpUrl(ExeDir, item));
}

void TMain::openUrl(const QString &url)
{
    BrowserLauncher(Env.startProgram).open(url);
}

void TMain::Content1Click()
{
    ShowHelpItem(HelpRouting::ContentsItem);
}

void TMain::About1Click()
{
    TAboutBox about(this, [this](const QString &url) { openUrl(url); });
    about.exec();
}

void TMain::RegisterFileType()
{
    const QString icon = ExeDir + u"tarnby-skintool.png"_s;
    FileAssociation::RegisterFileType(QCoreApplication::applicationFilePath(),
                                      QFileInfo(icon).isFile() ? icon : u"tarnby-skintool"_s,
                                      Env.startProgram);
}

QString TMain::GetSkinsPath() const
{
    const QVariant path = QSettings(u"Orvella"_s, u"Tarnby"_s).value(u"Skins_Path"_s);
    return path.typeId() == QMetaType::QString ? path.toString() : QString();
}
