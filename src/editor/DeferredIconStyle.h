#pragma once

#include <QProxyStyle>

// The application's style, whose toolbar and menu bar extension icons are read when first
// drawn. Every menu bar asks for one when it is made, although it shows only when the
// menus don't fit; as the first image the program reads, it would load Qt's image format
// plugins and icon theme before the window is first painted.
class DeferredIconStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
