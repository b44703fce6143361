#include "help/HelpRouting.h"

#include "help/HelpContexts.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace HelpRouting {

QString TopicPage(int item)
{
    for (const HelpContexts::Topic &topic : HelpContexts::Topics) {
        if (topic.context == item)
            return QString::fromLatin1(topic.page);
    }
    return TopicPage(HelpContexts::Contents);
}

QString HelpPage(const QString &exeDir, int item)
{
    return exeDir + u"help/"_s + TopicPage(item);
}

QString HelpUrl(const QString &exeDir, int item)
{
    QString path = HelpPage(exeDir, item);
    path.replace(u'\\', u'/');
    // The path of a Unix folder starts with "/", which stands for the third one.
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    return "file:///"_L1 + path;
}

int HelpContextFor(const QAction *highlighted)
{
    for (const QAction *action = highlighted; action;) {
        if (const int context = action->property("HelpContext").toInt())
            return context;
        const auto *menu = qobject_cast<const QMenu *>(action->parent());
        action = menu ? menu->menuAction() : nullptr;
    }
    return HelpContexts::MainWindow;
}

} // namespace HelpRouting
