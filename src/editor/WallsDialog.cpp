#include "editor/WallsDialog.h"

#include "document/SkinAnalysis.h"
#include "editor/UserDialogs.h"
#include "model/Board.h"
#include "model/BoardPainter.h"
#include "skin/ImageImport.h"
#include "skin/NativePath.h"
#include "viewers/PaintBox.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

constexpr int Sources = WallBuilder::SourceCount;
constexpr int IndexRow = 16;   // the tile numbers above the strip
constexpr int LetterRow = 16;  // the letters of the sources under it
constexpr int CaptionRow = 16; // the key under each tile of the chart
constexpr int CellMargin = 4;
constexpr QSize BoardRoom{560, 380};

const char *const SourceCaptions[Sources] = {QT_TRANSLATE_NOOP("WallsDialog", "A: alone"),
                                             QT_TRANSLATE_NOOP("WallsDialog", "B: above and below"),
                                             QT_TRANSLATE_NOOP("WallsDialog", "C: left and right"),
                                             QT_TRANSLATE_NOOP("WallsDialog", "D: on all sides")};
const QColor SourceColors[Sources] = {QColor(200, 40, 40), QColor(30, 140, 30), QColor(40, 80, 220),
                                      QColor(210, 130, 0)};

QChar letterOf(int source)
{
    return QChar(u'A' + source);
}

// The tiles the walls are built from: the recipe's, else those that the keys of the four
// shapes name, else the first tiles.
SkinDocument::WallTiles firstChoice(const SkinDocument &document)
{
    if (const auto recipe = document.wallRecipe())
        return SkinDocument::wallTiles(*recipe);
    const auto &model = document.analysis().model();
    const int count = document.slot(SkinDocument::Strip).TileCount;
    WallBuilder::Sources sources{};
    for (int source = 0; source < Sources; ++source) {
        const int tile =
            model ? model->wallTileIndex(WallBuilder::SourceShapes[source]) : Tarn_Skin::NoTile;
        sources[source] = tile >= 0 && tile < count ? tile : std::clamp(source, 0, count - 1);
    }
    return SkinDocument::wallTiles(sources);
}

// The size at which a board fits the room: an integer zoom, or smaller when it is too large.
QSize shownSize(const QImage &board)
{
    if (board.isNull())
        return {};
    double factor = std::min(double(BoardRoom.width()) / board.width(),
                             double(BoardRoom.height()) / board.height());
    if (factor >= 1)
        factor = std::min(std::floor(factor), 4.0);
    return (QSizeF(board.size()) * factor).toSize();
}

} // namespace

WallsDialog::WallsDialog(SkinDocument &document, UserDialogs &dialogs,
                         std::function<void()> showHelp, QWidget *parent)
    : QDialog(parent), m_document(document), m_dialogs(dialogs), m_showHelp(std::move(showHelp)),
      m_tiles(firstChoice(document)), m_sourceGroup(new QButtonGroup(this)),
      m_stripArea(new QScrollArea(this)),
      m_stripBox(new PaintBox(nullptr, [this](QPainter &p, const QRect &) { paintStrip(p); })),
      m_chartBox(new PaintBox(nullptr, [this](QPainter &p, const QRect &) { paintChart(p); })),
      m_boardBox(new PaintBox(nullptr, [this](QPainter &p, const QRect &) { paintBoard(p); })),
      m_note(new QLabel(this))
{
    setObjectName(u"WallsDialog"_s);
    setWindowTitle(tr("Build Walls"));
    auto *layout = new QVBoxLayout(this);
    // Never smaller than its pictures.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *intro = new QLabel(
        tr("Draw four wall tiles, pick them here, and the other twelve wall shapes are built "
           "from their quarters. Choose A to D, then click its tile in the strip, or take it "
           "from an image file."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addLayout(createSources());

    m_stripBox->setObjectName(u"Strip"_s);
    m_stripBox->setAccessibleName(tr("Strip"));
    m_stripBox->setAccessibleDescription(tr("A click on a tile picks it for the wall tile "
                                            "chosen above, as its Tile box does"));
    m_stripBox->setCursor(Qt::PointingHandCursor);
    m_stripBox->installEventFilter(this);
    m_stripArea->setWidget(m_stripBox);
    m_stripArea->setWidgetResizable(false);
    m_stripArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stripArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_stripArea);

    auto *results = new QGridLayout;
    for (const auto &[column, box, title, name] :
         {std::tuple{0, m_chartBox, tr("The sixteen walls"), u"Chart"_s},
          std::tuple{1, m_boardBox, tr("On a board"), u"Board"_s}}) {
        box->setObjectName(name);
        auto *label = new QLabel(title, this);
        label->setBuddy(box); // which names the picture to a screen reader
        results->addWidget(label, 0, column);
        results->addWidget(box, 1, column, Qt::AlignLeft | Qt::AlignTop);
    }
    results->setColumnStretch(2, 1);
    results->setRowStretch(2, 1);
    layout->addLayout(results, 1);

    m_note->setObjectName(u"Note"_s);
    m_note->setWordWrap(true);
    // Room for a warning of a few lines from the start: a wrapped label that grows later
    // would not make the dialog grow, and would run over the board.
    m_note->setMinimumHeight(4 * m_note->fontMetrics().lineSpacing());
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_note);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(u"Apply"_s);
    m_apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { m_showHelp(); });
    layout->addWidget(buttons);

    // Another program's change of the strip shows at once.
    connect(&m_document, &SkinDocument::slotChanged, this, [this](int kind) {
        if (kind == SkinDocument::Strip)
            refresh();
    });
    // The strip, which scrolls with the keys, comes after the sources, as it stands.
    setTabOrder(findChild<QWidget *>(u"File"_s + letterOf(Sources - 1)), m_stripArea);
    m_sourceButtons[0]->setChecked(true);
    refresh();
}

QLayout *WallsDialog::createSources()
{
    auto *grid = new QGridLayout;
    for (int source = 0; source < Sources; ++source) {
        const QChar letter = letterOf(source);
        auto *button = new QToolButton(this);
        button->setObjectName(u"Source"_s + letter);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setToolTip(tr("Click a tile of the strip for %1").arg(letter));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_sourceGroup->addButton(button, source);
        m_sourceButtons[source] = button;

        auto *tile = new QSpinBox(this);
        tile->setObjectName(u"Tile"_s + letter);
        tile->setPrefix(tr("Tile "));
        tile->setAccessibleName(tr("Tile of %1").arg(letter));
        connect(tile, &QSpinBox::valueChanged, this, [this, source](int value) {
            if (value < 0)
                return;
            m_tiles[source] = {value, std::nullopt};
            refresh();
        });
        m_tileBoxes[source] = tile;

        auto *file = new QPushButton(tr("From file ..."), this);
        file->setObjectName(u"File"_s + letter);
        file->setToolTip(tr("Take the tile of %1 from an image file").arg(letter));
        connect(file, &QPushButton::clicked, this, [this, source] { pickFile(source); });

        grid->addWidget(button, 0, source);
        grid->addWidget(tile, 1, source);
        grid->addWidget(file, 2, source);
    }
    return grid;
}

int WallsDialog::currentSource() const
{
    return m_sourceGroup->checkedId();
}

void WallsDialog::setCurrentSource(int source)
{
    m_sourceButtons[std::clamp(source, 0, Sources - 1)]->setChecked(true);
    m_stripBox->update();
}

void WallsDialog::pickTile(int tile)
{
    const int source = currentSource();
    m_tiles[source] = {tile, std::nullopt};
    setCurrentSource((source + 1) % Sources);
    refresh();
}

void WallsDialog::pickFile(int source)
{
    const UserDialogs::FileDialog dialog{tr("Wall Tile %1 From File").arg(letterOf(source)),
                                         ImageImport::dialogFilter(),
                                         {},
                                         m_document.folder()};
    const QString path = m_dialogs.openFile(this, dialog);
    if (path.isEmpty())
        return;
    QImage picture;
    try {
        picture = ImageImport::read(path, ImageImport::LowDepth::Convert).bitmap.image();
    } catch (const std::exception &e) {
        m_dialogs.message(this, QString::fromLocal8Bit(e.what()), tr("Error"));
        return;
    }
    const int side = tileSide();
    if (picture.size() != QSize(side, side)) {
        m_dialogs.message(this,
                          tr("%1 is %2 x %3 pixels; a tile of this strip is %4 x %4 pixels.")
                              .arg(NativePath::shown(path))
                              .arg(picture.width())
                              .arg(picture.height())
                              .arg(side),
                          tr("Error"));
        return;
    }
    m_tiles[source] = {m_tiles[source].tile, picture};
    m_pictureNames[source] = NativePath::shown(QFileInfo(path).fileName());
    refresh();
}

int WallsDialog::tileSide() const
{
    const Image_t &strip = m_document.slot(SkinDocument::Strip);
    return strip.Bitmap ? std::max(strip.Bitmap->height(), 1) : 1;
}

int WallsDialog::tileCount() const
{
    return m_document.slot(SkinDocument::Strip).Bitmap
               ? m_document.slot(SkinDocument::Strip).TileCount
               : 0;
}

QImage WallsDialog::stripTile(int tile) const
{
    const Image_t &strip = m_document.slot(SkinDocument::Strip);
    const int side = tileSide();
    return strip.Bitmap ? strip.Bitmap->image().copy(tile * side, 0, side, side) : QImage();
}

QImage WallsDialog::sourcePicture(int source) const
{
    return m_tiles[source].picture ? *m_tiles[source].picture : stripTile(m_tiles[source].tile);
}

void WallsDialog::refresh()
{
    m_plan = m_document.planWalls(m_tiles);
    m_board = {};
    if (m_plan.error.isEmpty()) {
        try {
            const auto skin = m_document.modelOf(m_plan);
            skin->BuildTiles(tileSide(), false);
            m_board = BoardPainter::paint(*skin, Board(WallBuilder::sampleLevel()));
        } catch (const std::exception &) {
            // The background can't be read: the chart still shows the walls.
        }
    }
    // Tiles of 48 pixels at least, as far as an integer zoom of at most 4 takes them.
    m_zoom = std::clamp((48 + tileSide() - 1) / tileSide(), 1, 4);
    showSources();
    m_stripBox->setFixedSize(std::max(tileCount(), 1) * stripColumn() + 1,
                             IndexRow + tileSide() * m_zoom + LetterRow);
    m_stripArea->setFixedHeight(m_stripBox->height() + 2 * m_stripArea->frameWidth() +
                                m_stripArea->horizontalScrollBar()->sizeHint().height());
    m_chartBox->setFixedSize(m_plan.error.isEmpty() ? chartCell() * 4 : QSize(1, 1));
    m_boardBox->setFixedSize(m_board.isNull() ? QSize(1, 1) : shownSize(m_board));
    m_note->setText(note());
    // What stops the build stands out.
    QPalette notePalette = palette();
    if (!m_plan.error.isEmpty())
        notePalette.setColor(QPalette::WindowText, QColor(180, 0, 0));
    m_note->setPalette(notePalette);
    m_apply->setEnabled(m_plan.error.isEmpty() && m_plan.changes);
    for (QWidget *box : {m_stripBox, m_chartBox, m_boardBox})
        box->update();
}

void WallsDialog::showSources()
{
    const int shown = std::max(32, tileSide());
    for (int source = 0; source < Sources; ++source) {
        const bool picture = m_tiles[source].picture.has_value();
        QToolButton *button = m_sourceButtons[source];
        button->setIconSize(QSize(shown, shown));
        button->setIcon(QPixmap::fromImage(sourcePicture(source).scaled(
            shown, shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        const QString from =
            picture ? m_pictureNames[source] : tr("tile %1").arg(m_tiles[source].tile);
        button->setText(tr(SourceCaptions[source]) + u'\n' + from);
        // A picture stands below the strip's tiles, as the box's lowest value.
        QSpinBox *box = m_tileBoxes[source];
        const QSignalBlocker quiet(box);
        box->setRange(picture ? -1 : 0, std::max(tileCount() - 1, 0));
        box->setSpecialValueText(picture ? m_pictureNames[source] : QString());
        box->setValue(picture ? -1 : m_tiles[source].tile);
    }
}

// A column of the strip has room for its tile, a line and the letters of four sources.
int WallsDialog::stripColumn() const
{
    return std::max(tileSide() * m_zoom + 1, 28);
}

QRect WallsDialog::stripTileRect(int tile) const
{
    const int size = tileSide() * m_zoom;
    return QRect(tile * stripColumn() + 1 + (stripColumn() - 1 - size) / 2, IndexRow, size, size);
}

void WallsDialog::paintStrip(QPainter &painter) const
{
    painter.fillRect(m_stripBox->rect(), Qt::white);
    for (int tile = 0; tile < tileCount(); ++tile) {
        const QRect at = stripTileRect(tile);
        painter.setPen(Qt::black);
        painter.drawText(QRect(at.left() - 10, 0, at.width() + 20, IndexRow), Qt::AlignCenter,
                         QString::number(tile));
        painter.drawImage(at, stripTile(tile));
        QString letters;
        for (int source = 0; source < Sources; ++source) {
            if (m_tiles[source].picture || m_tiles[source].tile != tile)
                continue;
            letters += letterOf(source);
            if (source == currentSource()) {
                painter.setPen(QPen(SourceColors[source], 2));
                painter.drawRect(at.adjusted(-1, -1, 0, 0));
            }
        }
        painter.setPen(letters.size() == 1 ? SourceColors[letters[0].unicode() - u'A']
                                           : QColor(Qt::black));
        painter.drawText(QRect(at.left() - 10, at.bottom() + 1, at.width() + 20, LetterRow),
                         Qt::AlignCenter, letters);
    }
}

QImage WallsDialog::chart() const
{
    if (!m_plan.error.isEmpty() || !m_plan.strip.Bitmap)
        return {};
    const int side = tileSide();
    const QImage &strip = m_plan.strip.Bitmap->image();
    QImage walls(4 * side, 4 * side, QImage::Format_RGB32);
    QPainter painter(&walls);
    for (int shape = 0; shape < WallBuilder::ShapeCount; ++shape)
        painter.drawImage(QPoint(shape % 4, shape / 4) * side, strip,
                          QRect(m_plan.shapeTiles[shape] * side, 0, side, side));
    return walls;
}

// A cell of the chart: the tile, zoomed, and its key under it.
QSize WallsDialog::chartCell() const
{
    const int size = tileSide() * m_zoom;
    return {std::max(size, 72) + 2 * CellMargin, size + 2 * CellMargin + CaptionRow};
}

void WallsDialog::paintChart(QPainter &painter) const
{
    const QImage walls = chart();
    if (walls.isNull())
        return;
    const int size = tileSide() * m_zoom;
    const QSize cell = chartCell();
    painter.fillRect(m_chartBox->rect(), palette().window());
    for (int shape = 0; shape < WallBuilder::ShapeCount; ++shape) {
        const QPoint corner(shape % 4 * cell.width(), shape / 4 * cell.height());
        const QRect tile(corner + QPoint((cell.width() - size) / 2, CellMargin), QSize(size, size));
        painter.drawImage(
            tile, walls,
            QRect(QPoint(shape % 4, shape / 4) * tileSide(), QSize(tileSide(), tileSide())));
        const auto source = std::ranges::find(WallBuilder::SourceShapes, shape);
        QString caption = QString::fromLatin1(WallBuilder::shapeKey(shape));
        if (source != WallBuilder::SourceShapes.end())
            caption += u" = "_s + letterOf(int(source - WallBuilder::SourceShapes.begin()));
        painter.setPen(palette().windowText().color());
        painter.drawText(QRect(corner.x(), tile.bottom() + 1, cell.width(), CaptionRow),
                         Qt::AlignCenter, caption);
    }
}

void WallsDialog::paintBoard(QPainter &painter) const
{
    if (m_board.isNull())
        return;
    const QSize size = shownSize(m_board);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size.width() < m_board.width());
    painter.drawImage(QRect(QPoint(0, 0), size), m_board);
}

QString WallsDialog::note() const
{
    if (!m_plan.error.isEmpty())
        return m_plan.error;
    if (!m_plan.changes)
        return tr("The skin's walls are built from these tiles already.");
    const int added = m_plan.strip.TileCount - tileCount();
    QString note = added > 0 ? tr("Apply adds %1 tiles behind the strip.").arg(added)
                             : tr("Apply builds the walls over the tiles of the last build.");
    if (!m_plan.warning.isEmpty())
        note += u'\n' + m_plan.warning;
    return note;
}

// F1 is the dialog's own topic, not the topic of the window under it.
bool WallsDialog::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void WallsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1)
        m_showHelp();
    else
        QDialog::keyPressEvent(event);
}

bool WallsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stripBox && event->type() == QEvent::MouseButtonPress) {
        const auto *click = static_cast<QMouseEvent *>(event);
        const int tile = int(click->position().x()) / stripColumn();
        if (click->button() == Qt::LeftButton && tile < tileCount()) {
            pickTile(tile);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
