// The certificate tables and the fields of a detail line, what the titles catalogue makes of
// them, and the sub-map keys of the centre lists.
#include "datatest.h"

#include "shared/data/catalogue.h"
#include "shared/data/certificates.h"
#include "shared/data/programsettings.h"
#include "shared/data/submapkeys.h"
#include "shared/data/tables.h"

#include <QtTest>

using namespace tavrino;

namespace {

// Converts the library's std::string lines into a QStringList, so results can be compared against
// the QStringList columns of the data rows.
QStringList qlines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines)
        out << QString::fromStdString(l);
    return out;
}

// Tables are 1-based: lines go to slots 1..n, slot 0 is never written, and count ends equal to the
// number of lines.
template <class Table>
void fill(Table& table, std::int32_t& count, const std::vector<std::string>& lines)
{
    count = 0;
    for (const std::string& l : lines)
        table[std::size_t(++count)] = l;
}

// Nine groups ("AL": families A and L) and nine requirements ("1".."9", "2" twice), then
// certificates and their details.
void installCertificates(const std::vector<std::string>& certificates,
                         const std::vector<std::string>& details)
{
    // The two coded groups carry their codes in the first 8 characters ("AL      ", "B       "),
    // and the other seven start with blanks. BuildCertificateTables moves these nine leading lines
    // out of each table, so the passed certificates and details end up numbered from 1.
    std::vector<std::string> c{"AL      Grupo uno", "B       Grupo dos"};
    for (int g = 3; g <= 9; ++g)
        c.push_back("        Grupo " + std::to_string(g));
    std::vector<std::string> d{"1Sin requisitos", "2Título de ESO", "2Prueba de acceso"};
    for (int r = 4; r <= 9; ++r)
        d.push_back(std::to_string(r) + "Requisito " + std::to_string(r));
    c.insert(c.end(), certificates.begin(), certificates.end());
    d.insert(d.end(), details.begin(), details.end());
    fill(Certificates, CertificateCount, c);
    fill(CertificateDetails, CertificateDetailCount, d);
}

// A centre line of list 2 or 4: first character, the centre up to character 44 (an accented
// town: characters, not bytes, count), key at character 45, the second column after it.
std::string centreLine(char first, char key)
{
    // "Mérida IES Uno" is 14 characters but 15 bytes. With the first character and 29 blanks, the
    // centre ends at character 44 (byte 45), and the key sits at character 45 (byte 46).
    return std::string(1, first) + "Mérida IES Uno" + std::string(29, ' ') + key + "  Público";
}

}  // namespace

class TestVocationalData : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. Messages name files under DataDir plus LanguageFolder, which is why
    // faultyListsAreReported expects paths starting "/datos/cas/".
    void init()
    {
        DataDir = "/datos/";
        LanguageFolder = "cas/";
        TitleListWidth = 60;
        WideListWidth = 90;
    }

    // ---- Certificate tables ----

    void tablesMoveTheGroupsAndRequirementsOut()
    {
        // messages.list gathers what the build reports, and an empty list means the tables were
        // accepted.
        test::DataMessages messages;
        installCertificates({"A-Familia A", "ACertificado uno", "L-Familia L"},
                            {"   000", "12 450 Nivel 2. Uno", "   000"});
        BuildCertificateTables();
        QVERIFY2(messages.list.isEmpty(), qPrintable(messages.list.join('\n')));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        // Requirement 3 is the second line coded "2". Group codes keep their 8-character padding,
        // while group names lose it.
        QCOMPARE(CertificateRequirements[1], std::string("1Sin requisitos"));
        QCOMPARE(CertificateRequirements[3], std::string("2Prueba de acceso"));
        QCOMPARE(CertificateGroupCodes[1], std::string("AL      "));
        QCOMPARE(CertificateGroupNames[2], std::string("Grupo dos"));
        QCOMPARE(CertificateCount, 3);
        QCOMPARE(CertificateDetailCount, 3);
        // The certificate text drops its leading family code. Numbers outside 1..count, such as 0
        // or 4 here, give empty strings.
        QCOMPARE(CertificateText(2), std::string("Certificado uno"));
        QCOMPARE(CertificateText(4), std::string());
        QCOMPARE(CertificateDetail(2), std::string("12 450 Nivel 2. Uno"));
        QCOMPARE(CertificateDetail(0), std::string());
        QCOMPARE(CertificateDetail(4), std::string());
    }

    void familiesOfAGroupAndCertificatesOfAFamily()
    {
        test::DataMessages messages;
        installCertificates({"L-Familia L", "LCertificado L", "A-Familia A", "ACertificado A1",
                             "BCertificado B", "ACertificado A2", "B-Familia B", ""},
                            std::vector<std::string>(8, "1  100 x"));
        BuildCertificateTables();
        // In the order of the list, whatever the order of the group's codes.
        QCOMPARE(CertificateFamilyHeadings(CertificateGroupCodes[1]), std::vector<int>({1, 3}));
        QCOMPARE(CertificateFamilyHeadings(CertificateGroupCodes[2]), std::vector<int>({7}));
        QCOMPARE(CertificateFamilyHeadings("        "), std::vector<int>());
        // A code named twice lists its heading twice, as the group list shows it.
        QCOMPARE(CertificateFamilyHeadings("LL"), std::vector<int>({1, 1}));
        QCOMPARE(CertificatesOfFamily(CertificateFamilyCode(3)), std::vector<int>({4, 6}));
        QCOMPARE(CertificatesOfFamily('B'), std::vector<int>({5}));
        QCOMPARE(CertificatesOfFamily('Z'), std::vector<int>());
        // Family codes outside 1..8 read as a blank.
        QCOMPARE(CertificateFamilyCode(0), ' ');
        QCOMPARE(CertificateFamilyCode(9), ' ');
        // An empty line belongs to the blank code and is no heading.
        QCOMPARE(CertificatesOfFamily(' '), std::vector<int>({8}));
    }

    void faultyListsAreReported_data()
    {
        QTest::addColumn<int>("certificates");
        QTest::addColumn<int>("details");
        QTest::addColumn<QString>("message");
        QTest::newRow("groups cut short") << 5 << 9
                                          << "/datos/cas/certifica, línea 6: faltan los grupos";
        QTest::newRow("requirements cut short")
            << 9 << 2 << "/datos/cas/certificah, línea 3: faltan los requisitos";
        QTest::newRow("a detail line missing")
            << 12 << 11 << "/datos/cas/certificah, línea 12: faltan líneas";
    }
    void faultyListsAreReported()
    {
        QFETCH(int, certificates);
        QFETCH(int, details);
        QFETCH(QString, message);
        test::DataMessages messages;
        installCertificates({"A-Familia A", "A Uno", "A Dos"}, {"   000", "1  100 a", "1  100 b"});
        // Overriding the counts after installing makes the build see only that many lines,
        // whatever was filled.
        CertificateCount = certificates;
        CertificateDetailCount = details;
        BuildCertificateTables();
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(messages.list.size(), 1);
        QVERIFY2(messages.list[0].contains(message), qPrintable(messages.list[0]));
        // Whatever was not there is not made up: nothing is read past the lists.
        QCOMPARE(CertificateCount, std::max(0, certificates - 9));
        QCOMPARE(CertificateDetailCount, std::max(0, details - 9));
    }

    // The first three characters of a detail are requirement codes. Each code lists every
    // requirement line starting with that digit, in list order, so "21 " gives both "2" lines and
    // then the "1" line. Blank codes and a code with no lines give nothing, and a one-character
    // line still reads its single code.
    void requirementTexts_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one code") << "1  120 Nivel 1." << QStringList{"Sin requisitos"};
        QTest::newRow("a code of two requirements, in order")
            << "21 120 Nivel 2."
            << QStringList{"Título de ESO", "Prueba de acceso", "Sin requisitos"};
        QTest::newRow("blank codes") << "   120 Nivel 1." << QStringList{};
        QTest::newRow("a code of none") << "Z  120" << QStringList{};
        QTest::newRow("line shorter than the codes") << "1" << QStringList{"Sin requisitos"};
    }
    void requirementTexts()
    {
        QFETCH(QString, detail);
        QFETCH(QStringList, texts);
        test::DataMessages messages;
        installCertificates({}, {});
        BuildCertificateTables();
        QCOMPARE(qlines(CertificateRequirementTexts(detail.toStdString())), texts);
        // The catalogue line is the same texts, each followed by three blanks, and it is empty
        // when there are none.
        QCOMPARE(QString::fromStdString(CatalogueRequirementLine(detail.toStdString())),
                 texts.isEmpty() ? QString() : texts.join("   ") + "   ");
    }

    // In "12 450 Nivel 2. Técnico" the hours are characters 4 to 6 and the description starts at
    // character 8. The description is cut to the given width, so 10 gives "Nivel 2. T". A negative
    // width, or a line too short to hold hours, gives an empty string.
    void hoursAndDescription()
    {
        const std::string detail = "12 450 Nivel 2. Técnico";
        QCOMPARE(CertificateHours(detail), std::string("450"));
        QCOMPARE(CertificateDescription(detail, 90), std::string("Nivel 2. Técnico"));
        QCOMPARE(CertificateDescription(detail, 10), std::string("Nivel 2. T"));
        QCOMPARE(CertificateDescription(detail, -1), std::string());
        QCOMPARE(CertificateHours("1"), std::string());
    }

    // ---- Catalogue ----

    void familyCodeNumbers_data()
    {
        // Digits 1 to 9 keep their value and 'A' to 'Q' continue from 10 to 26. Every other code
        // in the rows ('0', 'R', blank, lowercase) gives 0.
        QTest::addColumn<char>("code");
        QTest::addColumn<int>("number");
        QTest::newRow("1") << '1' << 1;
        QTest::newRow("9") << '9' << 9;
        QTest::newRow("A") << 'A' << 10;
        QTest::newRow("Q") << 'Q' << 26;
        QTest::newRow("R") << 'R' << 0;
        QTest::newRow("0") << '0' << 0;
        QTest::newRow("blank") << ' ' << 0;
        QTest::newRow("lower") << 'a' << 0;
    }
    void familyCodeNumbers()
    {
        QFETCH(char, code);
        QFETCH(int, number);
        QCOMPARE(FamilyCodeNumber(code), number);
    }

    // A description of more than 30 characters breaks after a blank at character 31, and the blank
    // stays on the first line. When no blank follows character 30, the text stays whole.
    // Characters count, not bytes: 29 é take 58 bytes, yet the blank after "x" is still character
    // 31.
    void descriptionSplit_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("short") << "Nivel 1. Corta" << QStringList({"Nivel 1. Corta"});
        QTest::newRow("exactly 30") << QString(30, 'a') << QStringList({QString(30, 'a')});
        QTest::newRow("no blank after 30") << "uno " + QString(40, 'b')
                                           << QStringList({"uno " + QString(40, 'b')});
        QTest::newRow("blank at 31") << QString(30, 'a') + " resto"
                                     << QStringList({QString(30, 'a') + " ", "resto"});
        QTest::newRow("blank only before 30") << "a b" + QString(40, 'c')
                                              << QStringList({"a b" + QString(40, 'c')});
        QTest::newRow("accents count as one") << QString(29, u'é') + "x y"
                                              << QStringList({QString(29, u'é') + "x ", "y"});
    }
    void descriptionSplit()
    {
        QFETCH(QString, description);
        QFETCH(QStringList, lines);
        QCOMPARE(qlines(SplitCatalogueDescription(description.toStdString())), lines);
    }

    // ---- Sub-map keys ----

    void subMapKeysTieTheCentreLinesToTheAreas()
    {
        // List 4 feeds SubMapCKeys and list 2 feeds SubMapMKeys. The line '5' with key 'L' gives
        // "5L", and the line '1' with key 'X' gives no key.
        CentreLists[4][1] = centreLine('1', 'X');
        CentreLists[4][2] = centreLine('A', 'I');
        CentreLists[4][3] = centreLine('5', 'L');
        CentreLists[4][4] = centreLine('6', 'E');
        CentreCount4 = 4;
        CentreLists[2][1] = centreLine('1', 'X');
        CentreLists[2][2] = centreLine('8', 'A');
        CentreLists[2][3] = centreLine('H', 'H');
        CentreLists[2][4] = centreLine('D', 'Z');
        CentreCount2 = 4;
        BuildSubMapKeys();
        const QStringList keysC = {"", "5I", "5L", "6E"};
        const QStringList keysM = {"", "8A", "8H", ""};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(QString::fromStdString(SubMapCKeys[std::size_t(i)].str()), keysC[i - 1]);
            QCOMPARE(QString::fromStdString(SubMapMKeys[std::size_t(i)].str()), keysM[i - 1]);
        }
        // "A" lines become "5", "H" lines "8"; a keyed line loses its key character.
        QCOMPARE(CentreLists[4][2].str(), "5" + centreLine(' ', ' ').substr(1));
        QCOMPARE(CentreLists[4][1].str(), centreLine('1', 'X'));
        QCOMPARE(CentreLists[2][3].str(), "8" + centreLine(' ', ' ').substr(1));
        // From the first "D" line on nothing is keyed or blanked.
        QCOMPARE(CentreLists[2][4].str(), centreLine('D', 'Z'));
    }

    // With lines starting only with 9 and 1, keys left from an earlier build ("5X", "8Y") are
    // cleared, and every line keeps its key character.
    void listsWithoutTheirMarkersGetNoKeys()
    {
        for (int list : {2, 4}) {
            CentreLists[std::size_t(list)][1] = centreLine('9', 'X');
            CentreLists[std::size_t(list)][2] = centreLine('1', 'Y');
            // centreCount(list) is assigned through, so one loop sets the counts of both lists.
            centreCount(list) = 2;
        }
        SubMapCKeys[1] = "5X";
        SubMapMKeys[2] = "8Y";
        BuildSubMapKeys();
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(SubMapCKeys[std::size_t(i)].empty());
            QVERIFY(SubMapMKeys[std::size_t(i)].empty());
            QCOMPARE(CentreLists[4][std::size_t(i)].str(),
                     centreLine(i == 1 ? '9' : '1', i == 1 ? 'X' : 'Y'));
        }
    }

    void madridKeyColumnIsBlankedBetweenItsMarkers()
    {
        ListTable list;
        list[1] = centreLine('8', 'A');
        list[2] = centreLine('8', 'B');
        list[3] = centreLine('D', 'C');
        // Lines starting with 8 before the first "D" line lose their key column. The "D" line
        // itself keeps 'C'.
        BlankMadridKeyColumn(list, 3);
        QCOMPARE(list[1].str(), "8" + centreLine(' ', ' ').substr(1));
        QCOMPARE(list[2].str(), "8" + centreLine(' ', ' ').substr(1));
        QCOMPARE(list[3].str(), centreLine('D', 'C'));
        // The "D" line first: the list stays as it was.
        list[1] = centreLine('D', 'A');
        list[2] = centreLine('8', 'B');
        BlankMadridKeyColumn(list, 2);
        QCOMPARE(list[2].str(), centreLine('8', 'B'));
    }
};

QTEST_GUILESS_MAIN(TestVocationalData)
#include "test_vocationaldata.moc"
