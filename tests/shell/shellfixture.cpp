/*
 * Prepares the shared state every shell test starts from. When withSign is true, it saves a 97x42
 * dark green sign picture as a BMP in the fixture's data folder. It then sets the window size,
 * colours, fonts and a filled menu tile, and makes each interface line n read "Tn". The destructor
 * forgets the registered windows, so the next test registers its own.
 */
#include "shellfixture.h"

#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/uitexts.h"
#include "shared/pictures.h"

#include <QImage>

namespace tavrino::test {

ShellFixture::ShellFixture(bool withSign)
{
    if (withSign) {
        QImage sign(97, 42, QImage::Format_RGB32);
        sign.fill(Qt::darkGreen);
        // Saved under the same name that SignPictureName receives below, so a window reading
        // DataDir finds the sign there.
        sign.save(QString::fromStdString(data.path("rotulon.bmp").string()), "BMP");
    }
    DataDir = data.dir();
    SignPictureName = "rotulon.bmp";
    WindowWidth = 1330;
    WindowHeight = 750;
    ColourBackground = 0xF4F9D2;
    ColourMenuText = 0x800000;
    ColourHover = 0x0000FF;
    ColourExitLabel = 0x000080;
    FontMain = FontGrid = FontList = "Sans";
    MenuTileBitmap = QImage(225, 340, QImage::Format_RGB32);
    MenuTileBitmap.fill(QColor(0xE0, 0xC8, 0x90));
    ClearUITexts();
    for (int n = kUITextFirstLine; n <= kUITextLastLine; ++n)
        AssignUIText(n, "T" + std::to_string(n));
    StartupFailed = 0;
    ResetHandOverState();
    // What an earlier visit may leave, for the entries that clear it.
    BrowseByPlace = 1;
    HelpStep = 7;
}

ShellFixture::~ShellFixture()
{
    ForgetWindows();
    StartupFailed = 0;
}

FakeSection::FakeSection(const QString& name)
{
    setObjectName(name);
    resize(300, 200);
}

}  // namespace tavrino::test
