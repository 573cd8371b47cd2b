// Names in the shipped data are written whole: a name in a fixed field leaves a blank before
// the next field (a longer name is written in its usual short form, never cut inside a word),
// and a line of a list that the loaders keep in 60 bytes fits them.
#include "fixture.h"

#include "shared/data/lists.h"

#include <QtTest>

#include <set>
#include <string>
#include <vector>

using namespace tavrino;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Characters first..last (1-based) of a Latin-1 line, as UTF-8 for messages.
QString chars(const std::string& line, std::size_t first, std::size_t last)
{
    const std::string s = first <= line.size() ? line.substr(first - 1, last - first + 1) : "";
    return QString::fromStdString(Latin1ToUtf8(s));
}

// The field first..last holds a name followed by at least one blank inside the field.
bool nameEndsInField(const std::string& line, std::size_t first, std::size_t last)
{
    if (line.size() < last)
        return true;
    return line[last - 1] == ' ' && line.find_first_not_of(' ', first - 1) < last;
}

struct Field {
    std::size_t first, last;
};

// Centre lists: keys whose towns are 35 characters wide (the name then has 8).
const std::set<std::string> kLongTownKeys = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};

}  // namespace

class TestNameFields : public QObject {
    Q_OBJECT

private slots:
    void fixedFields_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("universities") << "lugar";
        QTest::newRow("double-degree universities") << "dobles";
        QTest::newRow("employment table") << "pdf/est/insercion";
        for (const char* list : {"lu1", "lu2", "lu3", "lu4"})
            QTest::newRow(list) << list;
        for (const char* lang : {"cas", "val", "gal", "eus"}) {
            QTest::newRow(qPrintable(QString("%1 plastic arts").arg(lang)))
                << QString("%1/artesplas").arg(lang);
            QTest::newRow(qPrintable(QString("%1 drama").arg(lang)))
                << QString("%1/dramatico").arg(lang);
            QTest::newRow(qPrintable(QString("%1 professions").arg(lang)))
                << QString("%1/profesio").arg(lang);
        }
    }

    // Every name of a fixed field ends inside its field, before a blank.
    void fixedFields()
    {
        QFETCH(QString, file);
        const std::string name = file.toStdString();
        const std::string base = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
        const auto lines = test::sampleDataLines(name);
        QVERIFY(!lines.empty());
        bool afterF2 = false;
        int checked = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            std::vector<Field> fields;
            if (base == "lugar") {
                fields = {{3, 37}};
            } else if (base == "dobles") {
                if (l.size() >= 2 && isDigit(l[0]) && isDigit(l[1]))
                    fields = {{3, 37}};
            } else if (base == "profesio") {
                fields = {{11, 50}};
            } else if (base == "insercion") {
                if (i > 0)
                    fields = {{5, 44}};
            } else if (base.rfind("lu", 0) == 0) {
                const std::string key = base.substr(2, 1) + l.substr(0, 1);
                if (kLongTownKeys.count(key))
                    fields = {{2, 36}, {37, 44}};
                else
                    fields = {{2, 18}, {19, 44}};
            } else if (base == "artesplas") {
                // centre lines after the specialities: region number, name 3-24, telephone
                if (afterF2 && l.size() >= 25 && isDigit(l[0]) && isDigit(l[1]))
                    fields = {{3, 24}};
            } else if (base == "dramatico") {
                if (afterF2 && !l.empty() && l[0] == '-')
                    fields = {{1, 25}};
            }
            if (l.rfind("f2", 0) == 0)
                afterF2 = true;
            for (const Field& f : fields) {
                ++checked;
                QVERIFY2(nameEndsInField(l, f.first, f.last),
                         qPrintable(QString("%1 line %2: \"%3\" runs to the end of its field")
                                        .arg(file)
                                        .arg(i + 1)
                                        .arg(chars(l, f.first, f.last))));
            }
        }
        QVERIFY2(checked > 0, "no field checked");
    }

    void musicSchools_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* lang : {"cas", "val", "gal", "eus"})
            QTest::newRow(lang) << QString("%1/musica").arg(lang);
    }

    // A conservatory's name (characters 3 up to its web address) is written whole before the
    // address, and the address fits the 90 characters the list keeps.
    void musicSchools()
    {
        QFETCH(QString, file);
        int schools = 0;
        for (const std::string& l : test::sampleDataLines(file.toStdString())) {
            const auto q = l.find("http");
            if (q == std::string::npos || q < 3)
                continue;
            ++schools;
            QVERIFY2(l[q - 1] == ' ' && l.size() <= 90,
                     qPrintable(QString("\"%1\"").arg(chars(l, 1, l.size()))));
        }
        QVERIFY(schools > 10);
    }

    void listLines_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* lang : {"cas", "val", "gal", "eus"})
            for (const char* list : {"carreran", "carreranb", "carrenue", "otros", "asignaot", "fp",
                                     "fp2", "fpba", "reqfp", "asignafp", "asignagm", "asignaba",
                                     "activida", "familias", "materiasp", "itinerar", "certifica",
                                     "cualidad", "interes"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(lang, list)))
                    << QString("%1/%2").arg(lang, list);
    }

    // The list loaders keep 60 bytes of a line after conversion: every line fits them whole.
    void listLines()
    {
        QFETCH(QString, file);
        const auto lines = test::sampleDataLines(file.toStdString());
        QVERIFY(!lines.empty());
        for (std::size_t i = 0; i < lines.size(); ++i)
            QVERIFY2(Latin1ToUtf8(lines[i]).size() <= 60,
                     qPrintable(QString("line %1: \"%2\"").arg(i + 1).arg(chars(lines[i], 1, lines[i].size()))));
    }
};

QTEST_APPLESS_MAIN(TestNameFields)
#include "test_namefields.moc"
