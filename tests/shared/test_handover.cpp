/*
 * Checks that ResetHandOverState returns every window-to-window variable to its start value, and
 * that this test's list of variables matches the extern declarations in two header sections. Each
 * Variable pairs a setter that moves it off its start value with a check for that value. The reset
 * test sets the variable, confirms the change, resets and checks again. The coverage test reads
 * the headers from the source tree named by TAVRINO_SOURCE_DIR at run time and needs every name
 * found there to be in the list.
 */
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace tavrino;

namespace {

struct Variable {
    const char* name;
    std::function<void()> set;       // to a value that is not its start value
    std::function<bool()> atStart;   // holds its start value
};

template <class T>
Variable scalar(const char* name, T& v, T start = T{})
{
    // The setter adds 7 to the start value and casts back to T, so bool and small integer types
    // still compile; the lambdas hold v by reference, which stays valid because each listed
    // variable is program-wide.
    return {name, [&v, start] { v = T(start + 7); }, [&v, start] { return v == start; }};
}

template <class A>
Variable table(const char* name, A& a)
{
    // Tables start all zero: the setter fills every element with 3, and the check wants every
    // element back at 0.
    return {name, [&a] { a.fill(3); }, [&a] {
                for (auto e : a)
                    if (e != 0) return false;
                return true;
            }};
}

// Every program-wide variable that hands state from one window to another.
std::vector<Variable> variables()
{
    return {
        scalar("MenuChoice", MenuChoice),
        scalar("AssistantActive", AssistantActive),
        scalar("MedioFromAssistant", MedioFromAssistant),
        scalar("MedioQuestionnaireMode", MedioQuestionnaireMode),
        scalar("BrowseByTitle", BrowseByTitle),
        scalar("BrowseByPlace", BrowseByPlace),
        scalar("HelpStep", HelpStep),
        scalar("SelectedDegree", SelectedDegree),
        scalar("SelectedRegion", SelectedRegion),
        scalar("RegionUnderMouse", RegionUnderMouse, 1),
        table("RegionStars", RegionStars),
        table("RegionFirstRow", RegionFirstRow),
        scalar("DoubleDegreesMode", DoubleDegreesMode),
        scalar("HigherBrowsingActive", HigherBrowsingActive),
        scalar("SelectedHigherTitle", SelectedHigherTitle),
        scalar("StatsFamily", StatsFamily),
        scalar("FontSizeCorrection", FontSizeCorrection),
        scalar("RequirementLineCount", RequirementLineCount),
        scalar("StarPhaseX", StarPhaseX),
        scalar("StarPhaseY", StarPhaseY),
        scalar("PrintMode", PrintMode),
        scalar("ReturnDegree", ReturnDegree),
        scalar("ReturnDegreePending", ReturnDegreePending),
        scalar("DegreesSection", DegreesSection),
        scalar("DegreeOrUniversitySection", DegreeOrUniversitySection),
    };
}

// The names a header declares with extern in the section that starts at from (to its end or
// to the next "// ----" section line).
QStringList declared(const QString& header, const QString& from)
{
    QFile f(qEnvironmentVariable("TAVRINO_SOURCE_DIR") + "/src/shared/data/" + header);
    // A missing file or section gives an empty list, which the caller reports as a failure.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype start = text.indexOf(from);
    if (start < 0) return {};
    qsizetype end = text.indexOf("// ----", start + from.size());
    if (end < 0) end = text.size();
    QStringList names;
    // Matches lines that start with extern and takes the word just before the semicolon, so
    // "extern int HelpStep;" yields HelpStep; it is static so it is compiled only once.
    static const QRegularExpression externName(R"(^extern [^;]*?(\w+);)",
                                               QRegularExpression::MultilineOption);
    for (const auto& m : externName.globalMatch(text.mid(start, end - start))) names << m.captured(1);
    return names;
}

}  // namespace

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void resetClearsEveryVariable_data()
    {
        QTest::addColumn<int>("index");
        const auto all = variables();
        // Row names are the variable names, so a failing row says which variable the reset missed.
        for (int i = 0; i < int(all.size()); ++i) QTest::newRow(all[std::size_t(i)].name) << i;
    }
    void resetClearsEveryVariable()
    {
        QFETCH(int, index);
        const Variable v = variables()[std::size_t(index)];
        v.set();
        // Checked first so that a setter which left the start value cannot make the test pass
        // trivially.
        QVERIFY(!v.atStart());
        ResetHandOverState();
        QVERIFY(v.atStart());
    }

    // A variable added beside the others is one the reset and this test must know.
    void everyDeclaredVariableIsCovered_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("section");
        QTest::newRow("handover.h") << "handover.h" << "Program-wide state handed between windows";
        QTest::newRow("degreedata.h") << "degreedata.h" << "Program-wide state of the degrees window";
    }
    void everyDeclaredVariableIsCovered()
    {
        QFETCH(QString, header);
        QFETCH(QString, section);
        const QStringList names = declared(header, section);
        QVERIFY2(!names.isEmpty(), qPrintable("no variables read from " + header));
        QStringList covered;
        for (const Variable& v : variables()) covered << v.name;
        // Only one direction is checked: a declared name missing from the list fails, but an extra
        // list entry does not.
        for (const QString& name : names) QVERIFY2(covered.contains(name), qPrintable(name));
    }
};

// No widgets are used, so no application object is built.
QTEST_APPLESS_MAIN(TestHandOver)
#include "test_handover.moc"
