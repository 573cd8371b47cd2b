// The lists a user reads are translated in every language folder: most of the text lines of
// a Valencian, Galician or Basque list differ from the Castellano line they stand for (a few
// stay the same where the word is the same, as "Escultura"). Proper names are not counted
// because the lists compared leave them out (the places of the arts lists).
#include "fixture.h"

#include "shared/data/degreetexts.h"
#include "shared/data/lists.h"

#include <QtTest>

#include <set>
#include <string>
#include <vector>

using namespace tavrino;

namespace {

bool isText(const std::string& line)
{
    return line.find_first_not_of(' ') != std::string::npos && line[0] != '*';
}

// The lines of an arts list before its places (the "f2" marker).
std::vector<std::string> beforePlaces(std::vector<std::string> lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("f2", 0) == 0) {
            lines.resize(i);
            break;
        }
    return lines;
}

struct Counts {
    int text = 0, translated = 0;
};

// Text lines of a line-aligned list (block headings "*" and blank lines aside) and how many
// of them differ from the Castellano line at the same place.
void countAligned(const std::vector<std::string>& cas, const std::vector<std::string>& other,
                  Counts& counts)
{
    for (std::size_t i = 0; i < cas.size() && i < other.size(); ++i) {
        if (!isText(cas[i]))
            continue;
        ++counts.text;
        if (other[i] != cas[i])
            ++counts.translated;
    }
}

const char* const kTranslated[] = {"val", "gal", "eus"};
const char* const kLanguages[] = {"cas", "val", "gal", "eus"};

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void lists_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("arts");
        for (const char* lang : kTranslated) {
            for (const char* list : {"asignafp", "asignagm", "asignaba", "asignaot", "certifica",
                                     "certificah"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(lang, list)))
                    << QString(lang) << QStringList{list} << false;
            QTest::newRow(qPrintable(QString("%1 arts lists").arg(lang)))
                << QString(lang) << QStringList{"artesplas", "musica", "danza", "dramatico"}
                << true;
        }
    }

    // Line-aligned lists: the same number of lines as Castellano, most text lines translated.
    void lists()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, files);
        QFETCH(bool, arts);
        Counts counts;
        for (const QString& file : files) {
            auto cas = test::sampleDataLines("cas/" + file.toStdString());
            auto other = test::sampleDataLines(lang.toStdString() + "/" + file.toStdString());
            QVERIFY(!cas.empty());
            QCOMPARE(other.size(), cas.size());
            if (arts) {
                cas = beforePlaces(cas);
                other = beforePlaces(other);
            }
            countAligned(cas, other, counts);
        }
        QVERIFY(counts.text > 10);
        QVERIFY2(counts.translated * 2 > counts.text,
                 qPrintable(QString("%1 of %2 lines translated").arg(counts.translated).arg(counts.text)));
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char* lang : kTranslated)
            QTest::newRow(lang) << QString(lang);
    }

    // Every language folder has its own degree descriptions, one per code of the fallback
    // file, written in that language.
    void descriptions()
    {
        QFETCH(QString, lang);
        const auto cas = test::sampleDataLines("grados.txt");
        const auto other = test::sampleDataLines(lang.toStdString() + "/grados.txt");
        QVERIFY(!other.empty());
        std::set<std::string> casLines(cas.begin(), cas.end()), casKeys, keys;
        for (const auto& l : cas)
            if (l.rfind("<<", 0) == 0)
                casKeys.insert(l.substr(0, 5));
        int text = 0, translated = 0;
        for (const auto& l : other) {
            if (l.rfind("<<", 0) == 0) {
                keys.insert(l.substr(0, 5));
                continue;
            }
            if (!isText(l))
                continue;
            ++text;
            if (!casLines.count(l))
                ++translated;
        }
        QVERIFY(keys == casKeys);
        QVERIFY2(translated * 2 > text,
                 qPrintable(QString("%1 of %2 lines translated").arg(translated).arg(text)));
    }

    // The degrees window colours the heading words it knows wherever they stand, so a line that
    // begins with one of them must be that word whole, or it shows half coloured.
    void descriptionHeadingsColourWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("cas") << "grados.txt";
        for (const char* lang : kTranslated)
            QTest::newRow(lang) << QString(lang) + "/grados.txt";
    }
    void descriptionHeadingsColourWhole()
    {
        QFETCH(QString, file);
        const auto lines = test::sampleDataLines(file.toStdString());
        QVERIFY(!lines.empty());
        for (const std::string& raw : lines) {
            const std::string line = Latin1ToUtf8(raw);
            std::string longest;
            for (const char* h : DescriptionHeadings())
                if (line.rfind(h, 0) == 0 && std::string(h).size() > longest.size())
                    longest = h;
            QVERIFY2(longest.empty() || line == longest, line.c_str());
        }
    }

    void wrongForms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("wrong");
        const auto row = [](const char* file, const char* wrong) {
            QTest::newRow(qPrintable(QString("%1: %2").arg(file, QString::fromUtf8(wrong))))
                << QString(file) << QString::fromUtf8(wrong);
        };
        // Valencian: the interface's verb forms and words, not Catalan ones or slips.
        row("val/grados.txt", "imparteix");
        row("val/certificah", "Comercie ");
        row("val/certificah", "serveis de servei");
        row("val/certifica", "lampist");
        row("val/asignaba", "lampist");
        row("val/textos", "del Batx.");
        // Basque: whole sentences, and a commercial pilot.
        row("eus/textos", "aplikatuko.");
        row("eus/textos", "ordutegiak.");
        row("eus/informa_l", "Goi Mailako LHrako.");
        row("eus/otros", "merkataritza pilotua");
        row("eus/cuestion", "Kontserbatorio batera");
        // Galician: the prompts name their object with its article.
        row("gal/textos", "Escolle familia");
        row("gal/textos", "Escolle comunidade");
    }
    // Slips found in the translations stay mended.
    void wrongForms()
    {
        QFETCH(QString, file);
        QFETCH(QString, wrong);
        const std::vector<std::string> lines = test::sampleDataLines(file.toStdString());
        QVERIFY(lines.size() > 5);
        for (const std::string& l : lines) {
            const QString text = QString::fromLatin1(l.data(), qsizetype(l.size()));
            QVERIFY2(!text.contains(wrong), qPrintable(text));
        }
    }

    // The statement about mixing music and recording videos belongs to the arts and image area
    // alone (code 0), not to the health area (7), in every language.
    void mediumQuestionnaireMusicStatement()
    {
        for (const char* lang : kLanguages) {
            const std::vector<std::string> lines = test::sampleDataLines(std::string(lang) + "/cuesgm");
            QVERIFY(lines.size() > 20);
            QCOMPARE(QString::fromLatin1(lines[19].substr(0, 2).c_str()), QString("00"));
        }
    }
};

QTEST_APPLESS_MAIN(TestTranslations)
#include "test_translations.moc"
