/*
 * Drives a TCertifica window through Qt Test against a CertFixture of data files and texts,
 * checking how the certificate tables load, how hover and clicks move between groups, families and
 * certificates, the detail panel, printing, the web link, the help timers and the back button.
 * Each test starts from init: handover state reset, a recording desktop opened, HelpStep zeroed,
 * then fixture and window built by create. Controls are found by object name through c, and the
 * desktop records messages and opened URLs for the checks. Globals such as StartupFailed,
 * AssistantActive and the print tables are shared with the window, so tests that change them set
 * them back.
 */
#include "certfixture.h"
#include "controls.h"
#include "recordingdesktop.h"
#include "questionnaires.h"
#include "recordingpagesurface.h"

#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/data/certificates.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "vocational/certifiU.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::items;

namespace {

// Texts of the selected items, in the order selectedItems gives them; the tests compare against at
// most one item.
QStringList selected(QListWidget* l)
{
    QStringList out;
    for (auto* i : l->selectedItems())
        out << i->text();
    return out;
}

// The mouse brought over a row of a list that shows, or (row -1) below its last item.
bool hover(QListWidget* l, int row)
{
    // A hidden list or a row past the last item gives false, so the caller's QVERIFY fails instead
    // of reading a missing item.
    if (!l->isVisible() || row >= l->count())
        return false;
    // The point used for row -1: 20 px in and 2 px above the bottom of the viewport.
    QPoint at(20, l->viewport()->height() - 2);
    if (row >= 0)
        at = l->visualItemRect(l->item(row)).center();
    else if (l->itemAt(at))
        return false;
    // The move goes to the viewport, the widget that receives the list's mouse events.
    test::sendMouse(l->viewport(), QEvent::MouseMove, at);
    return true;
}

// The height of a row of a list, as it shows.
int rowHeight(QListWidget* l) { return l->visualItemRect(l->item(0)).height(); }

}  // namespace

// The window under test is owned by w and rebuilt by create; desk, data, mainWindow and assistant
// come from CertWindowTest.
class TestCertifiU : public QObject, test::CertWindowTest {
    Q_OBJECT

    std::unique_ptr<TCertifica> w;

    // Looks a child of the window up by object name, typed as T, QWidget by default.
    template <class T = QWidget>
    T* c(const char* name) const { return test::control<T>(w.get(), name); }
    QListWidget* groups() const { return c<QListWidget>("ListSelFp"); }
    QListWidget* families() const { return c<QListWidget>("ListTitFP"); }
    QListWidget* certificates() const { return c<QListWidget>("ListFPExpli"); }
    QLabel* helpLabel(int n) const
    {
        // The help labels are numbered LabelAyu1 to LabelAyu7, so label n is built from its
        // number.
        return c<QLabel>(qPrintable(QString("LabelAyu%1").arg(n)));
    }
    // The window shown, as the main menu shows it.
    void open()
    {
        w->show();
        // Waiting for exposure gives the lists real geometry, which visualItemRect and the mouse
        // events depend on.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // A click on a family locks the hover selection; back on the groups it stays locked.
    void lockHover()
    {
        // Pressing a group and then a family locks the hover; the back button then returns to the
        // groups with the lock kept, as hoverSelectsGroupsUntilLocked checks.
        QVERIFY(test::PressRow(groups(), 0));
        QVERIFY(test::PressRow(families(), 0));
        QVERIFY(test::Press(c("BotRetrocederFP")));
    }
    // The families of the first group, the mouse over the family-th (1-based): its certificates
    // show beside it.
    void hoverFamily(int family)
    {
        QVERIFY(test::PressRow(groups(), 0));
        // family is 1-based, the list row 0-based, so hoverFamily(2) hovers row 1.
        QVERIFY(hover(families(), family - 1));
    }

    void create(const std::vector<std::string>& without = {})
    {
        // The old window is destroyed first, so the new one is built only after the new fixture's
        // files and texts are installed.
        w.reset();
        data = std::make_unique<test::CertFixture>();
        // without names file paths to leave out, such as "cas/certifica", so the window meets a
        // missing file.
        data->install(without);
        data->installTexts();
        // Construction does the loading: the tests read StartupFailed and the messages right after
        // this line.
        w = std::make_unique<TCertifica>();
    }

private slots:
    void init()
    {
        // The order matters: the desktop must be open and HelpStep zeroed before create builds the
        // window.
        ResetHandOverState();
        openDesktop();
        HelpStep = 0;
        create();
    }
    void cleanup()
    {
        // The window goes before the desktop it was shown on is closed.
        w.reset();
        closeDesktop();
    }

    // ---- Tables ----

    void tablesMoveTheGroupsAndRequirementsOut()
    {
        // With every file in place, startup reports nothing and does not fail.
        QVERIFY2(desk->messages.isEmpty(), qPrintable(desk->messages.join('\n')));
        QCOMPARE(StartupFailed, std::uint8_t(0));
        // Requirement entries are indexed from 1 and keep their leading code character, '1' for
        // entry 1 and 'C' for entry 9.
        QCOMPARE(CertificateRequirements[1], std::string("1Sin requisitos académicos"));
        QCOMPARE(CertificateRequirements[9], std::string("CCompetencias clave"));
        // Group codes keep their padding to eight characters.
        QCOMPARE(CertificateGroupCodes[1], std::string("AL      "));
        QCOMPARE(CertificateGroupNames[2].substr(0, 9), std::string("Grupo dos"));
        QCOMPARE(CertificateCount, 7);
        QCOMPARE(CertificateDetailCount, 7);
        QCOMPARE(std::string(Certificates[1].view().substr(0, 11)), std::string("A-Familia A"));
        // A detail begins with requirement codes and then the hours, as "2M 450" for detail 3.
        QCOMPARE(CertificateDetail(3).substr(0, 6), std::string("2M 450"));
        // An index past the seven details gives an empty string.
        QCOMPARE(CertificateDetail(8), std::string());
        // Nine groups, in file order, fill the first list at startup.
        QCOMPARE(items(groups()),
                 QStringList({"Grupo uno", "Grupo dos", "Grupo sin familias", "Grupo 4", "Grupo 5",
                              "Grupo 6", "Grupo 7", "Grupo 8", "Grupo 9"}));
        QCOMPARE(w->windowTitle(), QString("Tavrino"));
        QCOMPARE(c<QLabel>("LabelTit3")->text(), QString("Certificados"));
    }

    void missingFileIsReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("certifica") << "cas/certifica";
        QTest::newRow("certificah") << "cas/certificah";
    }
    void missingFileIsReported()
    {
        QFETCH(QString, file);
        desk->messages.clear();
        // The window is built with the chosen file left out of the fixture.
        create({file.toStdString()});
        // One missing file sets StartupFailed to 1, gives a single message and leaves both counts
        // at zero, even for the file that was there.
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].startsWith("Faltan ficheros ("));
        QCOMPARE(CertificateCount, 0);
        QCOMPARE(CertificateDetailCount, 0);
        // The message names the file by its last path part, such as "certificah".
        QVERIFY(desk->messages[0].contains(file.section('/', -1)));
    }

    void failedStartReadsNothing()
    {
        // StartupFailed is already 1 before construction, so the window reads nothing and reports
        // nothing although a file is missing.
        w.reset();
        std::filesystem::remove(data->fx.path("cas/certifica"));
        StartupFailed = 1;
        desk->messages.clear();
        w = std::make_unique<TCertifica>();
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(groups()->count(), 0);
        // The captions are still set when no data is read.
        QCOMPARE(c<QLabel>("LabelTit1")->text(), QString("Grupos"));
        // StartupFailed is a global the window reads when built; it is set back to 0 here.
        StartupFailed = 0;
    }

    void shortFileIsReported()
    {
        w.reset();
        data = std::make_unique<test::CertFixture>();
        // A details file of only two lines counts as a failed start, reported with a message
        // naming the file.
        data->files["cas/certificah"] = test::joinLines({"1Uno", "2Dos"});
        data->install();
        desk->messages.clear();
        w = std::make_unique<TCertifica>();
        QCOMPARE(StartupFailed, std::uint8_t(1));
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("certificah"));
        QCOMPARE(CertificateDetailCount, 0);
        // After that failure, detail lookups give empty strings.
        QCOMPARE(CertificateDetail(1), std::string());
    }

    // ---- Groups, families, certificates ----

    void hoverSelectsGroupsUntilLocked()
    {
        open();
        // Hover alone selects a group: row 2 is "Grupo sin familias".
        QVERIFY(hover(groups(), 2));
        QCOMPARE(selected(groups()), QStringList({"Grupo sin familias"}));
        // Below the last row nothing is hovered, and the selection stays where it was.
        QVERIFY(hover(groups(), -1));
        QCOMPARE(selected(groups()), QStringList({"Grupo sin familias"}));
        lockHover();
        QCOMPARE(selected(groups()), QStringList({"Grupo uno"}));
        // Once locked, hovering row 4 leaves the pressed group selected.
        QVERIFY(hover(groups(), 4));
        QCOMPARE(selected(groups()), QStringList({"Grupo uno"}));
    }

    void mouseOverAndClicksReachTheHandlers()
    {
        open();
        QWidget* groupsView = groups()->viewport();
        // Real QTest mouse events go through Qt's dispatch; QTRY waits until the selection
        // follows.
        QTest::mouseMove(groupsView, groups()->visualItemRect(groups()->item(1)).center());
        QTRY_COMPARE(selected(groups()), QStringList({"Grupo dos"}));
        QTest::mouseClick(groupsView, Qt::LeftButton, {},
                          groups()->visualItemRect(groups()->item(0)).center());
        // The first group has two families.
        QCOMPARE(items(families()), QStringList({"-Familia A", "-Sanidad"}));
        QVERIFY(families()->isVisible());
        QWidget* familiesView = families()->viewport();
        QTest::mouseMove(familiesView, families()->visualItemRect(families()->item(1)).center());
        QTRY_COMPARE(selected(families()), QStringList({"-Sanidad"}));
        // Hovering "-Sanidad" lists its one certificate.
        QCOMPARE(items(certificates()), QStringList({"Certificado L"}));
        QTest::mouseClick(familiesView, Qt::LeftButton, {},
                          families()->visualItemRect(families()->item(1)).center());
        // The click froze the certificates: the mouse over another family changes nothing.
        QTest::mouseMove(familiesView, families()->visualItemRect(families()->item(0)).center());
        // The wait lets pending events arrive before checking that nothing changed.
        QTest::qWait(50);
        QCOMPARE(items(certificates()), QStringList({"Certificado L"}));
        QTest::mouseClick(certificates()->viewport(), Qt::LeftButton, {},
                          certificates()->visualItemRect(certificates()->item(0)).center());
        // Clicking a certificate puts its title in the detail panel.
        QCOMPARE(c<QLabel>("LabelTitulo")->text(), QString("Certificado L"));
        // The choice of a certificate lets the certificates follow the mouse again.
        QTest::mouseMove(familiesView, families()->visualItemRect(families()->item(1)).center());
        QTest::mouseMove(familiesView, families()->visualItemRect(families()->item(0)).center());
        // Family 0 lists two certificates, so the list now follows the hover again.
        QTRY_COMPARE(items(certificates()), QStringList({"Certificado A uno", "Certificado A dos"}));
        // Hidden before cleanup destroys the window.
        w->hide();
    }

    void backToTheGroupsClearsTheCertificateDetail()
    {
        open();
        QVERIFY(test::PressRow(groups(), 0));
        // The mouse comes over the family from elsewhere.
        QTest::mouseMove(families()->viewport(), QPoint(1, 1));
        QTest::mouseMove(families()->viewport(),
                         families()->visualItemRect(families()->item(1)).center());
        QTRY_COMPARE(selected(families()), QStringList({"-Sanidad"}));
        QVERIFY(test::PressRow(families(), 1));
        QVERIFY(test::PressRow(certificates(), 0));
        // The detail panel and the back button show once a certificate is chosen.
        QVERIFY(c<Panel>("PanelResul")->isVisible());
        QCOMPARE(c<QLabel>("LabelTitulo")->text(), QString("Certificado L"));
        QVERIFY(c<QPushButton>("BotRetrocederFP")->isVisible());
        QTest::mouseClick(c<QPushButton>("BotRetrocederFP"), Qt::LeftButton);
        QVERIFY(groups()->isVisible());
        // Back from the families hides the detail panel along with the families.
        QVERIFY(c<Panel>("PanelResul")->isHidden());
        // Another group: still no detail until one of its certificates is chosen.
        QVERIFY(test::PressRow(groups(), 1));
        QVERIFY(families()->isVisible());
        QVERIFY(c<Panel>("PanelResul")->isHidden());
        w->hide();
    }

    void groupListsItsFamilies_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("names");
        // Group 1 yields two families, group 2 one; groups 3 and 4 yield none.
        QTest::newRow("two codes") << 1 << QStringList({"-Familia A", "-Sanidad"});
        QTest::newRow("one code") << 2 << QStringList({"-Familia B"});
        QTest::newRow("no heading") << 3 << QStringList();
        QTest::newRow("no codes") << 4 << QStringList();
    }
    void groupListsItsFamilies()
    {
        QFETCH(int, group);
        QFETCH(QStringList, names);
        // The group's name is read before open, while the groups list is still full.
        const QString name = items(groups()).at(group - 1);
        open();
        // Locked first, so the selection checked below comes from the press, not from hover.
        lockHover();
        QVERIFY(test::PressRow(groups(), group - 1));
        QCOMPARE(selected(groups()), QStringList({name}));
        QCOMPARE(items(families()), names);
        QVERIFY(groups()->isHidden());
        QVERIFY(c<Panel>("PanelSelTit0")->isHidden());
        QVERIFY(c<Panel>("PanelSelTit1")->isVisible());
        QVERIFY(families()->isVisible());
        // Each family row counts its height plus 4 and the list adds 25: rows 20 px high and two
        // names give 48 + 25 = 73; no names give 25.
        const int rows = names.isEmpty() ? 0 : (rowHeight(families()) + 4) * int(names.size());
        QCOMPARE(families()->height(), rows + 25);
        // Choosing a group lists no certificates until a family is hovered.
        QCOMPARE(certificates()->count(), 0);
        // The choice of a group lets the certificates follow the mouse again.
        QCOMPARE(hover(families(), 0), !names.isEmpty());
        // The first family of group 1 has two certificates; that of group 2 has one.
        QCOMPARE(certificates()->count(), names.isEmpty() ? 0 : group == 1 ? 2 : 1);
    }

    void hoveringAFamilyListsItsCertificatesLevelWithTheRow()
    {
        open();
        hoverFamily(2);
        const int h = rowHeight(families());
        QCOMPARE(items(certificates()), QStringList({"Certificado L"}));
        // The certificates list starts level with the hovered row: row 1 puts it one row height
        // below the top of the families list.
        QCOMPARE(certificates()->y(), families()->y() + h);
        // Its caption panel sits just above the list, overlapping it by 1 px.
        QCOMPARE(c<Panel>("PanelSelTit2")->y(), certificates()->y() - c<Panel>("PanelSelTit2")->height() + 1);
        // One certificate gives one row plus 25, with no extra 4 per row here.
        QCOMPARE(certificates()->height(), rowHeight(certificates()) + 25);
        QVERIFY(hover(families(), 0));
        QCOMPARE(items(certificates()), QStringList({"Certificado A uno", "Certificado A dos"}));
        // Hovering row 0 puts the list level with the top of the families list.
        QCOMPARE(certificates()->y(), families()->y());
    }

    void clickOnFamilyFreezesCertificatesUntilSecondClick()
    {
        open();
        hoverFamily(1);
        // The print button shows only once a family is clicked; the web button shows with it.
        QVERIFY(c<QPushButton>("BotImprimir")->isHidden());
        QVERIFY(test::PressRow(families(), 0));
        QVERIFY(c<QPushButton>("BotImprimir")->isVisible());
        QVERIFY(c<QPushButton>("BotInternet")->isVisible());
        QVERIFY(hover(families(), 1));
        // After the click, hovering another family keeps the first family's certificates.
        QCOMPARE(items(certificates()), QStringList({"Certificado A uno", "Certificado A dos"}));
        QVERIFY(test::PressRow(families(), 1));
        QVERIFY(hover(families(), 1));
        // After a press on family 2, hovering it lists its certificate.
        QCOMPARE(items(certificates()), QStringList({"Certificado L"}));
    }

    void certificateShowsRequirementsHoursAndDescription_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("description");
        // Each requirement line ends in a newline; a detail without codes leaves the requirements
        // empty.
        QTest::newRow("one code") << 1 << 1 << "Certificado A uno" << "Sin requisitos académicos\n"
                                  << "300" << "Nivel 1. Corta";
        // Here the code matches more than one requirement entry, so several lines are listed.
        QTest::newRow("code matching two") << 1 << 2 << "Certificado A dos"
                                           << "Graduado en ESO\nCertificado de nivel 1\n"
                                              "Prueba de acceso a FP medio\n"
                                           << "450"
                                           << "Nivel 2. Una descripcion bastante larga que pasa";
        QTest::newRow("blank codes") << 2 << 1 << "Certificado L" << "" << "120" << "Sin codigos";
    }
    void certificateShowsRequirementsHoursAndDescription()
    {
        QFETCH(int, family);
        QFETCH(int, item);
        QFETCH(QString, title);
        QFETCH(QString, requirements);
        QFETCH(QString, hours);
        QFETCH(QString, description);
        open();
        hoverFamily(family);
        QVERIFY(test::PressRow(families(), family - 1));  // locks the certificates
        QVERIFY(test::PressRow(certificates(), item - 1));
        QCOMPARE(selected(certificates()), QStringList({title}));
        QVERIFY(c<Panel>("PanelResul")->isVisible());
        QCOMPARE(c<QLabel>("LabelTitulo")->text(), title);
        QCOMPARE(c<QLabel>("LabelRequisitos")->text(), requirements);
        QCOMPARE(c<QLabel>("LabelHoras")->text(), hours);
        QCOMPARE(c<QLabel>("LabelDes")->text(), description);
        // The choice of a certificate lets the certificates follow the mouse again.
        QVERIFY(hover(families(), 2 - family));
        QCOMPARE(certificates()->count(), family == 1 ? 1 : 2);
    }

    void descriptionIsShownUpTo83Characters()
    {
        // Detail 2 gets a 90-character description; the label shows its first 83 characters.
        CertificateDetails[2] = "1  300 " + std::string(90, 'x');
        open();
        hoverFamily(1);
        // Here a certificate is chosen without clicking a family first.
        QVERIFY(test::PressRow(certificates(), 0));
        QCOMPARE(c<QLabel>("LabelDes")->text(), QString(83, 'x'));
    }

    // ---- Printing ----

    void printsTheShownFamily()
    {
        test::RecordingPageSurface page;
        // Pages go to the recording surface; the desktop is given a PDF path for the job.
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("c.pdf");
        // Detail 3 gets a 70-character description; the print keeps its first 60 characters.
        CertificateDetails[3] = "2M 450 " + std::string(70, 'd');
        // As a user does: a group, a family (hovered, then clicked), a certificate, print.
        open();
        hoverFamily(1);
        QVERIFY(test::PressRow(families(), 0));
        QVERIFY(test::PressRow(certificates(), 1));
        // SkipEmptyParts drops the empty part after the label's final newline.
        const QStringList shown = c<QLabel>("LabelRequisitos")->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(shown, QStringList({"Graduado en ESO", "Certificado de nivel 1",
                                     "Prueba de acceso a FP medio"}));
        QVERIFY(test::Press(c<QPushButton>("BotImprimir")));
        // The surface is detached once the job is done.
        SetPrintSurface(nullptr);

        // PrintBuffer[0] holds the heading; the lines below it hold the family and then each
        // certificate.
        QCOMPARE(PrintBuffer[0].str(), std::string("Certificados de profesionalidad"));
        // Each certificate prints its title, description, "Requisitos", requirement lines indented
        // by seven spaces, hours and a blank line.
        const QStringList expected = {
            "Familia:", "-Familia A", "",
            "Certificado A uno", "Nivel 1. Corta", "Requisitos", "       Sin requisitos académicos",
            "Duración (horas): 300", "",
            "Certificado A dos", QString(60, 'd'), "Requisitos",
            // Both texts of code 2, as the detail panel lists them: either way in qualifies.
            "       Graduado en ESO", "       Certificado de nivel 1",
            "       Prueba de acceso a FP medio", "Duración (horas): 450", ""};
        const QStringList printed = test::printLines();
        QCOMPARE(printed, expected);
        QCOMPARE(BoldLines[0], 0);  // cleared after the job
        // The whole family fits on one page of one document.
        QCOMPARE(page.documents, 1);
        QCOMPARE(page.pages.size(), 1);
        QStringList bold;
        for (const auto& t : page.pages[0].texts())
            if (t.bold)
                bold << t.text;
        QVERIFY(bold.contains("-Familia A"));
        QVERIFY(bold.contains("Certificado A uno"));
        QVERIFY(bold.contains("Certificado A dos"));
        // Titles and the family are bold; descriptions are not.
        QVERIFY(!bold.contains("Nivel 1. Corta"));
        const auto* line = page.pages[0].find("Certificado A uno");
        QVERIFY(line);
        // Lines print at 12 points in a proportional font.
        QCOMPARE(line->pointSize, 12);
        QVERIFY(!line->fixedPitch);
    }

    void printingAFamilyWithoutCertificatesTakesItsHeading()
    {
        // Entry 5 is rewritten so the second family has no certificates left, as the count of 0
        // confirms.
        Certificates[5] = "XOtra familia";
        open();
        hoverFamily(2);
        QCOMPARE(certificates()->count(), 0);
        QVERIFY(test::PressRow(families(), 1));
        QVERIFY(test::Press(c("BotImprimir")));  // cancelled
        // Even without certificates, three lines are built: "Familia:", the family heading and a
        // blank line.
        QCOMPARE(PrintLineCount, 3);
        QCOMPARE(PrintBuffer[1].str(), std::string("Familia:"));
        QCOMPARE(PrintBuffer[2].str(), std::string("-Sanidad"));
        QCOMPARE(PrintBuffer[3].str(), std::string());
    }

    void cancelledPrintPrintsNothing()
    {
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        open();
        hoverFamily(2);
        QVERIFY(test::PressRow(families(), 1));
        QVERIFY(test::Press(c("BotImprimir")));
        SetPrintSurface(nullptr);
        // A cancelled job sends no document, yet BoldLines is still cleared and the buffer keeps
        // the built lines.
        QCOMPARE(page.documents, 0);
        QCOMPARE(BoldLines[0], 0);
        QCOMPARE(PrintBuffer[2].str(), std::string("-Sanidad"));
    }

    // ---- Web page ----

    void webPageIsASecureAddress()
    {
        open();
        hoverFamily(1);
        // The web button stays hidden until a family is clicked.
        QVERIFY(c("BotInternet")->isHidden());
        QVERIFY(test::PressRow(families(), 0));
        QVERIFY(test::Press(c("BotInternet")));
        // The desktop records the URL instead of opening it: one https address with a fixed path
        // and a host.
        QCOMPARE(desk->urls.size(), 1);
        QCOMPARE(desk->urls[0].scheme(), QString("https"));
        QCOMPARE(desk->urls[0].path(), QString("/que-estudiar/certificados-profesionalidad.html"));
        QVERIFY(!desk->urls[0].host().isEmpty());
    }

    // ---- Help sequence and captions ----

    void helpSequenceWritesSevenLinesThenSlidesTheCaptions()
    {
        open();
        // Showing the window starts the help timer, with both captions off to the right of their
        // panels.
        QVERIFY(c<QTimer>("TimerAyuda")->isActive());
        QCOMPARE(c<QLabel>("LabelTit1")->x(), c<Panel>("PanelSelTit0")->width());
        QCOMPARE(c<QLabel>("LabelTit3")->x(), c<Panel>("PanelSelTit2")->width() + 250);
        for (int step = 1; step <= 14; ++step) {
            // Each tick advances HelpStep by one.
            w->TimerAyudaTimer();
            QCOMPARE(HelpStep, step);
            if (step <= 7)
                QCOMPARE(helpLabel(step)->text(),
                         QString("Ayuda %1").arg(561 + step));
            // Only labels up to the current step are written.
            if (step < 7)
                QVERIFY(helpLabel(step + 1)->text().isEmpty());
            // The picture is set through step 8.
            if (step <= 8)
                QVERIFY(!c<ImageBox>("chica")->picture().isNull());
        }
        QVERIFY(c<QTimer>("TimerAyuda")->isActive());
        QVERIFY(!c<QTimer>("TimerAyu")->isActive());
        // The 15th tick ends the sequence: HelpStep back to 0, the help timer stopped, the slide
        // timer started.
        w->TimerAyudaTimer();
        QCOMPARE(HelpStep, 0);
        QVERIFY(!c<QTimer>("TimerAyuda")->isActive());
        QVERIFY(c<QTimer>("TimerAyu")->isActive());

        const int x = c<QLabel>("LabelTit1")->x();
        w->TimerAyuTimer();
        // Each slide tick moves the caption 4 px left.
        QCOMPARE(c<QLabel>("LabelTit1")->x(), x - 4);
        for (int i = 0; i < 500; ++i)
            w->TimerAyuTimer();
        // The caption stops in (26, 30] and stays there however many ticks follow.
        QVERIFY(c<QLabel>("LabelTit1")->x() <= 30 && c<QLabel>("LabelTit1")->x() > 26);
        QVERIFY(c<QTimer>("TimerAyu")->isActive());  // only the certificates caption stops it

        w->hide();  // opened again: the help is written anew
        // Showing the window again clears all seven help labels.
        open();
        for (int n = 1; n <= 7; ++n)
            QVERIFY(helpLabel(n)->text().isEmpty());
    }

    void captionOfCertificatesStopsTheSlide()
    {
        open();
        // The help timer is stopped so only slide ticks run.
        c<QTimer>("TimerAyuda")->stop();
        hoverFamily(1);
        c<QTimer>("TimerAyu")->start();
        // The loop is capped at 1000 ticks in case the timer never stops.
        int ticks = 0;
        while (c<QTimer>("TimerAyu")->isActive() && ticks < 1000) {
            w->TimerAyuTimer();
            ++ticks;
        }
        QVERIFY(!c<QTimer>("TimerAyu")->isActive());
        // The certificates caption stops between 77 and 80.
        QVERIFY(c<QLabel>("LabelTit3")->x() < 81);
        QVERIFY(c<QLabel>("LabelTit3")->x() >= 77);
    }

    // ---- Back rule ----

    void backReturnsToGroupsThenLeaves_data()
    {
        QTest::addColumn<bool>("fromAssistant");
        QTest::newRow("main window") << false;
        QTest::newRow("assistant") << true;
    }
    void backReturnsToGroupsThenLeaves()
    {
        QFETCH(bool, fromAssistant);
        // AssistantActive decides where the second back press leads.
        AssistantActive = fromAssistant ? 1 : 0;
        open();
        hoverFamily(1);
        QVERIFY(test::PressRow(certificates(), 0));
        QVERIFY(c<Panel>("PanelResul")->isVisible());
        // The first back press returns to the groups and keeps the window open.
        QVERIFY(test::Press(c("BotRetrocederFP")));
        QVERIFY(w->isVisible());
        QVERIFY(groups()->isVisible());
        QVERIFY(c<Panel>("PanelSelTit0")->isVisible());
        QVERIFY(families()->isHidden());
        QVERIFY(certificates()->isHidden());
        QVERIFY(c<QPushButton>("BotImprimir")->isHidden());
        QVERIFY(c<Panel>("PanelResul")->isHidden());  // no detail of a family left behind
        // From the groups, back leaves: the window hides and the assistant or the main window
        // shows.
        QVERIFY(test::Press(c("BotRetrocederFP")));
        QVERIFY(w->isHidden());
        QVERIFY(c<Panel>("PanelResul")->isHidden());
        QCOMPARE(assistant.isVisible(), fromAssistant);
        QCOMPARE(mainWindow.isVisible(), !fromAssistant);
        // The shown window and AssistantActive are reset for later tests.
        mainWindow.hide();
        assistant.hide();
        AssistantActive = 0;
    }

    void leavingDuringTheHelpEndsTheSequence()
    {
        // Shown without waiting for exposure; the ticks are called directly.
        w->show();
        for (int i = 0; i < 4; ++i)
            w->TimerAyudaTimer();
        QCOMPARE(HelpStep, 4);
        // Back from the groups, mid-sequence, stops both timers and resets HelpStep.
        QVERIFY(test::Press(c("BotRetrocederFP")));
        QVERIFY(w->isHidden());
        QVERIFY(!c<QTimer>("TimerAyuda")->isActive());
        QVERIFY(!c<QTimer>("TimerAyu")->isActive());
        QCOMPARE(HelpStep, 0);
        w->show();  // opened again: the sequence starts over
        // Showing the window again restarts the help timer from step 0.
        QVERIFY(c<QTimer>("TimerAyuda")->isActive());
        w->TimerAyudaTimer();
        QCOMPARE(HelpStep, 1);
        QCOMPARE(helpLabel(1)->text(), QString("Ayuda 562"));
        QVERIFY(helpLabel(2)->text().isEmpty());
        // The main window shown by leaving is hidden again.
        mainWindow.hide();
    }

    // Stopped, one step back, and out where the back button leads: here to the assistant.
    void closeStopsTimersStepsBackAndGoesWhereBackGoes()
    {
        AssistantActive = 1;
        open();
        QVERIFY(test::PressRow(groups(), 1));
        QVERIFY(families()->isVisible());
        // close returns false, so the close event is refused, yet the window hides, both timers
        // stop and the view steps back from the families to the groups.
        QVERIFY(!w->close());
        QVERIFY(w->isHidden());
        QVERIFY(!c<QTimer>("TimerAyuda")->isActive());
        QVERIFY(!c<QTimer>("TimerAyu")->isActive());
        QVERIFY(groups()->isVisibleTo(w.get()));
        // With AssistantActive set, closing leads to the assistant, as back would.
        QVERIFY(assistant.isVisible());
        QVERIFY(mainWindow.isHidden());
        assistant.hide();
        AssistantActive = 0;
    }
};

QTEST_MAIN(TestCertifiU)
#include "test_certifiu.moc"
