#include "app/SkinCheck.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    // No display is needed: images are decoded without a GUI application.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return SkinCheck::run(app.arguments().mid(1), out, err);
}
