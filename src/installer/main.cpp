// TavrinoSetup: the installer's main routine.
#include "installer/actuaForgeU.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tavrino::setup::TSetupForm form;
    form.show();
    const int status = app.exec();
    // A run whose form ended in Failed exits with 1, even when the event loop returned 0.
    return form.stage() == tavrino::setup::TSetupForm::Stage::Failed ? 1 : status;
}
