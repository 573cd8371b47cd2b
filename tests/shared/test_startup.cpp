/*
 * Checks InitSharedData, which reads a program folder into shared globals at startup: interface
 * texts, pictures, region masks and markers, and information lines. Each problem becomes a message
 * recorded by the desktop and sets StartupFailed. writeProgram writes a complete folder into a
 * DataFixture and leaves out any files it is told to. init resets every global the tests inspect,
 * so each test can tell what startup filled in. The slots cover a full start, missing, unreadable,
 * damaged and overlong files, and the saved language, which picks the folder the texts come from.
 */
#include "recordingdesktop.h"
#include "fixture.h"

#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/masks.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/pictures.h"
#include "shared/startup.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QBuffer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <set>

using namespace tavrino;

namespace {

// The data folder's name under the program folder; every file path below starts with it.
const std::string kData = "tavrino25_26/";

std::string textosLines(int count, const std::map<int, std::string>& lines = {})
{
    std::string all;
    for (int n = 1; n <= count; ++n) {
        auto it = lines.find(n);
        all += (it != lines.end() ? it->second : "texto " + std::to_string(n)) + "\r\n";
    }
    return all;
}

// The 54 numbered lines, then one line of each section the windows read.
std::string infoLines()
{
    // Numbered lines start with a two-digit code; section codes below 10 get a leading blank so
    // every code fills two characters, as in " 5 Secci\xF3n". \xED and \xF3 are single Latin-1
    // bytes.
    std::string all = "01 Primera\r\n";
    for (int n = 2; n <= 54; ++n)
        all += "00 L\xEDnea " + std::to_string(n) + "\r\n";
    for (int code : {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 34, 41,
                     42, 43, 44, 45, 46, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59})
        all += (code < 10 ? " " : "") + std::to_string(code) + " Secci\xF3n\r\n";
    return all;
}
// 54 numbered lines plus the 35 section codes listed in infoLines.
constexpr int kInfoLines = 54 + 35;

// 15 lines in the same code format, matched by SubjectInfoLineCount in completeStart.
std::string subjectInfoLines()
{
    std::string all;
    for (int code : {1, 2, 3, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 30})
        all += (code < 10 ? " " : "") + std::to_string(code) + " Lengua\r\n";
    return all;
}

void writeBitmap(const test::DataFixture& fx, const std::string& name, QSize size, QRgb colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // Always saved as BMP, whatever the name, so "parte" and "mapa", which have no extension, must
    // be recognised by content.
    QVERIFY(img.save(QString::fromStdString(fx.path(kData + name).string()), "BMP"));
}

// Region 3 at map pixel (10, 20), area 7 at (10, 1) of the first sub-map, 9 at (10, 1) of
// the second.
std::string maskBytes()
{
    std::string bytes(kRegionMaskFileSize, '\0');
    const auto put = [&](int x, int y, std::int32_t v) {
        // Values are 32-bit little-endian and coordinates 1-based: (10, 20) lands at (9 * 636 +
        // 19) * 4 = byte 22972.
        const std::size_t at = (std::size_t(x - 1) * 636 + std::size_t(y - 1)) * 4;
        for (int b = 0; b < 4; ++b)
            bytes[at + b] = static_cast<char>((std::uint32_t(v) >> (8 * b)) & 0xFF);
    };
    put(10, 20, 3);
    // Row 197 is the first of the first sub-map and row 417 the first of the second, as
    // SubMapCMask[10][1] and SubMapMMask[10][1] show in completeStart.
    put(10, 197, 7);
    put(10, 417, 9);
    return bytes;
}

// A complete program folder; files named in without are left out.
void writeProgram(const test::DataFixture& fx, const std::set<std::string>& without = {},
                  const std::string& language = "cas/")
{
    // Every file is written unless named in without, so a test can drop any single one.
    const auto want = [&](const std::string& name) { return !without.count(name); };
    std::filesystem::create_directories(fx.path(kData + language));
    if (want("textos"))
        fx.write(kData + language + "textos",
                 textosLines(kUITextLastLine, {{2, "Salir"}, {49, "\xBF" "Desea salir?"}}));
    if (want("chica.bmp"))
        writeBitmap(fx, "chica.bmp", {20, 30}, qRgb(255, 0, 0));
    if (want("parte"))
        writeBitmap(fx, "parte", {16, 8}, qRgb(0, 255, 0));
    if (want("heli.bmp"))
        writeBitmap(fx, "heli.bmp", {12, 12}, qRgb(0, 0, 255));
    if (want("mapa"))
        writeBitmap(fx, "mapa", {281, 196}, qRgb(10, 10, 10));
    if (want("mapac"))
        writeBitmap(fx, "mapac", {281, 220}, qRgb(20, 20, 20));
    if (want("mapam"))
        writeBitmap(fx, "mapam", {281, 220}, qRgb(30, 30, 30));
    if (want("puntos3"))
        fx.write(kData + "puntos3", maskBytes());
    if (want("informa_l"))
        fx.write(kData + language + "informa_l", infoLines());
    if (want("materias_l"))
        fx.write(kData + language + "materias_l", subjectInfoLines());
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    void init()
    {
        // Clears everything stored under these names, the saved language included, so each test
        // starts with no setting.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavrino", "tavrino").clear();
        ClearUITexts();
        RegionX.fill(0);
        for (auto& col : MapMask)
            col.fill(0xEE);
        // -1 tells "never read" apart from the count of an empty file.
        InfoLineCount = -1;
        SubjectInfoLineCount = -1;
        MapBitmap = QImage();
        MenuTileBitmap = QImage();
    }

    void completeStart()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        writeProgram(fx);
        // Other values first, so the checks below prove InitSharedData resets them to 0 and 1.
        MenuChoice = 5;
        RegionUnderMouse = 7;
        InitSharedData(fx.dir());
        QCOMPARE(rec.messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
        QCOMPARE(ProgramDir, fx.dir());
        QCOMPARE(DataDir, fx.dir() + "tavrino25_26/");
        QCOMPARE(LanguageIndex, 0);
        QCOMPARE(LanguageFolder, std::string("cas/"));
        QCOMPARE(WindowWidth, 1330);
        QCOMPARE(WindowHeight, 750);
        QCOMPARE(SmallScreenLimit, 700);
        QCOMPARE(std::string_view(UIText(2)), std::string_view("Salir"));
        // The Latin-1 byte \xBF becomes the two UTF-8 bytes \xC2\xBF.
        QCOMPARE(std::string_view(UIText(49)), std::string_view("\xC2\xBF" "Desea salir?"));
        QCOMPARE(std::string_view(UIText(749)), std::string_view("texto 749"));
        // Entry 0 of the text table holds the path the texts were read from.
        QCOMPARE(std::string(UITextTable[0].view()), fx.dir() + "tavrino25_26/cas/textos");
        // Pictures, by content: "parte" and "mapa" have no extension.
        QCOMPARE(MenuTileBitmap.size(), QSize(16, 8));
        QCOMPARE(QColor(MenuTileBitmap.pixel(3, 3)), QColor(0, 255, 0));
        QCOMPARE(HelpCharacterBitmap.size(), QSize(20, 30));
        QCOMPARE(HelicopterBitmap.size(), QSize(12, 12));
        QCOMPARE(MapBitmap.size(), QSize(281, 196));
        QCOMPARE(SubMapCBitmap.size(), QSize(281, 220));
        QCOMPARE(SubMapMBitmap.size(), QSize(281, 220));
        // No frame picture is written, and none is loaded.
        QVERIFY(FrameBitmap.isNull());
        // Masks and markers.
        QCOMPARE(int(MapMask[10][20]), 3);
        // Zero here, not the 0xEE of init: the whole mask comes from the file, not only the cells
        // maskBytes set.
        QCOMPARE(int(MapMask[10][21]), 0);
        QCOMPARE(int(SubMapCMask[10][1]), 7);
        QCOMPARE(int(SubMapMMask[10][1]), 9);
        QCOMPARE(RegionX[1], 102);
        QCOMPARE(RegionY[19], 174);
        // Information lines.
        QCOMPARE(InfoLineCount, kInfoLines);
        QCOMPARE(SubjectInfoLineCount, 15);
        QVERIFY(InfoLines[1].view().substr(0, 10) == "01 Primera");
        // Window state.
        QCOMPARE(MenuChoice, 0);
        QCOMPARE(RegionUnderMouse, 1);
        QCOMPARE(int(CentreWindows), 1);
        // Releasing the shared data releases the pictures too.
        FreeSharedData();
        QVERIFY(MapBitmap.isNull());
        QVERIFY(MenuTileBitmap.isNull());
        QVERIFY(HelpCharacterBitmap.isNull());
    }

    void textosLinesAreConvertedAndCut()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        writeProgram(fx);
        fx.write(kData + "cas/textos",
                 textosLines(kUITextLastLine, {{188, "abc"}, {2, "canci\xF3n   "}, {3, "  ni\xF1o  "}}));
        InitSharedData(fx.dir());
        QCOMPARE(rec.messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
        QCOMPARE(std::string_view(UIText(188)), std::string_view("ab"));
        // Latin-1 to UTF-8, then cut to 6 bytes without splitting the accented letter.
        QCOMPARE(std::string_view(UIText(2)), std::string_view("canci"));
        // Leading blanks stay, trailing ones go.
        QCOMPARE(std::string_view(UIText(3)), std::string_view("  ni\xC3\xB1o"));
    }

    // A cut file would start with blank captions: every line the windows read must be there.
    void shortTextosIsADataError()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        writeProgram(fx);
        // One line short: the message must name the file and the number of the last line.
        fx.write(kData + "cas/textos", textosLines(kUITextLastLine - 1));
        InitSharedData(fx.dir());
        QCOMPARE(int(StartupFailed), 1);
        QCOMPARE(rec.messages.size(), 1);
        const QString path = QString::fromStdString(fx.dir() + "tavrino25_26/cas/textos");
        const QString last = QString::number(kUITextLastLine);
        QVERIFY2(rec.messages[0].startsWith("Error en el fichero " + path + ", línea " + last + ":"),
                 qPrintable(rec.messages[0]));
    }

    void missingTextos()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        writeProgram(fx, {"textos"});
        InitSharedData(fx.dir());
        const std::string path = fx.dir() + "tavrino25_26/cas/textos";
        // A single message, the missing-file text for textos; startup goes no further.
        QCOMPARE(rec.messages, QStringList{QString::fromStdString(MissingFileMessage(path))});
        QCOMPARE(int(StartupFailed), 1);
        // Nothing after the texts was prepared.
        QCOMPARE(std::string_view(UIText(2)), std::string_view(""));
        QVERIFY(MapBitmap.isNull());
        QVERIFY(MenuTileBitmap.isNull());
        QCOMPARE(RegionX[1], 0);
        QCOMPARE(int(MapMask[10][20]), 0xEE);
        QCOMPARE(InfoLineCount, -1);
    }

    void missingFiles_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("infoLoaded");
        // Both missing files are reported, one message each; a missing puntos3 also keeps the
        // information lines from being read.
        QTest::newRow("mapa and puntos3") << QStringList{"mapa", "puntos3"} << 2 << false;
        QTest::newRow("heli.bmp alone") << QStringList{"heli.bmp"} << 1 << true;
        QTest::newRow("chica.bmp") << QStringList{"chica.bmp"} << 1 << true;
        QTest::newRow("parte") << QStringList{"parte"} << 1 << true;
        QTest::newRow("all three maps") << QStringList{"mapa", "mapac", "mapam"} << 3 << true;
        QTest::newRow("puntos3") << QStringList{"puntos3"} << 1 << false;
        QTest::newRow("informa_l") << QStringList{"informa_l"} << 1 << false;
        // A missing materias_l still leaves the information lines read.
        QTest::newRow("materias_l") << QStringList{"materias_l"} << 1 << true;
    }
    void missingFiles()
    {
        QFETCH(QStringList, missing);
        QFETCH(int, messages);
        QFETCH(bool, infoLoaded);
        test::RecordingDesktop rec;
        test::DataFixture fx;
        std::set<std::string> without;
        for (const QString& m : missing)
            without.insert(m.toStdString());
        writeProgram(fx, without);
        InitSharedData(fx.dir());
        QCOMPARE(int(StartupFailed), 1);
        QCOMPARE(rec.messages.size(), messages);
        for (int i = 0; i < messages; ++i) {
            QVERIFY(rec.messages[i].startsWith("Faltan ficheros ("));
            // Messages come in the order the row lists the missing files.
            QVERIFY2(rec.messages[i].contains(missing[i]), qPrintable(rec.messages[i]));
        }
        // InfoLineCount reaches 89 only when the information lines were read.
        QCOMPARE(InfoLineCount == kInfoLines, infoLoaded);
        // The pictures that are there are loaded all the same.
        if (!without.count("parte"))
            QCOMPARE(MenuTileBitmap.size(), QSize(16, 8));
    }

    void unusableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("picture that is not one") << "mapa" << QByteArray("not a picture");
        // 1000 bytes, far fewer than the kRegionMaskFileSize of a full mask.
        QTest::newRow("short puntos3") << "puntos3" << QByteArray(1000, '\0');
        // A bitmap cut at half still decodes, half black: the whole picture must be there.
        QByteArray bitmap;
        {
            QBuffer buffer(&bitmap);
            buffer.open(QIODevice::WriteOnly);
            QImage img(281, 196, QImage::Format_RGB32);
            img.fill(Qt::gray);
            img.save(&buffer, "BMP");
        }
        QTest::newRow("map cut at half") << "mapa" << bitmap.left(bitmap.size() / 2);
        // 281 * 3 = 843 bytes are cut from the end of the 281 x 196 bitmap.
        QTest::newRow("tile one row short") << "parte" << bitmap.left(bitmap.size() - 281 * 3);
        QByteArray mask = QByteArray::fromStdString(maskBytes());
        // Both low bytes of value 700 set to 1 give 1 + 256 = 257, which a byte-sized mask cell
        // cannot hold.
        mask[4 * 700] = char(1);  // 257 at one pixel
        mask[4 * 700 + 1] = char(1);
        QTest::newRow("puntos3 value beyond a byte") << "puntos3" << mask;
        // Only blank lines: nothing to read.
        QTest::newRow("empty information lines") << "cas/informa_l" << QByteArray("\r\n \r\n");
        // The \x07 control byte is not text.
        QTest::newRow("information lines that are no text")
            << "cas/informa_l" << QByteArray("01 Primera\r\n01 Seg\x07unda\r\n");
        // Cut short: a numbered line, or a section that a window shows, is not there.
        const QByteArray info = QByteArray::fromStdString(infoLines());
        QTest::newRow("information lines cut in the numbered ones")
            << "cas/informa_l" << info.left(info.indexOf("00 L\xEDnea 30"));
        // Cut before section 34: all numbered lines are there, sections 34 onward are not.
        QTest::newRow("information lines cut in the sections")
            << "cas/informa_l" << info.left(info.indexOf("34 Secci"));
        const QByteArray subjects = QByteArray::fromStdString(subjectInfoLines());
        // Half of the 15 subject lines.
        QTest::newRow("subject lines cut") << "cas/materias_l" << subjects.left(subjects.size() / 2);
    }

    // A folder in place of a file is there but cannot be read: it is not reported as missing.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"cas/textos", "mapa", "chica.bmp", "puntos3", "cas/informa_l"})
            QTest::newRow(name) << name;
    }
    void unreadableFiles()
    {
        QFETCH(QString, name);
        test::RecordingDesktop rec;
        test::DataFixture fx;
        // The file is left out and a folder made in its place; writeProgram knows files by the
        // last path part only.
        writeProgram(fx, {name.section('/', -1).toStdString()});
        std::filesystem::create_directories(fx.path(kData + name.toStdString()));
        InitSharedData(fx.dir());
        QCOMPARE(int(StartupFailed), 1);
        // The message names the path and the system's text for a folder (EISDIR), not the
        // missing-file text.
        QCOMPARE(rec.messages,
                 QStringList{QString::fromStdString("Error en el fichero " + fx.dir() + kData +
                                                    name.toStdString() + ": no se puede leer (" +
                                                    std::strerror(EISDIR) + ")")});
    }
    void unusableFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        test::RecordingDesktop rec;
        test::DataFixture fx;
        writeProgram(fx);
        // The bad bytes overwrite the complete file written just before.
        fx.write(kData + name.toStdString(), bytes.toStdString());
        InitSharedData(fx.dir());
        QCOMPARE(int(StartupFailed), 1);
        QCOMPARE(rec.messages.size(), 1);
        // The single message names the full path of the damaged file.
        QVERIFY(rec.messages[0].contains(QString::fromStdString(fx.dir() + kData + name.toStdString())));
    }

    void textosTooLong()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        writeProgram(fx);
        // 1101 lines; the message must name the file and that count.
        fx.write(kData + "cas/textos", textosLines(1101));
        InitSharedData(fx.dir());
        QCOMPARE(int(StartupFailed), 1);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.messages[0].contains("textos"));
        QVERIFY(rec.messages[0].contains("1101"));
    }

    void languageSetting_data()
    {
        QTest::addColumn<int>("saved");  // -1: nothing saved
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("folder");
        QTest::newRow("nothing saved") << -1 << 0 << "cas/";
        QTest::newRow("cas") << 0 << 0 << "cas/";
        QTest::newRow("val") << 1 << 1 << "val/";
        QTest::newRow("gal") << 2 << 2 << "gal/";
        QTest::newRow("eus") << 3 << 3 << "eus/";
    }
    void languageSetting()
    {
        QFETCH(int, saved);
        QFETCH(int, index);
        QFETCH(QString, folder);
        test::RecordingDesktop rec;
        if (saved >= 0)
            QVERIFY(SaveLanguageSetting(saved));
        // 9 is set first so the check proves LoadLanguageSetting writes the index even when
        // nothing is saved.
        LanguageIndex = 9;
        LoadLanguageSetting();
        QCOMPARE(LanguageIndex, index);
        QCOMPARE(QString::fromStdString(LanguageFolder), folder);
        // Saving and loading a valid language reports nothing.
        QVERIFY(rec.messages.isEmpty());
    }

    void unknownSavedLanguageIsCastellano()
    {
        // "xx" is no language index; the loader falls back to 0 and "cas/".
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavrino", "tavrino")
            .setValue("language", "xx");
        LoadLanguageSetting();
        QCOMPARE(LanguageIndex, 0);
        QCOMPARE(LanguageFolder, std::string("cas/"));
    }

    void savedLanguageChoosesTheTexts()
    {
        test::RecordingDesktop rec;
        test::DataFixture fx;
        // The language files exist only under "eus/", so the start succeeds only if the saved
        // index 3 picks that folder.
        writeProgram(fx, {}, "eus/");
        fx.write(kData + "eus/textos", textosLines(kUITextLastLine, {{2, "Irten"}}));
        QVERIFY(SaveLanguageSetting(3));
        InitSharedData(fx.dir());
        QCOMPARE(rec.messages, QStringList());
        QCOMPARE(std::string_view(UIText(2)), std::string_view("Irten"));
        QCOMPARE(InfoLineCount, kInfoLines);
    }

    // Uses the sample data folder as built beside the program.
    void sampleDataFolderStarts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("cas") << 0;
        QTest::newRow("val") << 1;
        QTest::newRow("gal") << 2;
        QTest::newRow("eus") << 3;
    }
    void sampleDataFolderStarts()
    {
        QFETCH(int, language);
        // TAVRINO_BIN_DIR must name the built program folder that holds tavrino25_26.
        const std::string bin = qEnvironmentVariable("TAVRINO_BIN_DIR").toStdString();
        QVERIFY(std::filesystem::is_directory(bin + "/tavrino25_26"));
        test::RecordingDesktop rec;
        QVERIFY(SaveLanguageSetting(language));
        InitSharedData(bin);
        QCOMPARE(rec.messages, QStringList());
        QCOMPARE(int(StartupFailed), 0);
        QCOMPARE(LanguageIndex, language);
        QVERIFY(!std::string_view(UIText(49)).empty());
        QVERIFY(!std::string_view(UIText(141)).empty());
        QCOMPARE(MapBitmap.size(), QSize(281, 196));
        QCOMPARE(SubMapCBitmap.size(), QSize(281, 220));
        QCOMPARE(SubMapMBitmap.size(), QSize(281, 220));
        QVERIFY(!MenuTileBitmap.isNull());
        QVERIFY(!HelpCharacterBitmap.isNull());
        QVERIFY(!HelicopterBitmap.isNull());
        QVERIFY(InfoLineCount > 0);
        QVERIFY(SubjectInfoLineCount > 0);
        // Each region's marker lies on that region of the map.
        for (int r = 1; r <= 19; ++r)
            QCOMPARE(int(MapMask[RegionX[r]][RegionY[r]]), r);
    }

    void languageThatCannotBeStored()
    {
        test::RecordingDesktop rec;
        QTemporaryDir dir;
        // A settings folder below a plain file cannot be created.
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The settings path runs below a plain file, where no folder can be created, so storing
        // fails.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("file/sub"));
        const bool stored = SaveLanguageSetting(2);
        // The path is restored before the checks, so a failing check does not leave later tests on
        // the broken path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QVERIFY(!stored);
        // The failure is reported to the user exactly once.
        QCOMPARE(rec.messages.size(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
