// The requirement lines of a degree as the titles catalogue lists them: left in WorkList2 with
// their count, as the degrees window used to leave them.
#include "shared/data/degreedata.h"
#include "shared/data/degreerequirements.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"

#include <QtTest>

#include <algorithm>

using namespace tavrino;

class TestDegreeRequirements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Each UI text the listing uses becomes t followed by its number, so every expected line
        // names the text that produced it.
        for (int n : {277, 674, 720, 721, 722, 723, 724, 725, 726, 727, 728, 730, 731, 732, 717,
                      711, 712, 713, 714, 715, 55})
            AssignUIText(n, "t" + std::to_string(n));
        DegreeCount = 2;
        DegreeNames[1] = "Medicina";
        DegreeNames[2] = "Derecho";
        DegreeBranch[1] = 3;
        DegreeBranch[2] = 4;
        BranchNames[3] = "Ciencias de la Salud";
        BranchNames[4] = "Ciencias Sociales";
        SubjectLineCount = 30;
        for (int s = 1; s <= 30; ++s)
            SubjectLines[std::size_t(s)] = "Materia " + std::to_string(s);
        // Field 11 picks a required subject line: 3 lies within the 30 subject lines, and 50 lies
        // past them.
        DegreeRecords[1][11] = 3;
        DegreeRecords[2][11] = 50;
        // Degree 1: marks of 5.0, 7.0 and 1.0 (ignored): mean 6.0.
        DegreeCutoffMarks[1] = {};
        // Index 0 holds how many marks follow, and marks are in tenths, so 50 is 5.0.
        DegreeCutoffMarks[1][0] = 3;
        DegreeCutoffMarks[1][1] = 50;
        DegreeCutoffMarks[1][2] = 70;
        DegreeCutoffMarks[1][3] = 10;
    }

    void listedLinesAreLeftInWorkList2_data()
    {
        QTest::addColumn<int>("degree");
        QTest::newRow("degree 1") << 1;
        QTest::newRow("degree 2") << 2;
    }
    void listedLinesAreLeftInWorkList2()
    {
        QFETCH(int, degree);
        // Set to -1 first so the count check proves this call wrote it, not an earlier row.
        RequirementLineCount = -1;
        const std::vector<std::string> lines = ListDegreeRequirements(degree);
        QCOMPARE(lines, RequirementLines(degree, true));
        QCOMPARE(RequirementLineCount, int(lines.size()));
        // WorkList2 is filled from index 1, while the returned vector starts at 0.
        for (int i = 1; i <= RequirementLineCount; ++i)
            QCOMPARE(WorkList2[std::size_t(i)].str(), lines[std::size_t(i) - 1]);
        QCOMPARE(lines.front(), std::string("-     t277"));
        QCOMPARE(lines.back(), std::string("t730"));
        // The general advice is for the degrees window's own view.
        const std::vector<std::string> shown = RequirementLines(degree, false);
        QCOMPARE(shown.back(), std::string("t715"));
        QCOMPARE(std::vector<std::string>(shown.begin(), shown.begin() + long(lines.size())),
                 lines);
    }

    void requiredSubjectsAndMean()
    {
        const std::vector<std::string> one = ListDegreeRequirements(1);
        QVERIFY(std::find(one.begin(), one.end(), "<  Materia 3") != one.end());
        QVERIFY(std::find(one.begin(), one.end(), "t721 6.0") != one.end());
        const std::vector<std::string> two = ListDegreeRequirements(2);
        // Degree 2's field of 50 lies past the subject lines, and its listing holds text 55
        // instead.
        QVERIFY(std::find(two.begin(), two.end(), "    t55") != two.end());
    }

    void noDegreeListsNothing_data()
    {
        QTest::addColumn<int>("degree");
        QTest::newRow("0") << 0;
        QTest::newRow("past the count") << 3;
        QTest::newRow("negative") << -1;
    }
    void noDegreeListsNothing()
    {
        QFETCH(int, degree);
        // Listing degree 1 first leaves known text in WorkList2[1], so the last check shows that a
        // bad degree leaves WorkList2 as it was while still setting the count to 0.
        ListDegreeRequirements(1);
        const std::string first = WorkList2[1].str();
        QVERIFY(ListDegreeRequirements(degree).empty());
        QCOMPARE(RequirementLineCount, 0);
        QCOMPARE(WorkList2[1].str(), first);
    }
};

QTEST_GUILESS_MAIN(TestDegreeRequirements)
#include "test_degreerequirements.moc"
