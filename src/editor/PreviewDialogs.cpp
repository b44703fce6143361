#include "editor/PreviewDialogs.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace PreviewDialogs {

TPreview::Dialogs make(UserDialogs &dialogs, std::function<QString()> folder,
                       std::function<void()> help)
{
    auto fileDialog = [&dialogs, folder](bool save) {
        return
            [&dialogs, folder, save](QWidget *parent, const QString &title, const QString &filter,
                                     const QString &suffix, const QString &name) {
                const UserDialogs::FileDialog dialog{
                    title, filter, suffix, name.isEmpty() ? folder() : folder() + u'/' + name};
                return save ? dialogs.saveFile(parent, dialog) : dialogs.openFile(parent, dialog);
            };
    };
    return {fileDialog(false), fileDialog(true),
            [&dialogs](QWidget *parent, const QString &text) {
                dialogs.message(parent, text,
                                QCoreApplication::translate("PreviewDialogs", "Error"));
            },
            std::move(help)};
}

} // namespace PreviewDialogs
