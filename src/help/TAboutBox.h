#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The About box: the logo, the tool's name and version, a notice line, and a link that
// opens the maker's web page in the user's browser.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr char WebPage[] = "https://tarnby.example.org/skins/";

    // `openUrl` opens a web page; the link's click goes there.
    TAboutBox(QWidget *parent, std::function<void(const QString &url)> openUrl);

    void WebClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &url)> OpenUrl;
    QLabel *Web;
    QPushButton *OKButton;
};
