#pragma once

#include "desktop/DesktopOpener.h"
#include "desktop/ProgramStarter.h"
#include "document/AutoRecovery.h"
#include "document/SkinDocument.h"
#include "editor/UserDialogs.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class FindingsList;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class RecentMenu;
class TBGView;
class TImgViewer;
class TPreview;

// The editor's main window. It shows the one skin document of the whole run, its text in
// the text area Edit and its two image slots in their boxes and viewers; its commands ask
// the user what they need and leave the work to the document.
class TMain : public QMainWindow
{
    Q_OBJECT
public:
    // What the program hands the window; tests hand their own.
    struct Environment
    {
        QString exeDir;        // the program's folder, ending in "/"
        QString dataDir;       // its help, template and levels, ending in "/"
        QString startDir;      // the current folder the program was started from
        QStringList arguments; // the command line after the program's path
        UserDialogs *dialogs;
        ProgramStarter startProgram;   // for the browser and the desktop's tools
        DesktopOpener openWithDesktop; // when no browser can be started by name
    };

    // The window's size until the user gives it another.
    static constexpr QSize DefaultSize{640, 620};

    explicit TMain(const Environment &environment);
    ~TMain() override;

    // The viewers that show the slots' images, made when first needed: not at start.
    TImgViewer &imgViewer();
    TBGView &bgView();

    SkinDocument &document() { return Doc; }
    const QString &skinFileName() const { return Doc.fileName(); }
    bool isChanged() const { return Doc.isChanged(); }
    const Image_t &skinSlot() const { return Doc.slot(SkinDocument::Strip); }
    const Image_t &backgroundSlot() const { return Doc.slot(SkinDocument::Background); }

    // File commands.
    void New1Click();
    void NewfromTemplate1Click();
    void OpenClick();
    void Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    void OpenRecentClick(const QString &path);
    void Undo1Click();
    void Redo1Click();

    // Opens the skin file at `path` as the document; false, with the document kept, when
    // there is no file there.
    bool OpenSkin(const QString &path);
    // Open without the file dialog, as from a drop: after the save question.
    void OpenSkinFile(const QString &path);

    // Asks whether to save the changes, and saves on Yes; false means: stop the action
    // that asked, also when the save did not happen.
    bool QuerySave();

    // Image commands; the menu items' handlers, which the slot buttons trigger.
    void ViewClick();
    void AssSkin_mClick();
    void ImbedSkin_mClick();
    void ExportSkin_mClick();
    void AssBack_mClick();
    void ImbedBack_mClick();
    void ExportBack_mClick();
    void RemoveBack_mClick();
    void Validate1Click();
    void PreviewClick();
    void BuildWallsClick();
    void RebuildWallsClick();
    // The strip's tile commands; from the menu they ask for the tile first.
    void InsertTilesClick();
    void ReplaceTileClick();
    void DeleteTileClick();
    void TileSizeClick();
    void SplitStripClick();
    void EditStripClick();
    void ChooseImageEditorClick();
    // The same on a tile that the strip viewer's context menu names; `at` may be the tile
    // count, behind the last tile.
    void insertTiles(int at);
    void replaceTile(int tile);
    void deleteTile(int tile);

    void ShowImages();
    void AssignImage(int kind);
    // Assign without the file dialog: the image at `path`, as from a drop.
    void AssignImageFile(int kind, const QString &path);
    void ImbedImage(int kind);
    void ExportImage(int kind);
    void RemoveBackGClick();

    void ValidateSkin();

    // The skin text's keys, read and written by the INI rules.
    QString ReadSkinKey(const QString &section, const QString &key);
    void SetTransparent(int tile, bool transparent);

    // Help and About.
    void ShowHelpItem(qint32 item);
    void Content1Click();
    void About1Click();
    void ApplicationEvents1Help(quint16 command, qint32 data, bool &callHelp);

    QString GetSkinsPath() const;

    // Emitted when the window closes for good; the program ends then.
    Q_SIGNAL void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createComponents();
    void createMenus();
    QAction *addCommand(QMenu *menu, const char *name, const QString &caption,
                        const QKeySequence &shortcut, const QString &hint, int helpContext,
                        void (TMain::*handler)());
    QToolButton *addSlotButton(const char *name, const QIcon &icon, const QString &hint,
                               QAction *command);

    void FormShow();
    void whenOnScreen(const std::function<void()> &action);
    void fitOnScreen();
    QString readStartDocument();
    bool RestoreRecovery(const AutoRecovery::Orphans &orphans);
    QString readSkin(const QString &path);
    bool opened(const QString &why);
    void showSlot(int kind);
    void stepThroughHistory(void (QUndoStack::*step)());
    void showBackground();
    void UpdateCaption();
    void UpdateCommands();
    void showTextContextMenu(const QPoint &at);

    void buildWalls(const SkinDocument::WallTiles &tiles);

    void showTileMenu(int tile, const QPoint &at);
    std::optional<int> askTile(const QString &text, int value, int last);
    std::optional<QImage> chooseTiles(const QString &title, bool oneTile);
    bool openInImageEditor(const QString &path);

    bool titledForImages();
    void assignFile(int kind, const QString &path);

    bool Save();
    bool SaveAs();
    bool saveDocument(const QString &path);

    QString dialogFolder() const;
    void helpRequested(const QAction *highlighted);
    bool openUrl(const QString &url);

    // Runs a command; an error that escapes it is shown, and the program goes on.
    void guarded(const std::function<void()> &command);
    void error(const QString &text);

    Environment Env;
    UserDialogs &Dialogs;

    SkinDocument Doc;
    // After the document, which it watches.
    std::unique_ptr<AutoRecovery> Recovery;
    QString OpenSkinDir; // filled once from the game's skin folder
    bool Shown = false;
    qint64 ShownBackground = 0; // the background that its viewer shows, by its pixels' identity

    // After the document and the recovery: gone before them, and before the window.
    std::unique_ptr<TImgViewer> ImgViewer;
    std::unique_ptr<TBGView> BGView;
    TPreview *Preview = nullptr; // made when first asked for

    QFrame *Panel2;
    QLabel *Label2;
    QLineEdit *SkinFile;
    QToolButton *AssSkin;
    QToolButton *ImbedSkin;
    QToolButton *ExportSkin;
    QLabel *Label1;
    QLineEdit *BackGFile;
    QToolButton *AssBackG;
    QToolButton *ImbedBackG;
    QToolButton *ExportBackG;
    QToolButton *RemoveBackG;
    QWidget *Panel1;
    QPlainTextEdit *Edit;
    QSplitter *Splitter1;
    FindingsList *Status;

    QAction *New1;
    QAction *NewfromTemplate1;
    QAction *Open;
    QAction *Save1;
    QAction *SaveAs1;
    QAction *Exit1;
    RecentMenu *OpenRecent1;
    QAction *Undo1;
    QAction *Redo1;
    QAction *View;
    QAction *AssSkin_m;
    QAction *ImbedSkin_m;
    QAction *ExportSkin_m;
    QAction *AssBack_m;
    QAction *ImbedBack_m;
    QAction *ExportBack_m;
    QAction *RemoveBack_m;
    QAction *Validate1;
    QAction *Preview1;
    QAction *BuildWalls1;
    QAction *RebuildWalls1;
    QAction *InsertTiles1;
    QAction *ReplaceTile1;
    QAction *DeleteTile1;
    QAction *TileSize1;
    QAction *SplitStrip1;
    QAction *EditStrip1;
    QAction *ChooseImageEditor1;
    QAction *Content1;
    QAction *About1;

    const UserDialogs::FileDialog OpenSkinDlg;
    const UserDialogs::FileDialog SaveSkinDlg;
    const UserDialogs::FileDialog OpenImgDlg;
    const UserDialogs::FileDialog SaveImgDlg;
};
