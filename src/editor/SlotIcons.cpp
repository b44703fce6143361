#include "editor/SlotIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// An icon of `shape`, drawn on a 16 by 16 grid at 16 and 32 pixels.
QIcon drawn(void (*shape)(QPainter &))
{
    QIcon icon;
    for (const int side : {16, 32}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 16.0, side / 16.0);
        shape(painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

const QColor Outline(0x40, 0x40, 0x40);

void folder(QPainter &p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(0xE8, 0xB8, 0x48));
    p.drawPolygon(
        QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(0xF8, 0xD8, 0x78));
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void arrowIntoTray(QPainter &p)
{
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{2, 10}, {2, 14}, {14, 14}, {14, 10}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x70, 0xC8));
    p.drawPolygon(QPolygonF({{6, 1}, {10, 1}, {10, 6}, {13, 6}, {8, 11.5}, {3, 6}, {6, 6}}));
}

void disk(QPainter &p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(0x38, 0x58, 0x98));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
}

void cross(QPainter &p)
{
    p.setPen(QPen(QColor(0xC8, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

} // namespace

namespace SlotIcons {

QIcon assign()
{
    return drawn(folder);
}

QIcon imbed()
{
    return drawn(arrowIntoTray);
}

QIcon exportTo()
{
    return drawn(disk);
}

QIcon remove()
{
    return drawn(cross);
}

} // namespace SlotIcons
