#include "shared/desktop.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrino"));
    tavrino::setDesktop(nullptr);
    tavrino::desktop().showMessage(QStringLiteral("Tavrino"));
    return 0;
}
