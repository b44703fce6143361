#include "viewers/PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget *parent, PaintHandler onPaint)
    : QWidget(parent), OnPaint(std::move(onPaint))
{}

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    OnPaint(painter, event->rect());
}
