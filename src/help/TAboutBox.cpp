#include "help/TAboutBox.h"

#include "help/Version.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QLabel *label(QWidget *parent, const QString &text, QPoint at, bool bold, const char *name)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont font = l->font();
    font.setPixelSize(11);
    font.setBold(bold);
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent, std::function<void(const QString &url)> openUrl)
    : QDialog(parent), OpenUrl(std::move(openUrl))
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(tr("About Skin Tool"));
    setFixedSize(315, 213);

    auto *panel1 = new QFrame(this);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setGeometry(8, 8, 301, 158);
    auto *panel2 = new QFrame(panel1);
    panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2->setGeometry(8, 8, 144, 77);
    auto *programIcon = new QLabel(panel2);
    programIcon->setObjectName(u"ProgramIcon"_s);
    programIcon->setPixmap(QPixmap(u":/about/logo.bmp"_s));
    programIcon->setGeometry(2, 2, 140, 73);

    label(panel1, tr("Skin Tool for Tarnby"), {166, 32}, true, "ProductName");
    label(panel1, tr("Version %1").arg(QLatin1StringView(ProgramVersion)), {166, 56}, true,
          "Version");
    label(panel1, tr("© 2026 The Tarnby Skin Tool developers"), {10, 98}, true, "Copyright");
    Web =
        label(panel1, QString::fromLatin1(WebPage).remove(u"https://"_s), {10, 125}, false, "Web");
    QPalette link = Web->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    Web->setPalette(link);
    QFont underlined = Web->font();
    underlined.setUnderline(true);
    Web->setFont(underlined);
    Web->adjustSize();
    Web->setCursor(Qt::PointingHandCursor);
    Web->installEventFilter(this);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(u"OKButton"_s);
    OKButton->setGeometry(120, 177, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Web && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        WebClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::WebClick()
{
    OpenUrl(QString::fromLatin1(WebPage));
}
