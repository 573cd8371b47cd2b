// The shipped certificates ("certifica", "certificah") and basic titles ("fpba"), loaded
// through the real loaders in every language folder and checked against "familias".
#include "fixture.h"

#include "shared/data/catalogue.h"
#include "shared/data/certificates.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"

#include <QtTest>

#include <set>

using namespace tavrino;

namespace {

// The sample data folder with a trailing slash, so that a language folder such as "cas/" and a
// file name can be appended to it directly.
std::string folder() { return test::sampleDataDir().string() + "/"; }

// Strips blanks only, at both ends; an empty or all-blank string gives an empty result. For "  ab
// ", b is 2 and the last non-blank is at 3, so substr(2, 2) gives "ab".
std::string trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

// The raw lines of a language file, converted.
std::vector<std::string> converted(const std::string& language, const char* name)
{
    std::vector<std::string> lines;
    readDataLines(folder() + language + name, lines);
    // Each raw line is passed through Latin1ToUtf8, so it compares with the text the loaders keep.
    for (auto& l : lines)
        l = Latin1ToUtf8(l);
    return lines;
}

}  // namespace

// Every message the program reports during a test is collected in messages, and the tests require
// it to stay empty after loading.
class TestVocData : public QObject {
    Q_OBJECT

    QStringList messages;

private slots:
    // Runs before each test. It empties the collected messages, routes the program's messages into
    // them, clears StartupFailed and points DataDir at the sample folder.
    void init()
    {
        messages.clear();
        SetMessageHandler([this](const std::string& m) { messages << QString::fromStdString(m); });
        StartupFailed = 0;
        DataDir = folder();
    }
    // An empty handler after each test, so no message reaches the lambda that captured this
    // object.
    void cleanup() { SetMessageHandler({}); }

    void certificates_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language folder; the trailing slash lets the row name serve as the path
        // prefix.
        for (const char* l : {"cas/", "val/", "gal/", "eus/"})
            QTest::newRow(l) << l;
    }
    void certificates()
    {
        QFETCH(QString, language);
        const std::string lang = language.toStdString();
        QVERIFY(LoadListFile(folder() + lang + "certifica", Certificates, CertificateCount,
                             TitleListWidth));
        QVERIFY(LoadCertificateDetails(folder() + lang + "certificah", CertificateDetails,
                                       CertificateDetailCount));
        const std::vector<std::string> raw = converted(lang, "certifica");
        // The group names, codes and requirements checked below are read only after this call. Any
        // message that it or the loaders emitted fails the next check.
        BuildCertificateTables();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(CertificateCount, CertificateDetailCount);
        // The nine group lines come before the certificates in the raw file, which is why
        // certificate i sits at raw[i + 8]. The whole file must fit in 255 lines.
        QVERIFY(CertificateCount + 9 <= 255);

        // Families 1..26 of "familias": their codes and names.
        const std::vector<std::string> families = converted(lang, "familias");
        QVERIFY(families.size() >= 26);
        // Each code letter of groups 1 to 9 may appear only once, since a failed set insert means
        // a family is in two groups. Together they must make 26 distinct families.
        std::set<char> grouped;
        for (int g = 1; g <= 9; ++g) {
            QVERIFY(!trimmed(CertificateGroupNames[std::size_t(g)]).empty());
            for (char c : CertificateGroupCodes[std::size_t(g)])
                if (c != ' ')
                    QVERIFY2(grouped.insert(c).second, "a family in two groups");
        }
        QCOMPARE(int(grouped.size()), 26);
        for (int k = 1; k <= 9; ++k) {
            const std::string& r = CertificateRequirements[std::size_t(k)];
            QVERIFY(r.size() > 1 && r[0] != ' ');
            QVERIFY2(utf8Length(r) <= 29, r.c_str());  // the code and 28 characters
        }

        // The walk tracks the current family's ordinal, how many certificates it has so far, and
        // its code letter. A line is a heading when its second character is '-'.
        int family = 0;
        int perFamily = 0;
        char code = 0;
        for (int i = 1; i <= CertificateCount; ++i) {
            const std::string line(Certificates[std::size_t(i)].view());
            // Nothing of a name is lost to the list's width.
            QCOMPARE(trimmed(line), trimmed(raw[std::size_t(i + 8)]));
            // The family-th heading must carry the code and name of families[family - 1], and
            // FamilyCodeNumber must map that code back to the same ordinal; the third heading, for
            // example, is checked against families[2].
            if (line[1] == '-') {
                ++family;
                perFamily = 0;
                code = line[0];
                QVERIFY(family <= 26);
                QCOMPARE(code, families[std::size_t(family - 1)][0]);
                QCOMPARE(trimmed(line.substr(2)), trimmed(families[std::size_t(family - 1)].substr(1)));
                QCOMPARE(FamilyCodeNumber(code), family);
                continue;
            }
            QCOMPARE(line[0], code);  // under its own family's heading
            QVERIFY(++perFamily <= 15);  // a printed family holds at most 15
            // The first three characters of the detail are its codes, and the first of them is the
            // level's requirement code checked against the description below.
            const std::string detail = CertificateDetail(i);
            const std::string codes = detail.substr(0, 3);
            QVERIFY2(trimmed(codes).size() >= 1, line.c_str());
            QVERIFY(!CertificateRequirementTexts(detail).empty());
            std::int32_t hours = 0;
            // The hours field must parse as an integer greater than zero.
            QVERIFY2(parseInteger(CertificateHours(detail), hours) && hours > 0, detail.c_str());
            // The description, cut at WideListWidth and trimmed, must still fit in TitleListWidth
            // UTF-8 characters.
            const std::string description = trimmed(CertificateDescription(detail, WideListWidth));
            QVERIFY(!description.empty());
            QVERIFY2(utf8Length(description) <= std::size_t(TitleListWidth), description.c_str());
            // "Nivel n.", "Nivell n.", "Maila n.": the level word of the language, then the
            // level's requirement code
            const std::size_t blank = description.find(' ');
            // For "Nivel 2." the blank is at 5, description[6] is '2' and must equal codes[0], and
            // description[7] must be '.'.
            QVERIFY2(blank != std::string::npos && blank + 2 < description.size(), description.c_str());
            QCOMPARE(description[blank + 1], codes[0]);
            QCOMPARE(description[blank + 2], '.');
        }
        QCOMPARE(family, 26);
    }

    // Basic titles are checked in the same four language folders.
    void basicTitles_data() { certificates_data(); }
    void basicTitles()
    {
        QFETCH(QString, language);
        const std::string lang = language.toStdString();
        QVERIFY(LoadListFile(folder() + lang + "fpba", BasicTitles, BasicTitleCount, TitleListWidth));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(BasicTitleCount <= 255);
        const std::vector<std::string> raw = converted(lang, "fpba");
        const std::vector<std::string> families = converted(lang, "familias");
        std::vector<int> headings;
        for (int i = 1; i <= BasicTitleCount; ++i) {
            const std::string line(BasicTitles[std::size_t(i)].view());
            // This list has no group lines, so loaded title i is raw line i - 1.
            QCOMPARE(trimmed(line), trimmed(raw[std::size_t(i - 1)]));
            // Here a heading mark stands in the first column; the f-th heading's name must match
            // families[f - 1] after its code character.
            if (line[0] == '-') {
                headings.push_back(i);
                const std::size_t f = headings.size();
                QVERIFY(f <= 26);
                QCOMPARE(trimmed(line.substr(1)), trimmed(families[f - 1].substr(1)));
            }
        }
        QCOMPARE(int(headings.size()), 26);
        QCOMPARE(headings[0], 1);
        QCOMPARE(BasicTitleCount - headings[25], 1);  // the last family is one title
    }

    void languagesAreLineAligned()
    {
        const auto cas = converted("cas/", "certifica");
        const auto casDetails = converted("cas/", "certificah");
        const auto casBasic = converted("cas/", "fpba");
        for (const char* l : {"val/", "gal/", "eus/"}) {
            const auto other = converted(l, "certifica");
            const auto details = converted(l, "certificah");
            const auto basic = converted(l, "fpba");
            QCOMPARE(other.size(), cas.size());
            QCOMPARE(details.size(), casDetails.size());
            QCOMPARE(basic.size(), casBasic.size());
            // the group's family codes; then each line's family code and its heading mark
            for (std::size_t i = 0; i < cas.size(); ++i) {
                // The first nine lines must match in their first eight characters, the group's
                // family codes. Later lines must match in their family code character, and must
                // agree on whether they are headings.
                QCOMPARE(other[i].substr(0, i < 9 ? 8 : 1), cas[i].substr(0, i < 9 ? 8 : 1));
                if (i >= 9)
                    QCOMPARE(other[i][1] == '-', cas[i][1] == '-');
            }
            // In the details, the first nine lines must match in one character and every later
            // line in six.
            for (std::size_t i = 0; i < casDetails.size(); ++i)
                QCOMPARE(details[i].substr(0, i < 9 ? 1 : 6), casDetails[i].substr(0, i < 9 ? 1 : 6));
            for (std::size_t i = 0; i < casBasic.size(); ++i)
                QCOMPARE(basic[i][0] == '-', casBasic[i][0] == '-');
        }
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestVocData)
#include "test_vocdata.moc"
