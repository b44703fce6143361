#include "viewers/TImgViewer.h"

#include "skin/Bitmap.h"
#include "viewers/PaintBox.h"
#include "viewers/SkinTextAccess.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QFont pixelFont(int pixels, bool bold, QFont::StyleHint hint = QFont::SansSerif)
{
    QFont font;
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool isTicked(const QString &transparent, int tile)
{
    return tile < transparent.size() && transparent[tile] == u'1';
}

} // namespace

TImgViewer::TImgViewer(SkinTextAccess &main, QWidget *parent)
    : ViewerWindow(u"Skin Image"_s, parent, 0.0), Main(main),
      PB(new PaintBox(content(), [this](QPainter &p, const QRect &clip) { PBPaint(p, clip); })),
      TranspLbl(new QLabel(u"Transparent"_s, content())),
      Label1(new QLabel(u"Img Size"_s, content())), ImgSize(new QLineEdit(content()))
{
    setObjectName(u"ImgViewer"_s);
    PB->setObjectName(u"PB"_s);
    PB->setFont(pixelFont(11, true, QFont::Serif));
    TranspLbl->setObjectName(u"TranspLbl"_s);
    Label1->move(4, 5);
    ImgSize->setObjectName(u"ImgSize"_s);
    ImgSize->setGeometry(4, 21, 44, 21);
    ImgSize->setReadOnly(true);
    ImgSize->setFocusPolicy(Qt::NoFocus);
    ImgSize->setFont(pixelFont(12, true));
    QPalette info = ImgSize->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    ImgSize->setPalette(info);
    for (QLabel *label : {TranspLbl, Label1}) {
        label->setFont(pixelFont(11, false));
        label->adjustSize();
    }
    content()->installEventFilter(this);
    resize(518, 123);
}

void TImgViewer::ShowStrip(const ::Bitmap &bitmap, int tileCount, const QString &transparent)
{
    Image = bitmap.image();
    for (QCheckBox *box : Boxes)
        delete box;
    Boxes.clear();
    ImgSize->setText(u"%1 px"_s.arg(bitmap.height()));
    TranspLbl->adjustSize();
    Layout = StripLayout::forTiles(tileCount, TranspLbl->width());
    PB->setGeometry(Layout.paintBoxIn(content()->width()));
    TranspLbl->move(2, Layout.labelTop);
    for (int i = 0; i < Layout.tileCount; ++i) {
        auto *box = new QCheckBox(content());
        box->resize(18, box->sizeHint().height());
        box->move(Layout.boxLeft(i), Layout.boxTop);
        box->setProperty("Tag", i);
        box->setChecked(isTicked(transparent, i));
        // Connected only now that its state is set, so building the view tells nobody.
        connect(box, &QCheckBox::clicked, this, [this, box] { BoxClick(box); });
        box->show();
        Boxes.push_back(box);
    }
    PB->update();
    showContent(Layout.client);
}

bool TImgViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content() && event->type() == QEvent::Resize)
        PB->setGeometry(Layout.paintBoxIn(content()->width()));
    return ViewerWindow::eventFilter(watched, event);
}

bool TImgViewer::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return ViewerWindow::event(event);
}

// The text may have been edited while the viewer was in the background.
void TImgViewer::FormActivate()
{
    if (!Boxes.empty())
        setBoxStates(Main.ReadSkinKey(u"SKIN"_s, u"Transparent"_s));
}

void TImgViewer::setBoxStates(const QString &transparent)
{
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        Boxes[i]->setChecked(isTicked(transparent, static_cast<int>(i)));
}

void TImgViewer::BoxClick(QCheckBox *box)
{
    Main.SetTransparent(box->property("Tag").toInt(), box->isChecked());
}

void TImgViewer::PBPaint(QPainter &painter, const QRect &clip) const
{
    painter.fillRect(clip, Qt::white);
    if (Image.isNull())
        return;
    const int tileSize = Layout.tileSize;
    // Nearest neighbour: the pixels of small tiles stay crisp when enlarged.
    painter.drawImage(QRect(0, 20, Layout.stripWidth, tileSize), Image);
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    for (int n = 0; n < Layout.tileCount; ++n) {
        const QString text = QString::number(n);
        const int left = n * tileSize + (tileSize - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(QPoint(left, 5 + metrics.ascent()), text);
        const int x = (n + 1) * tileSize;
        painter.drawLine(x, 0, x, tileSize + 45);
    }
}
