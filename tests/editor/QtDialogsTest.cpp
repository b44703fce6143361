#include "editor/QtDialogs.h"
#include "support/TestData.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <ranges>

using namespace Qt::StringLiterals;

constexpr int Columns = 4; // name, size, type, date modified

TEST(QtDialogs, FileDialogsShowEveryColumnWhole)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(u"A skin with a rather long name.skn"_s), QByteArray(123456, 'x'));
    QtDialogs dialogs;
    for (const bool save : {false, true}) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The tree's own width hint is protected; the item view's is the same call.
            QAbstractItemView *view = dialog->findChild<QTreeView *>(u"treeView"_s);
            ASSERT_NE(view, nullptr);
            const QHeaderView *header = static_cast<QTreeView *>(view)->header();
            // The columns take their widths once the folder is listed.
            const auto whole = [&](int column) {
                return header->sectionSize(column) >= view->sizeHintForColumn(column) &&
                       header->sectionSize(column) >= header->sectionSizeHint(column);
            };
            waitFor([&] {
                return view->model()->rowCount(view->rootIndex()) > 0 &&
                       std::ranges::all_of(std::views::iota(0, Columns), whole);
            });
            EXPECT_GT(view->model()->rowCount(view->rootIndex()), 0);
            for (int column = 0; column < Columns; ++column) {
                EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << column;
                EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
            }
            looked = true;
            dialog->reject();
        });
        const UserDialogs::FileDialog request{u"Open Skin File"_s, u"Skin Files (*.skn)"_s,
                                              u"skn"_s, folder.path()};
        const QString chosen =
            save ? dialogs.saveFile(nullptr, request) : dialogs.openFile(nullptr, request);
        EXPECT_EQ(chosen, QString());
        EXPECT_TRUE(looked) << save;
    }
}
