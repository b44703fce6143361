#include "viewers/TBGView.h"

#include "skin/Bitmap.h"
#include "viewers/PaintBox.h"

#include <QPainter>

using namespace Qt::StringLiterals;

TBGView::TBGView(QWidget *parent)
    : ViewerWindow(tr("Background"), parent, 0.5),
      PB(new PaintBox(content(), [this](QPainter &p, const QRect &) { PBPaint(p); }))
{
    setObjectName(u"BGView"_s);
    PB->setObjectName(u"PB"_s);
    PB->setAccessibleName(tr("Background image"));
    scrollByKeys();
    resize(229, 291);
}

void TBGView::ShowBackground(const ::Bitmap &bitmap)
{
    Image = bitmap.image();
    setWindowTitle(tr("BG %1 x %2 px").arg(bitmap.width()).arg(bitmap.height()));
    PB->setGeometry(0, 0, bitmap.width(), bitmap.height());
    PB->setAccessibleDescription(tr("%1 x %2 pixels").arg(bitmap.width()).arg(bitmap.height()));
    PB->update();
    showContent(QSize(bitmap.width(), bitmap.height()));
}

void TBGView::PBPaint(QPainter &painter) const
{
    painter.drawImage(QPoint(0, 0), Image);
}
