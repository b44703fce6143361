#include "editor/TMain.h"

#include "desktop/BrowserLauncher.h"
#include "desktop/ImageEditorLauncher.h"
#include "editor/DropHandler.h"
#include "editor/EditorRules.h"
#include "editor/EditorSettings.h"
#include "editor/ExposeWatcher.h"
#include "editor/FindingsList.h"
#include "editor/PreviewDialogs.h"
#include "editor/RecentMenu.h"
#include "editor/SkinFileReloader.h"
#include "editor/SkinHighlighter.h"
#include "editor/SlotIcons.h"
#include "editor/WallsDialog.h"
#include "editor/WallsRebuildOffer.h"
#include "editor/WindowGeometry.h"
#include "help/HelpContexts.h"
#include "help/HelpRouting.h"
#include "help/TAboutBox.h"
#include "skin/BmpHeader.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"
#include "viewers/TPreview.h"
#include "viewers/ViewerGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const char *const SkinFilter = QT_TRANSLATE_NOOP("TMain", "Skin Files (*.skn);;All Files (*)");

} // namespace

TMain::TMain(const Environment &environment)
    : Env(environment), Dialogs(*environment.dialogs),
      OpenSkinDlg{tr("Open Skin File"), tr(SkinFilter), u"skn"_s, {}}, SaveSkinDlg{tr("Save Skin"),
                                                                                   tr(SkinFilter),
                                                                                   u"skn"_s,
                                                                                   {}},
      OpenImgDlg{tr("Assign Image File"), {}, u"bmp"_s, {}},
      SaveImgDlg{tr("Save Image"), tr("Image Files (*.bmp);;All Files (*)"), u"bmp"_s, {}}
{
    setObjectName(u"Main"_s);
    setWindowTitle(QLatin1StringView(EditorRules::ProgramCaption));
    setProperty("HelpContext", HelpContexts::MainWindow);
    createComponents();
    createMenus();

    connect(&Doc, &SkinDocument::fileNameChanged, this, [this] {
        UpdateCaption();
        // The boxes name the images from the skin's folder.
        showSlot(SkinDocument::Strip);
        showSlot(SkinDocument::Background);
    });
    connect(&Doc, &SkinDocument::modifiedChanged, this, &TMain::UpdateCaption);
    connect(&Doc, &SkinDocument::slotChanged, this, &TMain::showSlot);
    connect(&Doc.undoStack(), &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(&Doc.undoStack(), &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    new SkinFileReloader(*this, Doc, Dialogs, *Edit);
    new WallsRebuildOffer(*this, Doc, Dialogs,
                          [this] { guarded([this] { RebuildWallsClick(); }); });
    // Rebuild walls follows the recipe in the text.
    connect(&Doc, &SkinDocument::settled, this, &TMain::UpdateCommands);
    auto *drops = new DropHandler(
        *this,
        {{Label2, SkinFile, AssSkin, ImbedSkin, ExportSkin},
         {Label1, BackGFile, AssBackG, ImbedBackG, ExportBackG, RemoveBackG}},
        {std::bind_front(&TMain::OpenSkinFile, this),
         std::bind_front(&TMain::AssignImageFile, this), std::bind_front(&TMain::error, this)});
    drops->watch(Edit->viewport());
    UpdateCommands();
    Recovery = std::make_unique<AutoRecovery>(Doc, EditorSettings::recoveryFolder());
    connect(Recovery.get(), &AutoRecovery::writeFailed, this, [this](const QString &why) {
        statusBar()->showMessage(tr("The recovery copy of the skin can't be written: %1").arg(why));
    });
    connect(&Doc, &SkinDocument::stripEditFailed, this, [this](const QString &why) {
        statusBar()->showMessage(
            tr("The strip that the image editor saved can't be read: %1").arg(why));
    });
    // Also replaces the message of a version that could not be read.
    connect(&Doc, &SkinDocument::stripEditArrived, this, [this] {
        statusBar()->showMessage(tr("The strip that the image editor saved is in the skin"));
    });
}

// The document goes before the window's widgets: the text area lets go of its text first.
TMain::~TMain()
{
    Doc.disconnect(this); // its history's last signals find the viewers gone
    Edit->setDocument(nullptr);
}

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
        // The keyboard reaches the box, read-only as it is, and its label names it.
        label->setBuddy(box);
        QPalette info = box->palette();
        info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
        info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
        box->setPalette(info);
        rows->addWidget(label, row, 0);
        rows->addWidget(box, row, 1);
    };
    slotRow(0, Label2, tr("Skin"), SkinFile, "SkinFile");
    slotRow(1, Label1, tr("Background"), BackGFile, "BackGFile");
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
    Edit->setAccessibleName(tr("Skin text"));
    Edit->setFocus(); // the window opens with the keyboard in the text, before the slots
    Doc.text().setDocumentLayout(new QPlainTextDocumentLayout(&Doc.text()));
    Edit->setDocument(&Doc.text());
    // Its own undo would pass by the document's history, which holds the images too.
    Edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit, &QWidget::customContextMenuRequested, this, &TMain::showTextContextMenu);
    Edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    Status = new FindingsList(Doc, *Edit, Splitter1);
    Status->setObjectName(u"Status"_s);
    Status->setAccessibleName(tr("Findings"));
    Splitter1->setStretchFactor(0, 1);
    // Room for about eight findings; the text takes the rest.
    Splitter1->setSizes({265, 8 * (Status->fontMetrics().height() + 4) + 2 * Status->frameWidth()});
    panelLayout->addWidget(Splitter1);
    layout->addWidget(Panel1, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(u"StatusBar"_s);
    statusBar()->setSizeGripEnabled(true);

    // Ctrl+A assigns the skin image everywhere in the window, also in the text areas; Ctrl+Tab
    // leaves the text.
    Edit->installEventFilter(this);
    Status->installEventFilter(this);
    setMinimumSize(440, 360);
    resize(DefaultSize.boundedTo(screen()->availableGeometry().size()));
    WindowGeometry::restore(*this);
    WindowGeometry::restore(*Splitter1);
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

QToolButton *TMain::addSlotButton(const char *name, const QIcon &icon, const QString &hint,
                                  QAction *command)
{
    auto *button = new QToolButton(Panel2);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setFixedSize(24, 24);
    button->setStatusTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QToolButton::clicked, command, &QAction::trigger);
    connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    return button;
}

namespace {

// The menu commands, in menu order; a row without a name is a separator.
struct Command
{
    QAction *TMain::*action;
    const char *name;
    const char *caption;
    const char *shortcut;
    const char *hint;
    int helpContext;
    void (TMain::*handler)();
};

struct Menu
{
    const char *name;
    const char *title;
    int helpContext;
    std::initializer_list<Command> commands;
};

} // namespace

void TMain::createMenus()
{
    namespace Help = HelpContexts;
    static const Menu menus[] = {
        {"File1",
         QT_TR_NOOP("&File"),
         Help::FileMenu,
         {
             {&TMain::New1, "New1", QT_TR_NOOP("New"), "Ctrl+N",
              QT_TR_NOOP("Create a new skin file"), Help::New, &TMain::New1Click},
             {&TMain::NewfromTemplate1, "NewfromTemplate1", QT_TR_NOOP("New from Template"), "",
              QT_TR_NOOP("New skin from a template file"), Help::NewFromTemplate,
              &TMain::NewfromTemplate1Click},
             {&TMain::Open, "Open", QT_TR_NOOP("Open ..."), "Ctrl+O",
              QT_TR_NOOP("Open an existing skin"), Help::Open, &TMain::OpenClick},
             {&TMain::Save1, "Save1", QT_TR_NOOP("Save"), "Ctrl+S", QT_TR_NOOP("Save the skin"),
              Help::Save, &TMain::Save1Click},
             {&TMain::SaveAs1, "SaveAs1", QT_TR_NOOP("Save As ..."), "Ctrl+Shift+S",
              QT_TR_NOOP("Save the skin with a new name"), Help::SaveAs, &TMain::SaveAs1Click},
             {&TMain::Exit1, "Exit1", QT_TR_NOOP("Exit"), "Alt+X", QT_TR_NOOP("Exit the program"),
              Help::Exit, &TMain::Exit1Click},
         }},
        {"Edit1",
         QT_TR_NOOP("&Edit"),
         Help::MainWindow,
         {
             {&TMain::Undo1, "Undo1", QT_TR_NOOP("Undo"), "Ctrl+Z",
              QT_TR_NOOP("Undo the last change of the text or the images"), Help::MainWindow,
              &TMain::Undo1Click},
             {&TMain::Redo1, "Redo1", QT_TR_NOOP("Redo"), "Ctrl+Y",
              QT_TR_NOOP("Redo the change undone last"), Help::MainWindow, &TMain::Redo1Click},
         }},
        {"Image1",
         QT_TR_NOOP("&Skin"),
         Help::SkinMenu,
         {
             {&TMain::View, "View", QT_TR_NOOP("View Image(s)"), "",
              QT_TR_NOOP("View the skin image file"), Help::View, &TMain::ViewClick},
             {&TMain::AssSkin_m, "AssSkin_m", QT_TR_NOOP("Assign external skin ..."), "Ctrl+A",
              QT_TR_NOOP("Assign an external image"), Help::AssignSkin, &TMain::AssSkin_mClick},
             {&TMain::ImbedSkin_m, "ImbedSkin_m", QT_TR_NOOP("Imbed external skin"), "",
              QT_TR_NOOP("Imbed the externally linked file into the skin file"), Help::ImbedSkin,
              &TMain::ImbedSkin_mClick},
             {&TMain::ExportSkin_m, "ExportSkin_m", QT_TR_NOOP("Export imbedded skin As ..."), "",
              QT_TR_NOOP("Export the imbedded image to a file"), Help::ExportSkin,
              &TMain::ExportSkin_mClick},
             {nullptr, "N1", nullptr, nullptr, nullptr, 0, nullptr},
             {&TMain::AssBack_m, "AssBack_m", QT_TR_NOOP("Assign external background ..."), "", "",
              0, &TMain::AssBack_mClick},
             {&TMain::ImbedBack_m, "ImbedBack_m", QT_TR_NOOP("Imbed external background"), "", "",
              0, &TMain::ImbedBack_mClick},
             {&TMain::ExportBack_m, "ExportBack_m", QT_TR_NOOP("Export imbedded background As ..."),
              "", "", 0, &TMain::ExportBack_mClick},
             {&TMain::RemoveBack_m, "RemoveBack_m", QT_TR_NOOP("Remove background"), "", "", 0,
              &TMain::RemoveBack_mClick},
             {nullptr, "N2", nullptr, nullptr, nullptr, 0, nullptr},
             {&TMain::Validate1, "Validate1", QT_TR_NOOP("Validate Skin"), "F7",
              QT_TR_NOOP("Check the validity of the skin"), Help::Validate, &TMain::Validate1Click},
             {&TMain::Preview1, "Preview1", QT_TR_NOOP("Preview ..."), "Ctrl+P",
              QT_TR_NOOP("Show the skin on a level and play it"), Help::Preview,
              &TMain::PreviewClick},
             {nullptr, "N3", nullptr, nullptr, nullptr, 0, nullptr},
             {&TMain::BuildWalls1, "BuildWalls1", QT_TR_NOOP("Build walls ..."), "",
              QT_TR_NOOP("Build the sixteen wall shapes from four wall tiles"), Help::BuildWalls,
              &TMain::BuildWallsClick},
             {&TMain::RebuildWalls1, "RebuildWalls1", QT_TR_NOOP("Rebuild walls"), "",
              QT_TR_NOOP("Build the walls again from the tiles they were built from"),
              Help::BuildWalls, &TMain::RebuildWallsClick},
             {nullptr, "N4", nullptr, nullptr, nullptr, 0, nullptr},
             {&TMain::InsertTiles1, "InsertTiles1", QT_TR_NOOP("Insert tiles from file ..."), "",
              QT_TR_NOOP(
                  "Insert the tiles of an image file into the strip; the keys follow their tiles"),
              Help::EditStrip, &TMain::InsertTilesClick},
             {&TMain::ReplaceTile1, "ReplaceTile1", QT_TR_NOOP("Replace tile from file ..."), "",
              QT_TR_NOOP("Draw a tile of the strip anew from an image file"), Help::EditStrip,
              &TMain::ReplaceTileClick},
             {&TMain::DeleteTile1, "DeleteTile1", QT_TR_NOOP("Delete tile ..."), "",
              QT_TR_NOOP("Delete a tile that no key names; the keys follow their tiles"),
              Help::EditStrip, &TMain::DeleteTileClick},
             {&TMain::TileSize1, "TileSize1", QT_TR_NOOP("Change tile size ..."), "",
              QT_TR_NOOP("Resample every tile of the strip to another size"), Help::EditStrip,
              &TMain::TileSizeClick},
             {&TMain::SplitStrip1, "SplitStrip1", QT_TR_NOOP("Split into files ..."), "",
              QT_TR_NOOP("Write each tile of the strip as a PNG file of its own"), Help::EditStrip,
              &TMain::SplitStripClick},
             {&TMain::EditStrip1, "EditStrip1", QT_TR_NOOP("Edit strip in image editor"), "Ctrl+E",
              QT_TR_NOOP("Open the strip in your image editor; each save comes into the skin"),
              Help::EditStrip, &TMain::EditStripClick},
             {&TMain::ChooseImageEditor1, "ChooseImageEditor1",
              QT_TR_NOOP("Choose image editor ..."), "",
              QT_TR_NOOP("Choose the program that edits the strip"), Help::EditStrip,
              &TMain::ChooseImageEditorClick},
         }},
        {"Help1",
         QT_TR_NOOP("&Help"),
         Help::HelpMenu,
         {
             {&TMain::Content1, "Content1", QT_TR_NOOP("Content ..."), "",
              QT_TR_NOOP("Show help content"), Help::Content, &TMain::Content1Click},
             {&TMain::About1, "About1", QT_TR_NOOP("About ..."), "", QT_TR_NOOP("About this tool"),
              Help::About, &TMain::About1Click},
         }},
    };

    QList<QWidget *> menuWidgets = {menuBar()};
    for (const Menu &entry : menus) {
        QMenu *menu = menuBar()->addMenu(tr(entry.title));
        menu->setObjectName(QString::fromLatin1(entry.name));
        menu->menuAction()->setProperty("HelpContext", entry.helpContext);
        for (const Command &command : entry.commands) {
            if (!command.action) {
                menu->addSeparator()->setObjectName(QString::fromLatin1(command.name));
                continue;
            }
            this->*command.action = addCommand(menu, command.name, tr(command.caption),
                                               QKeySequence(QString::fromLatin1(command.shortcut)),
                                               *command.hint ? tr(command.hint) : QString(),
                                               command.helpContext, command.handler);
        }
        menuWidgets.append(menu);
    }
    Redo1->setShortcuts({QKeySequence(u"Ctrl+Y"_s), QKeySequence(u"Ctrl+Shift+Z"_s)});
    // The desktop's own key to quit as well.
    Exit1->setShortcuts({QKeySequence(u"Alt+X"_s), QKeySequence(QKeySequence::Quit)});
    OpenRecent1 = new RecentMenu(
        tr("Open Recent"), Help::OpenRecent,
        [this](const QString &path) { guarded([this, &path] { OpenRecentClick(path); }); }, this);
    auto *fileMenu = menuBar()->findChild<QMenu *>(u"File1"_s);
    fileMenu->insertMenu(Save1, OpenRecent1);
    connect(fileMenu, &QMenu::aboutToShow, OpenRecent1, &RecentMenu::refresh);
    menuWidgets.append(OpenRecent1);

    // F1 asks for the topic of the highlighted menu item, or of the window.
    for (QWidget *menu : menuWidgets)
        menu->installEventFilter(this);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { helpRequested(nullptr); });

    auto *rows = static_cast<QGridLayout *>(Panel2->layout());
    // Each drawn once for both rows.
    const QIcon assign = SlotIcons::assign();
    const QIcon imbed = SlotIcons::imbed();
    const QIcon exportTo = SlotIcons::exportTo();
    AssSkin = addSlotButton("AssSkin", assign, tr("Assign an image file"), AssSkin_m);
    ImbedSkin =
        addSlotButton("ImbedSkin", imbed, tr("Imbed the image in the skin file"), ImbedSkin_m);
    ExportSkin = addSlotButton("ExportSkin", exportTo, tr("Export the imbedded image to a file"),
                               ExportSkin_m);
    AssBackG = addSlotButton("AssBackG", assign, tr("Assign an image file"), AssBack_m);
    ImbedBackG =
        addSlotButton("ImbedBackG", imbed, tr("Imbed the image in the skin file"), ImbedBack_m);
    ExportBackG = addSlotButton("ExportBackG", exportTo, tr("Export the imbedded image to a file"),
                                ExportBack_m);
    RemoveBackG = addSlotButton("RemoveBackG", SlotIcons::remove(),
                                tr("Remove the background image from the skin"), RemoveBack_m);
    const QList<QList<QToolButton *>> buttons = {{AssSkin, ImbedSkin, ExportSkin},
                                                 {AssBackG, ImbedBackG, ExportBackG, RemoveBackG}};
    // Tab goes along each row, its box and then its buttons, and on to the text and the
    // findings.
    const QList<QLineEdit *> boxes = {SkinFile, BackGFile};
    QWidget *previous = nullptr;
    const auto next = [&previous](QWidget *widget) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    };
    for (int row = 0; row < 2; ++row) {
        next(boxes[row]);
        for (int column = 0; column < buttons[row].size(); ++column) {
            rows->addWidget(buttons[row][column], row, 2 + column);
            next(buttons[row][column]);
        }
    }
    next(Edit);
    next(Status);
}

namespace {

// A new viewer stands where it stood in the last run. Its size follows its content, and one
// the user gives it holds until another skin is opened.
void settleViewer(ViewerWindow &viewer, const SkinDocument &doc)
{
    if (const auto place = WindowGeometry::load(viewer.objectName()))
        viewer.setSavedPlace(place->frameTopLeft);
    QObject::connect(&doc, &SkinDocument::fileNameChanged, &viewer, &ViewerWindow::fitContentAgain);
}

// A viewer made when first needed.
template <typename Viewer, typename Make>
Viewer &madeOnce(std::unique_ptr<Viewer> &viewer, const SkinDocument &doc, Make make)
{
    if (!viewer) {
        viewer = make();
        settleViewer(*viewer, doc);
    }
    return *viewer;
}

} // namespace

TImgViewer &TMain::imgViewer()
{
    return madeOnce(ImgViewer, Doc, [this] {
        auto viewer = std::make_unique<TImgViewer>(Doc, this);
        connect(viewer.get(), &TImgViewer::tileMenuRequested, this, &TMain::showTileMenu);
        connect(viewer.get(), &TImgViewer::moveFailed, this, &TMain::error);
        return viewer;
    });
}

TBGView &TMain::bgView()
{
    return madeOnce(BGView, Doc, [this] { return std::make_unique<TBGView>(this); });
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
    Dialogs.message(this, text, tr("Error"));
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

// The skin of the command line is read before the window is first painted, so that the
// window opens showing it. What must be asked or told, and the viewers, wait until the
// window is on the screen: a message stands over it, and the viewers find it where it is.
void TMain::FormShow()
{
    // Colouring a long text and finding what is wrong with it take long: they come once the
    // text is on the screen.
    whenOnScreen([this] {
        fitOnScreen();
        new SkinHighlighter(*Edit);
        Status->start();
        UpdateCommands();
    });
    const AutoRecovery::Orphans orphans = Recovery->orphans();
    if (!orphans.isEmpty()) {
        whenOnScreen([this, orphans] {
            if (!RestoreRecovery(orphans))
                opened(readStartDocument());
        });
        return;
    }
    const QString why = readStartDocument();
    whenOnScreen([this, why] { opened(why); });
}

// A window larger than the screen, at a large scale factor or from a larger screen of the
// last run, comes down to it, frame and all.
void TMain::fitOnScreen()
{
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize size = client.size().boundedTo(room.size().shrunkBy(margins));
    resize(size);
    move(ViewerGeometry::withinScreen(QRect(frame.topLeft(), size.grownBy(margins)), room));
}

void TMain::whenOnScreen(const std::function<void()> &action)
{
    ExposeWatcher::whenExposed(*this, [this, action] { guarded(action); });
}

// The command line's skin, or a new document without one; why it could not be read.
QString TMain::readStartDocument()
{
    if (Env.arguments.isEmpty()) {
        New1Click();
        return {};
    }
    // A user in a terminal means the folder he started from; the program's folder, the
    // current one, is tried next, as on the desktop the program was made for.
    QString path = Env.arguments.first();
    if (QDir::isRelativePath(path)) {
        for (const QString &folder : {Env.startDir, Env.exeDir}) {
            if (const QString found = QDir(folder).filePath(path); IsRegularFile(found)) {
                path = found;
                break;
            }
        }
    }
    return readSkin(path);
}

// The work of an editor that ended without closing comes before the command line's skin;
// one at a time, the others wait for the next start. A copy that can't be read is told of
// once and set aside.
bool TMain::RestoreRecovery(const AutoRecovery::Orphans &orphans)
{
    for (const QString &path : orphans.unreadable) {
        error(AutoRecovery::unreadableMessage(path));
        Recovery->setAside(path);
    }
    for (const AutoRecovery::Orphan &orphan : orphans.readable) {
        if (Dialogs.question(this, AutoRecovery::restoreQuestion(orphan), tr("Confirm"), false,
                             UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes) {
            Recovery->drop(orphan);
            continue;
        }
        Recovery->restore(orphan);
        ShowImages();
        return true;
    }
    return false;
}

void TMain::closeEvent(QCloseEvent *event)
{
    if (!QuerySave()) {
        event->ignore();
        return;
    }
    event->accept();
    Recovery->discard();
    WindowGeometry::save(*this);
    WindowGeometry::save(*Splitter1);
    if (Preview)
        EditorSettings::open()->setValue(u"Preview/Choices"_s, Preview->choices());
    for (ViewerWindow *viewer :
         std::initializer_list<ViewerWindow *>{ImgViewer.get(), BGView.get(), Preview}) {
        if (viewer && viewer->placed())
            WindowGeometry::save(*viewer);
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

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (const auto *menuBar = qobject_cast<QMenuBar *>(watched)) {
            helpRequested(menuBar->activeAction());
            return true;
        }
        if (const auto *menu = qobject_cast<QMenu *>(watched)) {
            // Nothing highlighted yet: the open menu's own topic.
            helpRequested(menu->activeAction() ? menu->activeAction() : menu->menuAction());
            return true;
        }
    }
    if (watched == Edit && event->type() == QEvent::KeyPress) {
        // Tab types a tab in the text; Ctrl+Tab leaves it, as in other text areas.
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Not the text area's select-all, undo and redo: the window's commands.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A) ||
            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A slot's box, its commands and its viewer follow its image; the strip viewer follows it
// itself.
void TMain::showSlot(int kind)
{
    (kind == SkinDocument::Strip ? SkinFile : BackGFile)->setText(Doc.slotText(kind));
    UpdateCommands();
    if (kind == SkinDocument::Background) {
        const Image_t &background = backgroundSlot();
        const qint64 key = background.Bitmap ? background.Bitmap->image().cacheKey() : 0;
        if (BGView && key != ShownBackground && (!background.Bitmap || BGView->isVisible()))
            showBackground();
        ShownBackground = key;
    }
}

void TMain::UpdateCaption()
{
    setWindowTitle(EditorRules::Caption(Doc.fileName(), Doc.isChanged()));
}

void TMain::UpdateCommands()
{
    const Image_t &strip = skinSlot();
    const Image_t &background = backgroundSlot();
    const auto skin = EditorRules::EnabledCommands(strip.Bitmap.has_value(), strip.Imbedded);
    const auto back =
        EditorRules::EnabledCommands(background.Bitmap.has_value(), background.Imbedded);
    ImbedSkin_m->setEnabled(skin.imbed);
    ExportSkin_m->setEnabled(skin.exportImage);
    ImbedBack_m->setEnabled(back.imbed);
    ExportBack_m->setEnabled(back.exportImage);
    RemoveBack_m->setEnabled(back.remove);
    const bool tiles = strip.Bitmap && strip.TileCount > 0;
    BuildWalls1->setEnabled(tiles);
    for (QAction *command : {InsertTiles1, ReplaceTile1, DeleteTile1, TileSize1, SplitStrip1})
        command->setEnabled(tiles);
    EditStrip1->setEnabled(strip.Bitmap.has_value());
    // The recipe is the analysis's to find, which waits for the window to be on the screen.
    RebuildWalls1->setEnabled(tiles && Status->started() && Doc.wallRecipe());
    Undo1->setEnabled(Doc.undoStack().canUndo());
    Redo1->setEnabled(Doc.undoStack().canRedo());
}

void TMain::showBackground()
{
    const Image_t &background = backgroundSlot();
    if (background.Bitmap)
        bgView().ShowBackground(*background.Bitmap);
    else if (BGView)
        BGView->hide();
}

void TMain::showTextContextMenu(const QPoint &at)
{
    QMenu *menu = Edit->createStandardContextMenu(at);
    for (QAction *action : menu->actions()) {
        if (action->objectName() == "edit-undo"_L1 || action->objectName() == "edit-redo"_L1) {
            const bool undo = action->objectName() == "edit-undo"_L1;
            action->disconnect();
            action->setEnabled(undo ? Undo1->isEnabled() : Redo1->isEnabled());
            connect(action, &QAction::triggered, undo ? Undo1 : Redo1, &QAction::trigger);
        }
    }
    menu->exec(Edit->viewport()->mapToGlobal(at));
    delete menu;
}

void TMain::Undo1Click()
{
    stepThroughHistory(&QUndoStack::undo);
}

void TMain::Redo1Click()
{
    stepThroughHistory(&QUndoStack::redo);
}

// An image that a step brings back shows in its viewer, as the command that gave it did;
// one that a step takes away hides its viewer, as the viewers do themselves.
void TMain::stepThroughHistory(void (QUndoStack::*step)())
{
    auto keyOf = [this](int kind) {
        const Image_t &slot = Doc.slot(kind);
        return slot.Bitmap ? slot.Bitmap->image().cacheKey() : 0;
    };
    const qint64 strip = keyOf(SkinDocument::Strip);
    const qint64 background = keyOf(SkinDocument::Background);
    (Doc.undoStack().*step)();
    if (keyOf(SkinDocument::Strip) != strip && skinSlot().Bitmap)
        imgViewer().ShowStrip();
    if (keyOf(SkinDocument::Background) != background && backgroundSlot().Bitmap)
        showBackground();
}

// ---- File commands

void TMain::New1Click()
{
    if (!QuerySave())
        return;
    Doc.New();
}

void TMain::NewfromTemplate1Click()
{
    if (!QuerySave())
        return;
    if (const QString why = Doc.NewFromTemplate(Env.dataDir + u"Template.skn"_s); !why.isEmpty()) {
        error(why);
        return;
    }
    Edit->moveCursor(QTextCursor::Start);
    ShowImages(); // its placeholder strip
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

void TMain::OpenSkinFile(const QString &path)
{
    guarded([&] {
        if (QuerySave())
            OpenSkin(path);
    });
}

// A skin that is gone leaves the list once the user has been told.
void TMain::OpenRecentClick(const QString &path)
{
    if (QuerySave() && !OpenSkin(path) && !PathExists(path))
        OpenRecent1->remove(path);
}

bool TMain::OpenSkin(const QString &path)
{
    return opened(readSkin(path));
}

// Why the skin at `path` could not be read; the caret goes to the start of one that was.
QString TMain::readSkin(const QString &path)
{
    const QString why = Doc.OpenSkin(path);
    if (why.isEmpty())
        Edit->moveCursor(QTextCursor::Start);
    return why;
}

// Tells `why` the document could not be read, or lists the skin among the recent files and
// shows its images.
bool TMain::opened(const QString &why)
{
    if (!why.isEmpty()) {
        error(why);
        return false;
    }
    if (!Doc.fileName().isEmpty())
        OpenRecent1->add(Doc.fileName());
    ShowImages();
    return true;
}

void TMain::Save1Click()
{
    Save();
}

bool TMain::Save()
{
    return Doc.fileName().isEmpty() ? SaveAs() : saveDocument(Doc.fileName());
}

// A failed save leaves the document as it was, still marked as changed.
bool TMain::saveDocument(const QString &path)
{
    for (const QString &question : Doc.SaveQuestions(path)) {
        // Each would lose something: another program's change, data that could not be read.
        if (Dialogs.question(this, question, tr("Confirm"), false, UserDialogs::Answer::No) !=
            UserDialogs::Answer::Yes)
            return false;
    }
    const QString why = Doc.SaveSkin(path);
    if (!why.isEmpty())
        error(why);
    else
        OpenRecent1->add(Doc.fileName());
    return why.isEmpty();
}

void TMain::SaveAs1Click()
{
    SaveAs();
}

bool TMain::SaveAs()
{
    UserDialogs::FileDialog dialog = SaveSkinDlg;
    dialog.start = Doc.fileName().isEmpty() ? dialogFolder() : Doc.fileName();
    const QString path = Dialogs.saveFile(this, dialog);
    return !path.isEmpty() && saveDocument(path);
}

bool TMain::QuerySave()
{
    if (!isChanged())
        return true;
    switch (Dialogs.question(this, tr("Save changes to Skin file %1").arg(Doc.fileName()),
                             tr("Confirm"), true, UserDialogs::Answer::Yes)) {
    case UserDialogs::Answer::Yes:
        return Save();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}

// Dialogs start by the document, or where the user started the program: the program's
// own folder, the current one, is no place for the user's files.
QString TMain::dialogFolder() const
{
    return Doc.fileName().isEmpty() ? Env.startDir : Doc.folder();
}

QString TMain::ReadSkinKey(const QString &section, const QString &key)
{
    return Doc.ReadSkinKey(section, key);
}

void TMain::SetTransparent(int tile, bool transparent)
{
    Doc.SetTransparent(tile, transparent);
}

// ---- Validation

void TMain::Validate1Click()
{
    ValidateSkin();
}

void TMain::ValidateSkin()
{
    Doc.settle();
}

void TMain::PreviewClick()
{
    if (!Preview) {
        Preview = new TPreview(Doc, Env.dataDir,
                               PreviewDialogs::make(
                                   Dialogs, [this] { return dialogFolder(); },
                                   [this] { ShowHelpItem(HelpContexts::Preview); }),
                               this);
        settleViewer(*Preview, Doc);
        Preview->restoreChoices(EditorSettings::open()->value(u"Preview/Choices"_s).toMap());
    }
    Preview->ShowPreview();
}

// ---- Walls

void TMain::BuildWallsClick()
{
    WallsDialog dialog(
        Doc, Dialogs, [this] { ShowHelpItem(HelpContexts::BuildWalls); }, this);
    if (dialog.exec() == QDialog::Accepted)
        buildWalls(dialog.tiles());
}

void TMain::RebuildWallsClick()
{
    if (const auto recipe = Doc.wallRecipe())
        buildWalls(SkinDocument::wallTiles(*recipe));
}

void TMain::buildWalls(const SkinDocument::WallTiles &tiles)
{
    QString warning;
    if (const QString why = Doc.BuildWalls(tiles, &warning); !why.isEmpty())
        error(why);
    else
        statusBar()->showMessage(warning.isEmpty() ? tr("The walls are built") : warning);
}

// ---- Tiles of the strip

void TMain::InsertTilesClick()
{
    const int count = skinSlot().TileCount;
    if (const auto at = askTile(
            tr("Insert the tiles before tile (%1 puts them behind the last tile):").arg(count),
            count, count))
        insertTiles(*at);
}

void TMain::ReplaceTileClick()
{
    if (const auto tile = askTile(tr("Replace tile:"), 0, skinSlot().TileCount - 1))
        replaceTile(*tile);
}

void TMain::DeleteTileClick()
{
    if (const auto tile = askTile(tr("Delete tile:"), 0, skinSlot().TileCount - 1))
        deleteTile(*tile);
}

void TMain::insertTiles(int at)
{
    if (const auto tiles = chooseTiles(tr("Insert Tiles from File"), false)) {
        if (const QString why = Doc.InsertTiles(at, *tiles); !why.isEmpty())
            error(why);
    }
}

void TMain::replaceTile(int tile)
{
    if (const auto picture = chooseTiles(tr("Replace Tile %1 from File").arg(tile), true)) {
        if (const QString why = Doc.ReplaceTile(tile, *picture); !why.isEmpty())
            error(why);
    }
}

void TMain::deleteTile(int tile)
{
    if (const QString why = Doc.DeleteTile(tile); !why.isEmpty())
        error(why);
}

void TMain::TileSizeClick()
{
    const Image_t &strip = skinSlot();
    const auto side = Dialogs.number(this, tr("The size of every tile, in pixels:"),
                                     tr("Change Tile Size"), strip.Bitmap->height(), 1,
                                     BmpHeader::MaxSide / std::max(strip.TileCount, 1));
    if (!side)
        return;
    if (const QString why = Doc.ChangeTileSize(*side); !why.isEmpty())
        error(why);
}

void TMain::SplitStripClick()
{
    const QString folder = Dialogs.folder(this, {tr("Split into Files"), {}, {}, Doc.folder()});
    if (folder.isEmpty())
        return;
    if (const QStringList present = Doc.splitFilesIn(folder); !present.isEmpty()) {
        const QString first = QFileInfo(present.first()).fileName();
        const QString names = present.size() == 1
                                  ? first
                                  : tr("%1 to %2").arg(first, QFileInfo(present.last()).fileName());
        const QString question = tr("%1 already holds %2 of the tiles' files (%3). Replace them?")
                                     .arg(NativePath::shown(folder))
                                     .arg(present.size())
                                     .arg(names);
        if (Dialogs.question(this, question, tr("Confirm"), false, UserDialogs::Answer::No) !=
            UserDialogs::Answer::Yes)
            return;
    }
    if (const QString why = Doc.SplitStrip(folder); !why.isEmpty()) {
        error(why);
        return;
    }
    const int count = skinSlot().TileCount;
    statusBar()->showMessage(tr("The %1 tiles are written to %2, %3 to %4")
                                 .arg(count)
                                 .arg(NativePath::shown(folder),
                                      StripEditor::tileFileName(0, count),
                                      StripEditor::tileFileName(count - 1, count)));
}

void TMain::EditStripClick()
{
    QString path;
    if (const QString why = Doc.EditStripExternally(path); !why.isEmpty()) {
        error(why);
        return;
    }
    if (!openInImageEditor(path)) {
        if (Dialogs.question(this,
                             tr("No image editor was found to open %1. Choose the program?")
                                 .arg(NativePath::shown(path)),
                             tr("Confirm"), false,
                             UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
            return;
        ChooseImageEditorClick();
        if (!openInImageEditor(path)) {
            error(tr("The image editor could not be started on %1").arg(NativePath::shown(path)));
            return;
        }
    }
    statusBar()->showMessage(skinSlot().Imbedded
                                 ? tr("The strip is open in the image editor: each save comes into "
                                      "the skin as a step that Undo takes back")
                                 : tr("The strip's file is open in the image editor: the skin "
                                      "follows its saves"));
}

bool TMain::openInImageEditor(const QString &path)
{
    return ImageEditorLauncher(Env.startProgram, EditorSettings::imageEditor())
        .open(path, u"image/bmp"_s);
}

void TMain::ChooseImageEditorClick()
{
    const QString chosen = EditorSettings::imageEditor();
    const QString program = Dialogs.openFile(this, {tr("Choose Image Editor"),
                                                    tr("Programs (*)"),
                                                    {},
                                                    chosen.isEmpty() ? u"/usr/bin"_s : chosen});
    if (!program.isEmpty())
        EditorSettings::setImageEditor(program);
}

// The tile that a command of the menu works on.
std::optional<int> TMain::askTile(const QString &text, int value, int last)
{
    return Dialogs.number(this, text, tr("Tile"), value, 0, last);
}

// The picture of an image file that the user picks, as whole tiles of the strip, one when
// `oneTile`; another size is scaled when the user wants it.
std::optional<QImage> TMain::chooseTiles(const QString &title, bool oneTile)
{
    UserDialogs::FileDialog dialog = OpenImgDlg;
    dialog.title = title;
    dialog.filter = ImageImport::dialogFilter();
    dialog.start = Doc.folder();
    const QString path = Dialogs.openFile(this, dialog);
    if (path.isEmpty())
        return std::nullopt;
    QImage picture;
    if (const QString why = SkinDocument::readPicture(path, picture); !why.isEmpty()) {
        error(why);
        return std::nullopt;
    }
    const int side = skinSlot().Bitmap->height();
    const QImage scaled =
        oneTile ? picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                : StripEditor::scaledToTiles(picture, side);
    const bool whole = picture.height() == side && picture.width() % side == 0 &&
                       (!oneTile || picture.width() == side);
    if (whole)
        return picture;
    const QString question =
        tr("%1 is %2 x %3 pixels, and the strip's tiles are %4 x %4. Scale it to %5 x %6 "
           "pixels?")
            .arg(NativePath::shown(QFileInfo(path).fileName()))
            .arg(picture.width())
            .arg(picture.height())
            .arg(side)
            .arg(scaled.width())
            .arg(scaled.height());
    if (Dialogs.question(this, question, tr("Confirm"), false, UserDialogs::Answer::Yes) !=
        UserDialogs::Answer::Yes)
        return std::nullopt;
    return scaled;
}

void TMain::showTileMenu(int tile, const QPoint &at)
{
    const int count = skinSlot().TileCount;
    QMenu menu(this);
    auto add = [&](const QString &caption, const std::function<void()> &command) {
        connect(menu.addAction(caption), &QAction::triggered, this,
                [this, command] { guarded(command); });
    };
    if (tile < count) {
        add(tr("Insert tiles before tile %1 from file ...").arg(tile),
            [this, tile] { insertTiles(tile); });
        add(tr("Replace tile %1 from file ...").arg(tile), [this, tile] { replaceTile(tile); });
        add(tr("Delete tile %1").arg(tile), [this, tile] { deleteTile(tile); });
    } else {
        add(tr("Insert tiles behind the last from file ..."),
            [this, count] { insertTiles(count); });
    }
    menu.addSeparator();
    menu.addActions({TileSize1, SplitStrip1, EditStrip1});
    menu.exec(at);
}

// ---- Image commands

void TMain::ViewClick()
{
    ShowImages();
    for (QWidget *viewer :
         {static_cast<QWidget *>(ImgViewer.get()), static_cast<QWidget *>(BGView.get())}) {
        if (viewer && viewer->isVisible()) {
            viewer->raise();
            viewer->activateWindow();
            return;
        }
    }
}
void TMain::AssSkin_mClick()
{
    AssignImage(SkinDocument::Strip);
}
void TMain::ImbedSkin_mClick()
{
    ImbedImage(SkinDocument::Strip);
}
void TMain::ExportSkin_mClick()
{
    ExportImage(SkinDocument::Strip);
}
void TMain::AssBack_mClick()
{
    AssignImage(SkinDocument::Background);
}
void TMain::ImbedBack_mClick()
{
    ImbedImage(SkinDocument::Background);
}
void TMain::ExportBack_mClick()
{
    ExportImage(SkinDocument::Background);
}
void TMain::RemoveBack_mClick()
{
    RemoveBackGClick();
}

void TMain::ShowImages()
{
    if (skinSlot().Bitmap)
        imgViewer().ShowStrip();
    if (backgroundSlot().Bitmap)
        showBackground();
}

void TMain::AssignImage(int kind)
{
    if (!titledForImages())
        return;
    UserDialogs::FileDialog dialog = OpenImgDlg;
    dialog.filter = ImageImport::dialogFilter(); // asks Qt's image plugins: not at start
    dialog.start = Doc.folder();
    if (const QString path = Dialogs.openFile(this, dialog); !path.isEmpty())
        assignFile(kind, path);
}

void TMain::AssignImageFile(int kind, const QString &path)
{
    guarded([&] {
        if (titledForImages())
            assignFile(kind, path);
    });
}

// External images are named from the skin's folder: the skin must have one.
bool TMain::titledForImages()
{
    if (Doc.fileName().isEmpty() &&
        Dialogs.question(this, tr("You must save the skin before assigning an image! Continue?"),
                         tr("Confirm"), false,
                         UserDialogs::Answer::Yes) == UserDialogs::Answer::Yes)
        SaveAs();
    return !Doc.fileName().isEmpty();
}

void TMain::assignFile(int kind, const QString &path)
{
    auto lowDepth = ImageImport::LowDepth::Keep;
    if (const int bits = ImageImport::lowBmpDepth(path); bits > 0) {
        const QString question =
            tr("%1 has %2 bits per pixel, and the game reads only BMP files of 24 bits or more. "
               "Convert to 24 bit? The converted image is embedded in the skin; No keeps the file "
               "as it is.")
                .arg(NativePath::shown(path))
                .arg(bits);
        if (Dialogs.question(this, question, tr("Confirm"), false, UserDialogs::Answer::Yes) ==
            UserDialogs::Answer::Yes)
            lowDepth = ImageImport::LowDepth::Convert;
    }
    if (const QString why = Doc.AssignImage(kind, path, lowDepth); !why.isEmpty()) {
        error(why);
        return;
    }
    ShowImages();
}

void TMain::ImbedImage(int kind)
{
    Doc.ImbedImage(kind);
}

void TMain::ExportImage(int kind)
{
    const Image_t &slot = Doc.slot(kind);
    if (!slot.Bitmap)
        return;
    UserDialogs::FileDialog dialog = SaveImgDlg;
    dialog.start = slot.FileName.isEmpty() ? Doc.folder() : slot.FileName;
    const QString path = Dialogs.saveFile(this, dialog);
    if (path.isEmpty())
        return;
    if (const QString why = Doc.ExportImage(kind, path); !why.isEmpty())
        error(why);
}

void TMain::RemoveBackGClick()
{
    Doc.RemoveBackground();
}

// ---- Help, About and the desktop

void TMain::helpRequested(const QAction *highlighted)
{
    bool callHelp = true;
    ApplicationEvents1Help(HelpRouting::HELP_CONTEXT, HelpRouting::HelpContextFor(highlighted),
                           callHelp);
}

void TMain::ApplicationEvents1Help(quint16 command, qint32 data, bool &callHelp)
{
    if (command == HelpRouting::HELP_CONTEXT || command == HelpRouting::HELP_CONTEXTPOPUP) {
        ShowHelpItem(data);
        callHelp = false;
    }
}

void TMain::ShowHelpItem(qint32 item)
{
    const QString page = HelpRouting::HelpPage(Env.dataDir, item);
    if (!QFileInfo(page).isFile())
        error(tr("The help page %1 is missing: the help was not installed with the program")
                  .arg(QDir::toNativeSeparators(page)));
    else if (!openUrl(HelpRouting::HelpUrl(Env.dataDir, item)))
        error(tr("No web browser was found to show the help page %1")
                  .arg(QDir::toNativeSeparators(page)));
}

bool TMain::openUrl(const QString &url)
{
    return BrowserLauncher(Env.startProgram, Env.openWithDesktop).open(url);
}

void TMain::Content1Click()
{
    ShowHelpItem(HelpContexts::Contents);
}

void TMain::About1Click()
{
    TAboutBox about(this, [this](const QString &url) { openUrl(url); });
    about.exec();
}

QString TMain::GetSkinsPath() const
{
    const QVariant path = QSettings(u"Orvella"_s, u"Tarnby"_s).value(u"Skins_Path"_s);
    return path.typeId() == QMetaType::QString ? path.toString() : QString();
}
