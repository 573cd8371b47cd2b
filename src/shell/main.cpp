#include "shared/desktop.h"
#include "shell/mainroutine.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tavrino"));
    tavrino::setDesktop(nullptr);
    return tavrino::MainRoutine();
}
