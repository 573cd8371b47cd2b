// The texts of the degrees window read on demand, without a window: the arts lists with the
// titles, specialities and places they hold, the masters text and the degree descriptions.
#include "textfixture.h"
#include "widgethelpers.h"

#include "shared/data/arts.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreetexts.h"
#include "shared/data/lists.h"

#include <QtTest>

using namespace tavrino;
using test::qlines;
using test::rtrimmed;

// Each test builds a new TextFixture. Its files map holds the texts, which are written to disk
// only when a test reads them.
class TestDegreeTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TextFixture> data;

    // An arts list of the fixture as the window reads it.
    ArtsLines artsFile(const char* name)
    {
        // Writes the fixture's text for the list, then reads it back at WideListWidth the way the
        // window does. A failed read is only logged, so the test then fails on the content
        // comparisons instead.
        const std::string file = std::string("cas/") + name;
        data->fx.write(file, data->files[file]);
        ArtsLines lines;
        std::string message;
        if (!ReadArtsList(data->fx.path(file), WideListWidth, lines, message))
            qWarning("%s", message.c_str());
        return lines;
    }

private slots:
    // The region list is loaded into RegionNames before any arts list is read, so region numbers
    // in the lists come out as names such as "Andalucía" and "Madrid".
    void init()
    {
        data = std::make_unique<test::TextFixture>();
        std::filesystem::create_directories(data->fx.path("cas"));
        data->fx.write("comunida", data->files["comunida"]);
        LoadListFile(data->fx.path("comunida"), RegionNames, RegionCount, ShortListWidth);
    }

    // ---- Arts lists ----

    void artsListIsPaddedToItsWidth()
    {
        // The music list has nine lines, each padded with blanks to 90 characters.
        const ArtsLines music = artsFile("musica");
        QCOMPARE(int(music.size()), 9);
        QCOMPARE(QString::fromStdString(music[5]), QString("01Andalucía").leftJustified(90));
    }

    void missingArtsList()
    {
        // The vector starts non-empty to show that a failed read clears it; the message must name
        // the file.
        ArtsLines lines{"old"};
        std::string message;
        QVERIFY(!ReadArtsList(data->fx.path("cas/danza"), WideListWidth, lines, message));
        QVERIFY(lines.empty());
        QVERIFY(QString::fromStdString(message).contains("danza"));
    }

    void artsSections()
    {
        // The title and the specialities are picked from the music list by their markers.
        const ArtsLines music = artsFile("musica");
        QCOMPARE(qlines(ArtsTitleLines(music)), (QStringList{"MUSICA"}));
        QCOMPARE(qlines(ArtsSpecialityLines(music)), (QStringList{"Piano", "Canto"}));
        // Without markers: every line is a title, there are no specialities or places.
        ArtsLines bare{padToWidth("Uno", 90), padToWidth("Dos", 90)};
        QCOMPARE(qlines(ArtsTitleLines(bare)), (QStringList{"Uno", "Dos"}));
        QVERIFY(ArtsSpecialityLines(bare).empty());
        QVERIFY(MusicPlaceLines(bare).empty());
        QVERIFY(PlasticCentres(bare).empty());
    }

    // Each region gets a "- " heading, followed by the centre indented two blanks and then its web
    // address.
    void musicPlaces()
    {
        // A line with both a region number and an address gives the heading and the centre.
        QCOMPARE(qlines(MusicPlaceLines(artsFile("musica"))),
                 (QStringList{"- Andalucía", "  Cons. de Sevilla", "http://www.sevilla.es",
                              "- Madrid", "  Madrid  Cons. de Madrid", "http://www.madrid.es"}));
    }

    // rtrimmed drops trailing blanks, so only the visible text is compared. The centre name is
    // padded to 25 characters before its field, specialities are indented three blanks, and a
    // blank line separates the two centres; the second centre has no web line.
    void dramaPlaces()
    {
        // Digit 9 names no speciality; the digits end at the first blank.
        QCOMPARE(rtrimmed(qlines(DramaPlaceLines(artsFile("dramatico")))),
                 (QStringList{QString("-ESAD Uno").leftJustified(25) + "Arte Dramático",
                              "   Interpretación", "   Dirección", "Tel. 555000001",
                              "http://www.uno.es", "",
                              QString("-ESAD Dos").leftJustified(25) + "Arte Dramático",
                              "   Escenografía", "Tel. 555000002"}));
    }

    void plasticCentres()
    {
        // The artesplas list yields four centres. The third has no speciality, and the fourth
        // keeps only 1 because 99 is dropped.
        const std::vector<PlasticCentre> c = PlasticCentres(artsFile("artesplas"));
        QCOMPARE(int(c.size()), 4);
        QCOMPARE(QString::fromStdString(c[0].name), QString("Escuela Uno"));
        QCOMPARE(c[0].specialities, (std::vector<int>{0, 1}));
        QVERIFY(c[2].specialities.empty());
        QCOMPARE(c[3].specialities, (std::vector<int>{1}));  // 99 is no speciality
        QCOMPARE(QString::fromStdString(c[3].address), QString());  // the last line is not read
    }

    // Region 1 holds Uno, Tres and Cuatro, each as a "-  name  -  Tel." line, then its "<  "
    // speciality lines, an address line indented five blanks and a blank line. Cuatro's address
    // line is only the indent. Region 2 must give nothing.
    void plasticRegionView()
    {
        // A centre without a valid speciality still shows its name, telephone and address.
        QCOMPARE(qlines(PlasticRegionLines(artsFile("artesplas"), 1)),
                 (QStringList{"-  Escuela Uno  -  Tel. 555000001", "<  Diseño gráfico",
                              "<  Ilustración", "     Dirección Uno", "",
                              "-  Escuela Tres  -  Tel. 555000003", "     Dirección Tres", "",
                              "-  Escuela Cuatro  -  Tel. 555000004", "<  Ilustración", "     ",
                              ""}));
        QVERIFY(PlasticRegionLines(artsFile("artesplas"), 2).empty());
    }

    // Speciality 1 lists the centres whose speciality list holds 1 (Uno, Dos and Cuatro, but not
    // Tres), each under a region heading. The heading repeats when the region changes back to
    // Andalucía. Speciality 5 gives nothing.
    void plasticSpecialityView()
    {
        const ArtsLines list = artsFile("artesplas");
        QCOMPARE(qlines(PlasticSpecialityCentreLines(list, 1)),
                 (QStringList{"- Andalucía", "   Escuela Uno  -  Tel. 555000001",
                              "     Dirección Uno", "", "- Madrid",
                              "   Escuela Dos  -  Tel. 555000002", "     Dirección Dos", "",
                              "- Andalucía", "   Escuela Cuatro  -  Tel. 555000004", "     ",
                              ""}));
        QVERIFY(PlasticSpecialityCentreLines(list, 5).empty());
    }

    // The print form opens a heading for every run of one region in file order, so Andalucía
    // appears twice. Centres are indented two blanks, and the print form has no blank lines.
    void plasticPrintListsEveryRegionRun()
    {
        const QStringList lines = qlines(PlasticPrintLines(artsFile("artesplas")));
        QCOMPARE(lines.filter(QRegularExpression("^- ")),
                 (QStringList{"- Andalucía", "- Madrid", "- Andalucía"}));
        QCOMPARE(lines.mid(0, 5), (QStringList{"- Andalucía", "  Escuela Uno  -  Tel. 555000001",
                                               "<  Diseño gráfico", "<  Ilustración",
                                               "     Dirección Uno"}));
        QVERIFY(!lines.contains(""));
    }

    // ---- Masters ----

    void mastersTextIsConverted()
    {
        // The masters text reads into five lines, including one empty line, and leaves the message
        // empty.
        data->fx.write("cas/master.txt", data->files["cas/master.txt"]);
        std::vector<std::string> lines;
        std::string message;
        QVERIFY(ReadMastersText(data->fx.path("cas/master.txt"), lines, message));
        QCOMPARE(qlines(lines), (QStringList{"-MÁSTERES", "Texto uno", "", "-Acceso", "Texto dos"}));
        QVERIFY(message.empty());
    }

    void unusableMastersText()
    {
        // A file of blanks and empty lines counts as unusable: the call returns false, the stale
        // vector is cleared and the message names the file.
        data->fx.write("cas/master.txt", "   \r\n\r\n");
        std::vector<std::string> lines{"old"};
        std::string message;
        QVERIFY(!ReadMastersText(data->fx.path("cas/master.txt"), lines, message));
        QVERIFY(lines.empty());
        QVERIFY(QString::fromStdString(message).contains("master.txt"));
    }

    // ---- Degree descriptions ----

    void descriptionBlocks()
    {
        // For code 7 the marker line sits inside "x <<  7 y". Of the lines after it, "oculta" and
        // "<< skipped" are left out and "uno" and "dos" are kept up to the next marker. Code 17
        // gives nothing, because after its marker only "hidden" follows. Code 99 has no block and
        // gives 101 lines of two blanks.
        const std::vector<std::string> file{"x <<  7 y", "oculta", "<< skipped", "uno",
                                            "dos",       "<< 17",  "hidden"};
        QCOMPARE(qlines(DescriptionLines(file, 7)), QStringList({"uno", "dos"}));
        QCOMPARE(qlines(DescriptionLines(file, 17)), QStringList());
        QCOMPARE(DescriptionLines(file, 99), std::vector<std::string>(101, "  "));
    }

    // cas/grados.txt is preferred, and the data folder's grados.txt is used only when the language
    // file is absent. An empty column text means the file is not written.
    void degreeDescription_data()
    {
        QTest::addColumn<QString>("languageFile");  // "": missing
        QTest::addColumn<QString>("dataFile");      // "": missing
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");       // a part of it; "": none
        const QString own = "<<  7\r\noculta\r\nPropia\r\n<<  8\r\n";
        const QString shared = "<<  7\r\noculta\r\nComún\r\n";
        QTest::newRow("the language's own") << own << shared << 7 << QStringList{"Propia"} << "";
        QTest::newRow("the data folder's") << "" << shared << 7 << QStringList{"Común"} << "";
        QTest::newRow("neither") << "" << "" << 7 << QStringList{} << "cas/grados.txt";
        // The language file is present but has no block for 9, and the shared file is not
        // consulted; the message names the code.
        QTest::newRow("no block for the code") << own << shared << 9 << QStringList{}
                                               << "código 9";
        QTest::newRow("the data folder's has none") << "" << shared << 8 << QStringList{}
                                                    << "código 8";
        // A language file that is there but holds no text is not replaced by the other.
        QTest::newRow("unusable language file") << "  \r\n" << shared << 7 << QStringList{}
                                                << "cas/grados.txt";
    }
    void degreeDescription()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, dataFile);
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // A file is written only when its column is non-empty, so an empty text leaves that file
        // absent.
        if (!languageFile.isEmpty())
            data->fx.write("cas/grados.txt", languageFile.toLatin1().toStdString());
        if (!dataFile.isEmpty())
            data->fx.write("grados.txt", dataFile.toLatin1().toStdString());
        // Starting with "old" shows that the vector is replaced on every outcome, failures
        // included.
        std::vector<std::string> read{"old"};
        std::string said;
        const bool ok = ReadDegreeDescription(data->fx.path("cas/grados.txt"),
                                              data->fx.path("grados.txt"), code, read, said);
        // Success must coincide exactly with no expected message; on failure the message must
        // contain the expected part.
        QCOMPARE(ok, message.isEmpty());
        QCOMPARE(qlines(read), lines);
        if (message.isEmpty())
            QVERIFY(said.empty());
        else
            QVERIFY2(QString::fromStdString(said).contains(message), said.c_str());
    }
};

QTEST_GUILESS_MAIN(TestDegreeTexts)
#include "test_degreetexts.moc"
