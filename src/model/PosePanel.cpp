#include "model/PosePanel.h"

#include "model/BoardPainter.h"
#include "model/Tarn_Skin.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Gap = 6;
constexpr int LabelPixels = 11;

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(LabelPixels);
    return font;
}

} // namespace

QString PosePanel::label(const Tarn_Skin &skin, int onGoal, int direction, bool pushing)
{
    const int p = pushing ? 1 : 0;
    const bool own = skin.manPoseTileIndex(onGoal, direction, p) != Tarn_Skin::NoTile;
    return QString::fromLatin1(skin.manPoseKey(onGoal, own ? direction : skin.lastDirection(), p));
}

QImage PosePanel::paint(Tarn_Skin &skin)
{
    const int size = skin.tileSize();
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    // Each pose in turn, its label taken just before its lookup, since a lookup may change
    // the direction that the next one falls back to.
    QImage poses[2][Columns];
    QString labels[2][Columns];
    int cell = size;
    for (int onGoal = 0; onGoal < 2; ++onGoal) {
        for (int column = 0; column < Columns; ++column) {
            const int direction = directionOf(column);
            const bool pushing = pushingOf(column);
            labels[onGoal][column] = label(skin, onGoal, direction, pushing);
            QImage &pose = poses[onGoal][column];
            pose = QImage(size, size, QImage::Format_RGB32);
            pose.fill(Qt::white);
            QPainter painter(&pose);
            BoardPainter::drawMan(painter, QPoint(0, 0), skin, onGoal, direction, pushing);
            cell = std::max(cell, metrics.horizontalAdvance(labels[onGoal][column]));
        }
    }
    cell += Gap;
    const int rowHeight = size + metrics.height() + Gap;
    QImage image(Columns * cell + Gap, 2 * rowHeight + Gap, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int onGoal = 0; onGoal < 2; ++onGoal) {
        for (int column = 0; column < Columns; ++column) {
            const int left = Gap + column * cell;
            const int top = Gap + onGoal * rowHeight;
            painter.drawImage(QPoint(left + (cell - Gap - size) / 2, top), poses[onGoal][column]);
            painter.drawText(QRect(left, top + size, cell - Gap, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, labels[onGoal][column]);
        }
    }
    return image;
}
