#include "viewers/PaintBox.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace {

// To a screen reader a paint box is a picture, which its owner names and describes.
QAccessibleInterface *pictureInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(PaintBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PaintBox::PaintBox(QWidget *parent, PaintHandler onPaint)
    : QWidget(parent), OnPaint(std::move(onPaint))
{
    static const bool installed = (QAccessible::installFactory(pictureInterface), true);
    Q_UNUSED(installed);
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    OnPaint(painter, event->rect());
}
