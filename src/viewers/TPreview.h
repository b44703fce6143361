#pragma once

#include "model/Board.h"
#include "model/Level.h"
#include "viewers/ViewerWindow.h"
#include "viewers/WheelZoom.h"

#include <QImage>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class PaintBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class SkinDocument;
class Tarn_Skin;

// The preview: the open document's skin drawn on a level as the game draws it, to play on
// with the arrow keys. Under the board it shows the blended tiles of a weight and the
// man's poses. It follows the document, with the model of its analysis, whenever the
// document settles: once typing pauses, at once after an image command or a transparency
// tick.
class TPreview : public ViewerWindow
{
    Q_OBJECT
public:
    static constexpr int MinTileSize = 16;
    static constexpr int MaxTileSize = 128;

    // What the window asks of its owner: files chosen by the user (empty when cancelled),
    // starting at `name` in the owner's folder where one is proposed, errors shown, and the
    // help topic of the window.
    struct Dialogs
    {
        using FileDialog =
            std::function<QString(QWidget *parent, const QString &title, const QString &filter,
                                  const QString &suffix, const QString &name)>;
        FileDialog openFile;
        FileDialog saveFile;
        std::function<void(QWidget *parent, const QString &text)> error;
        std::function<void()> help;
    };

    // The sample levels are read from `programFolder`.
    TPreview(SkinDocument &document, const QString &programFolder, Dialogs dialogs,
             QWidget *parent);
    ~TPreview() override;

    // Shows the window with the document as it stands.
    void ShowPreview();

    // What the user chose, to give the window again at the next start: the level (of the
    // samples or of a level file, which is read again), the tile size, the blend weight and
    // whether the poses are shown.
    QVariantMap choices() const;
    void restoreChoices(const QVariantMap &choices);

    // The name that "Save preview as PNG ..." proposes: the skin's and the level's.
    QString pictureName() const;

    // The commands of its keys and controls.
    void Move(int direction);
    void UndoMove();
    void Restart();
    void ZoomBy(int steps);
    void SetTileSize(int size);
    void SetBlendWeight(int weight);
    void ShowPoses(bool shown);
    void ChooseLevel(int index);
    // Adds the levels of the file at `path` and plays its first; false, with an error
    // shown and nothing changed, when the file holds no good levels.
    bool OpenLevelFile(const QString &path);
    void OpenLevelClick();
    void SavePngClick();

    // What the window shows.
    const QImage &picture() const { return Picture; }
    const Board *board() const { return Play ? &*Play : nullptr; }
    int tileSize() const;
    QString statusText() const;
    QString messagesText() const;
    QStringList levelNames() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createShortcuts();
    void documentSettled();
    void reload();
    void rebuildTiles();
    void rebuildExtras();
    void redraw();
    void redrawAround(QPoint before);
    void keepManInView();
    void zoomAt(int steps, QPoint onBoard);
    void showLevel(int index);
    void updateStatus();
    QString boardDescription() const;
    void updateLayout();
    bool skinDrawable() const;

    SkinDocument &Doc;
    Dialogs Ask;
    QList<Level> Levels;
    // Where each level comes from: its file (empty for the samples) and its place there.
    QList<std::pair<QString, int>> LevelSources;
    int LevelIndex = -1;
    std::optional<Board> Play;
    std::shared_ptr<Tarn_Skin> Skin; // the board's, kept between moves for the man's poses
    QByteArray DrawnKey;             // what the picture was drawn from
    QStringList SkinMessages;        // of the document as it stands
    QString LoadError;
    QString LevelsError;    // why the sample levels could not be read
    int ChosenTileSize = 0; // 0: the strip's own
    int BlendWeight = 0;
    bool PosesShown = false;
    QImage BlendRow; // null when not shown
    QImage Poses;
    QImage Picture;
    bool Stale = true;  // the document has settled since the picture was drawn
    QSize ShownSize;    // of the content, as last laid out
    QSize ShownPicture; // the board's picture then
    WheelZoom Wheel;

    QComboBox *LevelBox;
    QSpinBox *TileSizeBox;
    QSpinBox *BlendBox;
    QCheckBox *PosesBox;
    PaintBox *PB;
    QScrollArea *BoardArea;
    QLabel *Status;
    QLabel *Messages;
};
