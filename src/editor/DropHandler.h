#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// Files dropped on the main window: a skin file opens, an image goes to the slot whose
// box or button it was dropped on, or else to the tile strip. What is no local file is
// refused with a message.
class DropHandler : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void(const QString &path)> openSkin;
        std::function<void(int kind, const QString &path)> assignImage;
        std::function<void(const QString &message)> refuse;
    };

    // What a drop does; decided from its URLs and the slot (-1 for none) dropped on.
    struct Drop
    {
        enum What
        {
            Nothing,
            OpenSkin,
            AssignImage,
            Refuse
        };
        What what = Nothing;
        QString path; // the file, or for a refusal the message
        int kind = 0;
        bool operator==(const Drop &) const = default;
    };
    static Drop decide(const QList<QUrl> &urls, int slotKind);

    // Takes the drops on `window`, where `slotWidgets` holds the widgets of each slot, in
    // the order of the slots' kinds, and on the widgets that watch() names, which would
    // take a drop themselves.
    DropHandler(QWidget &window, const QList<QList<QWidget *>> &slotWidgets, Actions actions);
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int slotAt(QWidget *receiver, QPoint at) const;
    void run(const Drop &drop);

    QWidget &m_window;
    QHash<QWidget *, int> m_slotWidgets;
    Actions m_actions;
};
