#pragma once

#include "document/SkinDocument.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <array>
#include <functional>

class PaintBox;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class UserDialogs;

// Skin > Build walls ...: the artist picks the four wall tiles A to D, each a tile of the
// strip, clicked or numbered, or the picture of an image file, and sees what they make
// before applying it: a chart of the sixteen wall shapes and a sample board on which every
// shape and a wall top stand, drawn as the game draws them. The choice starts from the
// recipe that the skin keeps, else from the tiles that its keys give the four shapes; it is
// the window's to apply. While open, the dialog follows the document's strip.
class WallsDialog : public QDialog
{
    Q_OBJECT
public:
    WallsDialog(SkinDocument &document, UserDialogs &dialogs, std::function<void()> showHelp,
                QWidget *parent = nullptr);

    const SkinDocument::WallTiles &tiles() const { return m_tiles; }
    const SkinDocument::WallsPlan &plan() const { return m_plan; }

    // The source, 0 (A) to 3 (D), that a click on the strip picks.
    int currentSource() const;
    void setCurrentSource(int source);
    // Picks `tile` of the strip for the current source, and goes on to the next source.
    void pickTile(int tile);
    // Asks for an image file, whose picture becomes the tile of `source`.
    void pickFile(int source);

    // Where tile `tile` is drawn on the strip's drawing surface, the child "Strip".
    QRect stripTileRect(int tile) const;
    // The sixteen wall shapes, shape n at row n / 4 and column n % 4, at the strip's tile
    // size; null when the walls can't be built.
    QImage chart() const;
    // The sample board as the game draws it with these walls, at the strip's tile size;
    // null when the walls can't be built.
    const QImage &board() const { return m_board; }
    // Why the walls can't be built, or what the artist should know of them.
    QString note() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *createSources();
    void refresh();
    void showSources();
    int tileSide() const;
    int tileCount() const;
    int stripColumn() const;
    QSize chartCell() const;
    QImage stripTile(int tile) const;
    QImage sourcePicture(int source) const;
    void paintStrip(QPainter &painter) const;
    void paintChart(QPainter &painter) const;
    void paintBoard(QPainter &painter) const;

    SkinDocument &m_document;
    UserDialogs &m_dialogs;
    std::function<void()> m_showHelp;
    SkinDocument::WallTiles m_tiles;
    std::array<QString, WallBuilder::SourceCount> m_pictureNames; // of the files chosen
    SkinDocument::WallsPlan m_plan;
    QImage m_board;
    int m_zoom = 1; // of the strip and the chart

    QButtonGroup *m_sourceGroup;
    std::array<QToolButton *, WallBuilder::SourceCount> m_sourceButtons{};
    std::array<QSpinBox *, WallBuilder::SourceCount> m_tileBoxes{};
    QScrollArea *m_stripArea;
    PaintBox *m_stripBox;
    PaintBox *m_chartBox;
    PaintBox *m_boardBox;
    QLabel *m_note;
    QPushButton *m_apply;
};
