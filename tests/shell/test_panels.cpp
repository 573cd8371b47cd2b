// The two panels of the main window: the language setting and the specialisation courses.
#include "controls.h"
#include "recordingdesktop.h"
#include "shellfixture.h"

#include "shared/data/handover.h"
#include "frame/frame.h"
#include "shared/colours.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/courses.h"
#include "shared/data/report.h"
#include "shared/data/uitexts.h"
#include "shared/startup.h"
#include "shell/principal.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/shadowlabel.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QToolTip>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace tavrino;
using namespace tavrino::test;

namespace {

// The restart message, from the interface texts of the language in use.
const char* const kRestart = "T701";

// Eight on the first line, then nine lines: file lines 2-7 are two upper rows, 8-10 one lower.
const std::string kCourses =
    "8\r\n"
    "16Inform\xE1tica\r\n"
    "Inteligencia artificial y big data\r\n"
    "https://www.todofp.es/ia.html\r\n"
    "00\r\n"
    "  Desarrollo de videojuegos  \r\n"
    "https://www.todofp.es/videojuegos.html\r\n"
    "25Transporte\r\n"
    "Veh\xED" "culos h\xED" "bridos\r\n"
    "http://www.todofp.es/hibridos.html\r\n";

// Gives a cell's centre in the grid's own coordinates. visualRect is measured in the viewport, so
// mapping it up puts cell points in the same frame as heading points, and areaAt can then tell
// which child widget should get the event.
QPoint centreOf(const QTableWidget* grid, int row, int col)
{
    const QRect r = grid->visualRect(grid->model()->index(row, col));
    return grid->viewport()->mapTo(grid, r.center());
}

void sendMove(QWidget* area, QPoint pos)
{
    // Neither button nor modifier is held, so this is a plain hover. sendEvent delivers it at
    // once, so the grid's move handling has already run when the call returns and the next check
    // can read the tooltip and cursor.
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), area->mapToGlobal(QPointF(pos)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &e);
}

// The part of the grid under a point: its heading or its rows.
QWidget* areaAt(QTableWidget* grid, QPoint gridPos)
{
    // The heading is tested first. Any point outside it goes to the rows' viewport, even one below
    // the last row or past the columns.
    QWidget* heading = grid->horizontalHeader()->viewport();
    return heading->rect().contains(heading->mapFrom(grid, gridPos)) ? heading : grid->viewport();
}

void moveOver(QTableWidget* grid, QPoint gridPos)
{
    // The grid point is mapped into the chosen child, because a mouse event must carry the
    // coordinates of the widget that receives it.
    QWidget* area = areaAt(grid, gridPos);
    sendMove(area, area->mapFrom(grid, gridPos));
}

void clickAt(QTableWidget* grid, QPoint gridPos, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* area = areaAt(grid, gridPos);
    // Left button unless told otherwise. The tests pass the right button to show that it opens an
    // address too.
    QTest::mouseClick(area, button, {}, area->mapFrom(grid, gridPos));
}

// A click on a radio button's round box, where the user clicks it.
bool choose(QRadioButton* r)
{
    // A hidden or disabled button is not clicked but reported as false, so QVERIFY(choose(...))
    // fails instead of passing over a click that did nothing.
    if (!r->isVisible() || !r->isEnabled()) return false;
    QStyleOptionButton option;
    option.initFrom(r);
    // The style gives the indicator's rectangle, so the click lands on the round box whatever the
    // style or the caption's length.
    const QRect box = r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, r);
    QTest::mouseClick(r, Qt::LeftButton, {}, box.center());
    return true;
}

QPoint headingPoint(const QTableWidget* grid, int col)
{
    const QHeaderView* h = grid->horizontalHeader();
    // sectionViewportPosition follows any horizontal scrolling, and half the section size gives
    // its middle. Half the header's height gives a point inside the heading row.
    const int x = h->sectionViewportPosition(col) + h->sectionSize(col) / 2;
    return h->viewport()->mapTo(grid, QPoint(x, h->height() / 2));
}

// The width a text takes in a font.
int widthOf(const QFont& font, const QString& text, bool bold = false)
{
    // Works on a copy, so the grid's own font keeps its weight. Headings and course texts are
    // measured bold, family names plain.
    QFont f = font;
    f.setBold(bold);
    return QFontMetrics(f).horizontalAdvance(text);
}

// Whether a caption fits a control of the given size, wrapped when wrap is set.
bool fits(const QWidget* w, const QString& text, int margin, bool wrap)
{
    const QFontMetrics fm(w->font());
    // The margin is taken off the right only, leaving room for what the control draws beside its
    // text, such as a radio box or a button's frame.
    const QRect room = w->rect().adjusted(0, 0, -margin, 0);
    // With wrapping the text may break over lines, so the height check is the one that fails.
    // Without it the text stays on one line and only the width can be too big.
    const QRect need = fm.boundingRect(room, (wrap ? Qt::TextWordWrap : 0) | Qt::AlignLeft, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

}  // namespace

// init builds a fresh fixture, desktop and main window for every test, and cleanup destroys them
// in the reverse order. Tests therefore share nothing but the settings folder and the globals that
// init resets.
class TestPanels : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // Holds the data folder the tests write files into, such as the courses file and the
    // background picture.
    std::unique_ptr<ShellFixture> fx;
    // Collects the messages and addresses the form hands to the desktop, which the tests compare
    // instead of looking at the screen.
    std::unique_ptr<RecordingDesktop> desk;
    std::unique_ptr<Tform0> form;

    template <class T = QWidget>
    T* at(const char* name) const
    {
        return control<T>(form.get(), name);
    }

    // Opens the user-scope native settings, which initTestCase has pointed at the temporary
    // folder.
    QSettings settings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavrino", "tavrino"); }

    void writeBackground()
    {
        // A 64 x 40 solid picture written as the background file. The courses panel test checks
        // that its backdrop has exactly this size.
        QImage bg(64, 40, QImage::Format_RGB32);
        bg.fill(QColor(20, 120, 40));
        QVERIFY(bg.save(QString::fromStdString(fx->data.path("fondo.jpg").string()), "JPG"));
    }

    void openCourses(const std::string& file)
    {
        // The file is written before each click, so every opening of the panel reads what the test
        // has just written.
        fx->data.write("cas/cursespe", file);
        QTest::mouseClick(at<QLabel>("LabelCurEsp"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Points user settings at a temporary folder for the whole run, so no test reads or writes
        // the real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    void init()
    {
        // The fixture must exist before writeBackground, which writes into its folder. The
        // language and colour globals are set before the form is built.
        ResetHandOverState();
        settings().clear();
        fx = std::make_unique<ShellFixture>();
        writeBackground();
        LanguageIndex = 0;
        LanguageFolder = "cas/";
        // The list colour that coursesPanelOpensOverTheMenu expects as the grids' base and that
        // familyHeadingsCarryTheirIcon takes as the empty-cell colour.
        ColourListBack = 0xEAFBFF;
        ColourShadow = 0xFFFFFF;
        desk = std::make_unique<RecordingDesktop>();
        form = std::make_unique<Tform0>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        // The form goes first, while the desktop and data folder it may still use are alive.
        form.reset();
        desk.reset();
        fx.reset();
    }

    // ---- Language panel ----

    void languagePanelShowsTheLanguageInUse_data()
    {
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QString>("radio");
        // Each row gives the language index in use and the object name of the radio button that
        // must be checked. Index 1 is the button named cat.
        QTest::newRow("cas") << 0 << "cas";
        QTest::newRow("val") << 1 << "cat";
        QTest::newRow("gal") << 2 << "gal";
        QTest::newRow("eus") << 3 << "eus";
    }
    void languagePanelShowsTheLanguageInUse()
    {
        QFETCH(int, inUse);
        QFETCH(QString, radio);
        // a choice left over from an earlier opening does not stay selected
        QVERIFY(Press(at<QLabel>("LabelConfig")));
        QVERIFY(choose(at<QRadioButton>("eus")));
        QVERIFY(at<QRadioButton>("eus")->isChecked());
        QVERIFY(Press(at<QPushButton>("ButtonRetroConf")));
        // The index changes while the panel is closed, so the panel must read it when it opens.
        LanguageIndex = inUse;
        QVERIFY(at<Panel>("PanelConfig")->isHidden());
        QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
        QVERIFY(at<Panel>("PanelConfig")->isVisible());
        QVERIFY(at<QRadioButton>(qPrintable(radio))->isChecked());
        QCOMPARE(at<Panel>("PanelConfig")->geometry(), QRect(448, 184, 344, 296));
        QCOMPARE(at<Panel>("PanelConfig")->colour(), toQColor(ColourBackground));
        // the menu stays: no door, no section
        QVERIFY(!form->TransitionRunning());
        QVERIFY(form->isVisible());
        QVERIFY(desk->messages.isEmpty());
    }

    void grabarStoresTheChoice_data()
    {
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("messages");
        // stored is the index that reading the settings back must give. The restart message is
        // expected only when the choice differs from the language in use.
        QTest::newRow("unchanged") << 2 << "gal" << 2 << QStringList();
        QTest::newRow("cas to val") << 0 << "cat" << 1 << QStringList{kRestart};
        QTest::newRow("eus to cas") << 3 << "cas" << 0 << QStringList{kRestart};
        QTest::newRow("gal to eus") << 2 << "eus" << 3 << QStringList{kRestart};
    }
    void grabarStoresTheChoice()
    {
        QFETCH(int, inUse);
        QFETCH(QString, radio);
        QFETCH(int, stored);
        QFETCH(QStringList, messages);
        LanguageIndex = inUse;
        QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
        QVERIFY(choose(at<QRadioButton>(qPrintable(radio))));
        QTest::mouseClick(at<QPushButton>("ButtonGrabar"), Qt::LeftButton);
        QCOMPARE(desk->messages, messages);
        QVERIFY(at<Panel>("PanelConfig")->isHidden());
        // the texts in use stay until the next start
        QCOMPARE(LanguageIndex, inUse);
        QCOMPARE(LanguageFolder, std::string("cas/"));
        LoadLanguageSetting();
        QCOMPARE(LanguageIndex, stored);
    }

    void aSettingThatCannotBeStoredIsReported()
    {
        QTemporaryDir dir;
        // A plain file stands where the settings folder should be made, so the settings under
        // file/sub cannot be written.
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("file/sub"));
        QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
        QVERIFY(choose(at<QRadioButton>("gal")));
        QTest::mouseClick(at<QPushButton>("ButtonGrabar"), Qt::LeftButton);
        // The path is put back before any comparison: a failing QCOMPARE returns at once, and
        // later tests would otherwise keep the unwritable path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QCOMPARE(desk->messages.size(), 1);
        // The message starts with the T702 text, a newline and the settings path that could not be
        // written.
        QVERIFY2(desk->messages[0].startsWith("T702\n" + dir.filePath("file/sub")), qPrintable(desk->messages[0]));
        QCOMPARE(LanguageIndex, 0);
        // Nothing was stored and init cleared the settings, so reading back still gives 0.
        LoadLanguageSetting();
        QCOMPARE(LanguageIndex, 0);
    }

    void retrocederClosesTheLanguagePanel()
    {
        QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
        QVERIFY(choose(at<QRadioButton>("gal")));
        // Backing out discards the choice: no message, and nothing stored.
        QTest::mouseClick(at<QPushButton>("ButtonRetroConf"), Qt::LeftButton);
        QVERIFY(at<Panel>("PanelConfig")->isHidden());
        QVERIFY(desk->messages.isEmpty());
        LoadLanguageSetting();
        QCOMPARE(LanguageIndex, 0);
    }

    // ---- Courses panel ----

    void coursesPanelOpensOverTheMenu()
    {
        openCourses(kCourses);
        QVERIFY(desk->messages.isEmpty());
        QVERIFY(at<Panel>("PanelEspeG")->isVisible());
        // The panel and its backdrop cover the whole 1330 x 750 client area. The 64 x 40
        // background picture is stretched over it.
        QCOMPARE(at<Panel>("PanelEspeG")->geometry(), QRect(0, 0, 1330, 750));
        QCOMPARE(at<ImageBox>("degradeini")->geometry(), QRect(0, 0, 1330, 750));
        QVERIFY(at<ImageBox>("degradeini")->stretch());
        QCOMPARE(at<ImageBox>("degradeini")->picture().size(), QSize(64, 40));
        QCOMPARE(at<ShadowLabel>("RxLabelEspe")->text(), QString("T572"));
        QCOMPARE(at<ShadowLabel>("RxLabelEspe")->font().pointSize(), 16);
        QCOMPARE(at<ShadowLabel>("RxLabelEspe")->shadowSize(), 2);
        QCOMPARE(at<GradientButton>("ButtonRetroEspe")->text(), QString("T82"));
        QCOMPARE(at<Panel>("Panelsel")->colour(), toQColor(ColourBackground));
        QVERIFY(!form->TransitionRunning());
        QVERIFY(form->isVisible());
        for (QTableWidget* grid : {at<QTableWidget>("reja"), at<QTableWidget>("reja2")}) {
            QCOMPARE(grid->font().pointSize(), 10);
            QVERIFY(!grid->font().bold());
            QCOMPARE(grid->palette().color(QPalette::Base), toQColor(0xEAFBFF));
            QCOMPARE(grid->columnWidth(0), 250);
            QCOMPARE(grid->columnWidth(1), 450);
            QCOMPARE(grid->horizontalHeader()->height(), 30);
            QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("T583"));
        }
        // Each grid's second heading joins two texts with three spaces, a dash and three spaces.
        QCOMPARE(at<QTableWidget>("reja")->horizontalHeaderItem(1)->text(), QString("T175   -   T47"));
        QCOMPARE(at<QTableWidget>("reja2")->horizontalHeaderItem(1)->text(), QString("T175   -   T113"));
    }

    void gridsFillFromTheFile()
    {
        openCourses(kCourses);
        // The first line gives 8, the file line where the lower block starts. The nine lines after
        // it make three rows of three lines: family and name, course, address.
        QCOMPARE(CourseSplitLine, 8);
        QCOMPARE(CourseLineCount, 9);
        QCOMPARE(at<QTableWidget>("reja")->rowCount(), 2);
        QCOMPARE(at<QTableWidget>("reja2")->rowCount(), 1);
        QCOMPARE(at<QTableWidget>("reja")->rowHeight(0), 30);
        // Two digits of family are taken off the front of the first line of a row, leaving the
        // name.
        QCOMPARE(at<QTableWidget>("reja")->item(0, 0)->text(), QString("Informática"));
        QCOMPARE(at<QTableWidget>("reja")->item(0, 1)->text(), QString("Inteligencia artificial y big data"));
        // a row that goes on with the family above: no name, no family; lines are trimmed
        QCOMPARE(at<QTableWidget>("reja")->item(1, 0)->text(), QString());
        QCOMPARE(at<QTableWidget>("reja")->item(1, 1)->text(), QString("Desarrollo de videojuegos"));
        QCOMPARE(at<QTableWidget>("reja2")->item(0, 0)->text(), QString("Transporte"));
        QCOMPARE(at<QTableWidget>("reja2")->item(0, 1)->text(), QString("Vehículos híbridos"));
        // The course tables start at index 1, so entry 1 is the first row. Row 2's "00" gives
        // family 0.
        QCOMPARE(UpperCourses[1].family, 16);
        QCOMPARE(UpperCourses[2].family, 0);
        QCOMPARE(LowerCourses[1].family, 25);
        QCOMPARE(QString::fromStdString(LowerCourses[1].web), QString("http://www.todofp.es/hibridos.html"));
    }

    void lastRowMayBeShort_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("lastText");
        QTest::newRow("one line of a row") << QByteArray("2\r\n08Electricidad\r\n") << 0 << 1 << "";
        QTest::newRow("two of a row") << QByteArray("5\r\n01A\r\nx\r\nu\r\n02B\r\nCurso\r\n") << 1 << 1 << "Curso";
        // With three lines after the first, the last file line is 4. A split at 5, one past the
        // end, leaves an empty lower block and is accepted, while 6 is refused in
        // anUnusableFileShowsNothing.
        QTest::newRow("no lower block") << QByteArray("5\r\n01A\r\nx\r\nu\r\n") << 1 << 0 << "";
        QTest::newRow("empty name line") << QByteArray("2\r\n\r\nCurso\r\nu\r\n") << 0 << 1 << "Curso";
    }
    void lastRowMayBeShort()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, lastText);
        openCourses(file.toStdString());
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(at<QTableWidget>("reja")->rowCount(), upper);
        QCOMPARE(at<QTableWidget>("reja2")->rowCount(), lower);
        // The last row's text is checked only when a lower row exists.
        if (lower) QCOMPARE(at<QTableWidget>("reja2")->item(lower - 1, 1)->text(), lastText);
    }

    void familyHeadingsCarryTheirIcon()
    {
        openCourses(kCourses);
        auto* reja = at<QTableWidget>("reja");
        const QImage shot = reja->grab().toImage();
        const QColor back = toQColor(ColourListBack);
        // Counts the pixels that differ from the list colour in a 29 x 24 area at the top left of
        // a row's name cell, where a family icon would be drawn.
        auto iconArea = [&](int row) {
            const QRect cell = reja->visualRect(reja->model()->index(row, 0));
            const QPoint corner = reja->viewport()->mapTo(reja, cell.topLeft());
            int other = 0;
            for (int y = corner.y() + 4; y < corner.y() + 28; ++y)
                for (int x = corner.x() + 1; x < corner.x() + 30; ++x)
                    if (shot.pixelColor(x, y) != back) ++other;
            return other;
        };
        QVERIFY(iconArea(0) > 100);   // family 16
        QCOMPARE(iconArea(1), 0);     // "00": no icon
        // the heading row is drawn maroon-on-white, the data cells on the list colour
        const QPoint heading = at<QTableWidget>("reja")->horizontalHeader()->mapTo(at<QTableWidget>("reja"), QPoint(2, 2));
        // One pixel just inside the top-left of the heading row, in the grid's picture.
        QCOMPARE(shot.pixelColor(heading), toQColor(0x000080));
    }

    void clickOpensTheRowsAddress()
    {
        openCourses(kCourses);
        // A left click on the second upper row and a right click on the lower row. The addresses
        // must arrive in the order of the clicks.
        clickAt(at<QTableWidget>("reja"), centreOf(at<QTableWidget>("reja"), 1, 1));
        clickAt(at<QTableWidget>("reja2"), centreOf(at<QTableWidget>("reja2"), 0, 1), Qt::RightButton);
        QCOMPARE(desk->urls, (QList<QUrl>{QUrl("https://www.todofp.es/videojuegos.html"),
                                          QUrl("http://www.todofp.es/hibridos.html")}));
        QVERIFY(desk->messages.isEmpty());
    }

    void clickOutsideTheCoursesOpensNothing()
    {
        openCourses(kCourses);
        for (QTableWidget* grid : {at<QTableWidget>("reja"), at<QTableWidget>("reja2")}) {
            clickAt(grid, centreOf(grid, 0, 0));
            // Name cells and both headings of each grid open nothing.
            clickAt(grid, headingPoint(grid, 1));
            clickAt(grid, headingPoint(grid, 0));
        }
        // below the last row
        clickAt(at<QTableWidget>("reja"), centreOf(at<QTableWidget>("reja"), 1, 1) + QPoint(0, 60));
        QVERIFY(desk->urls.isEmpty());
        QVERIFY(desk->messages.isEmpty());
    }

    void onlyWebPagesAreOpened_data()
    {
        // Each address lacks a web scheme or a host. Clicking its row must open nothing and report
        // the address instead.
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("local file") << QByteArray("file:///etc/passwd");
        QTest::newRow("script") << QByteArray("javascript:alert(1)");
        QTest::newRow("no scheme") << QByteArray("www.todofp.es/ia.html");
        QTest::newRow("program") << QByteArray("/usr/bin/xterm");
        QTest::newRow("no host") << QByteArray("https:///ia.html");
    }
    void onlyWebPagesAreOpened()
    {
        QFETCH(QByteArray, address);
        openCourses("5\r\n16Inform\xE1tica\r\nCurso\r\n" + address.toStdString() + "\r\n");
        clickAt(at<QTableWidget>("reja"), centreOf(at<QTableWidget>("reja"), 0, 1));
        QVERIFY(desk->urls.isEmpty());
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains(QString::fromLatin1(address)));
    }

    void hintsOverTheGrids()
    {
        openCourses(kCourses);
        QTableWidget* reja = at<QTableWidget>("reja");
        QTableWidget* reja2 = at<QTableWidget>("reja2");
        moveOver(reja, centreOf(reja, 0, 1));
        // The upper grid's course cells show a fixed hint and the pointing hand, and its name
        // cells show neither.
        QCOMPARE(reja->toolTip(), QString("Internet... Clic/Clic! y luego espera..."));
        QCOMPARE(reja->viewport()->cursor().shape(), Qt::PointingHandCursor);
        moveOver(reja, centreOf(reja, 1, 0));
        QCOMPARE(reja->toolTip(), QString());
        QCOMPARE(reja->viewport()->cursor().shape(), Qt::ArrowCursor);
        // the upper grid's heading over the courses column has the hint too
        moveOver(reja, headingPoint(reja, 1));
        QCOMPARE(reja->toolTip(), QString("Internet... Clic/Clic! y luego espera..."));

        moveOver(reja2, centreOf(reja2, 0, 1));
        // The lower grid's hint carries the row's own address.
        QCOMPARE(reja2->toolTip(), QString("Internet... http://www.todofp.es/hibridos.html"));
        QCOMPARE(reja2->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // the window system's request for a tip shows the hint
        const QPoint at = reja2->viewport()->mapFrom(reja2, centreOf(reja2, 0, 1));
        // A ToolTip help event stands in for the window system asking for a tip. QTRY_VERIFY waits
        // for the tip to appear.
        QHelpEvent request(QEvent::ToolTip, at, reja2->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(reja2->viewport(), &request);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Internet... http://www.todofp.es/hibridos.html"));
        // Unlike the upper grid, the lower grid's course heading clears the hint.
        moveOver(reja2, headingPoint(reja2, 1));
        QCOMPARE(reja2->toolTip(), QString());
        moveOver(reja2, centreOf(reja2, 0, 0));
        QCOMPARE(reja2->toolTip(), QString());
        QCOMPARE(reja2->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void anUnusableFileShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // Each row is an unusable file and the part of the message that names the file and the
        // line at fault.
        QTest::newRow("first line no number")
            << QByteArray("ocho\r\n16A\r\nB\r\nC\r\n") << "cursespe, línea 1:";
        QTest::newRow("empty file") << QByteArray("") << "cursespe: el fichero está vacío";
        QTest::newRow("family no number")
            << QByteArray("8\r\n16A\r\nB\r\nC\r\nInf\r\nD\r\nE\r\n") << "cursespe, línea 5:";
        QTest::newRow("lower block before line 2") << QByteArray("1\r\n16A\r\nB\r\nC\r\n") << "cursespe, línea 1:";
        QTest::newRow("lower block past the end") << QByteArray("6\r\n16A\r\nB\r\nC\r\n") << "cursespe, línea 1:";
        QByteArray tooLong = "2\r\n";
        for (int i = 0; i < 101; ++i) tooLong += "00\r\n";
        QTest::newRow("101 lines after the first") << tooLong << "cursespe, línea 102:";
    }
    void anUnusableFileShowsNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        // A good file is loaded first. Going back and loading a bad one then shows that the grids
        // are emptied and do not keep the earlier rows.
        openCourses(kCourses);
        QCOMPARE(at<QTableWidget>("reja")->rowCount(), 2);
        QTest::mouseClick(at<GradientButton>("ButtonRetroEspe"), Qt::LeftButton);
        openCourses(file.toStdString());
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY2(desk->messages[0].contains(message), qPrintable(desk->messages[0]));
        QVERIFY(at<Panel>("PanelEspeG")->isVisible());
        QCOMPARE(at<QTableWidget>("reja")->rowCount(), 0);
        QCOMPARE(at<QTableWidget>("reja2")->rowCount(), 0);
        // A bad courses file is reported, yet it does not count as a failed start.
        QCOMPARE(int(StartupFailed), 0);
    }

    void aMissingFileIsReported()
    {
        // No courses file is written, so the message must be the one MissingFileMessage builds for
        // the path under DataDir, and the panel still opens empty.
        QTest::mouseClick(at<QLabel>("LabelCurEsp"), Qt::LeftButton);
        const std::string path = DataDir + "cas/cursespe";
        QCOMPARE(desk->messages, QStringList{QString::fromStdString(MissingFileMessage(path))});
        QVERIFY(at<Panel>("PanelEspeG")->isVisible());
        QCOMPARE(at<QTableWidget>("reja")->rowCount(), 0);
        QCOMPARE(int(StartupFailed), 0);
    }

    void retrocederClosesTheCoursesPanel()
    {
        openCourses(kCourses);
        QTest::mouseClick(at<GradientButton>("ButtonRetroEspe"), Qt::LeftButton);
        QVERIFY(at<Panel>("PanelEspeG")->isHidden());
        QVERIFY(form->isVisible());
        QVERIFY(desk->urls.isEmpty());
    }

    // Uses the sample data folder: the four languages list the same courses in the same rows.
    void coursesFilesAreLineAligned()
    {
        const std::string data = sampleDataDir().string() + "/";
        QVERIFY(LoadCourses(data + "cas/cursespe"));
        // Copies of the Spanish tables are taken before the other languages load, because
        // LoadCourses overwrites the same globals. Family and address are compared, while the
        // texts are allowed to differ.
        const CourseRowTable upper = UpperCourses, lower = LowerCourses;
        const int upperCount = UpperCourseCount, lowerCount = LowerCourseCount;
        for (const char* language : {"val", "gal", "eus"}) {
            QVERIFY(LoadCourses(data + language + "/cursespe"));
            QCOMPARE(UpperCourseCount, upperCount);
            QCOMPARE(LowerCourseCount, lowerCount);
            for (int r = 1; r <= upperCount; ++r) {
                QCOMPARE(UpperCourses[std::size_t(r)].family, upper[std::size_t(r)].family);
                QCOMPARE(UpperCourses[std::size_t(r)].web, upper[std::size_t(r)].web);
            }
            for (int r = 1; r <= lowerCount; ++r) {
                QCOMPARE(LowerCourses[std::size_t(r)].family, lower[std::size_t(r)].family);
                QCOMPARE(LowerCourses[std::size_t(r)].web, lower[std::size_t(r)].web);
            }
        }
        QVERIFY(desk->messages.isEmpty());
    }

    // Uses the sample data folder: every text of both panels fits where it is drawn.
    void textsFitTheirCells_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"cas", "val", "gal", "eus"}) QTest::newRow(l) << l;
    }
    void textsFitTheirCells()
    {
        QFETCH(QString, language);
        // The data folder and language switch to the sample data, and the language's texts are
        // loaded and assigned before the panel opens, so every caption is the real one.
        DataDir = sampleDataDir().string() + "/";
        LanguageFolder = language.toStdString() + "/";
        QVERIFY(LoadUITexts(DataDir + LanguageFolder + "textos", UITextTable));
        AssignUITexts();
        QTest::mouseClick(at<QLabel>("LabelCurEsp"), Qt::LeftButton);
        QCOMPARE(desk->messages, QStringList());
        QVERIFY(at<QTableWidget>("reja")->rowCount() >= 10);
        QVERIFY(at<QTableWidget>("reja2")->rowCount() >= 2);
        for (QTableWidget* grid : {at<QTableWidget>("reja"), at<QTableWidget>("reja2")}) {
            const QFont font = grid->font();
            // room of the text in a cell: from its left offset to 2 pixels before the cell's end
            const int room[2] = {grid->visualRect(grid->model()->index(0, 0)).width() - 42,
                                 grid->visualRect(grid->model()->index(0, 1)).width() - 27};
            for (int c = 0; c < 2; ++c) {
                const QString heading = grid->horizontalHeaderItem(c)->text();
                // Headings are measured bold against their section, minus 7 pixels.
                QVERIFY2(widthOf(font, heading, true) <= grid->horizontalHeader()->sectionSize(c) - 7,
                         qPrintable(heading));
            }
            int families = 0;
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QString name = grid->item(r, 0)->text();
                const QString text = grid->item(r, 1)->text();
                QVERIFY2(widthOf(font, name) <= room[0], qPrintable(name));
                QVERIFY2(widthOf(font, text, true) <= room[1], qPrintable(text));
                QVERIFY(!text.isEmpty());
                // A row with a name begins a family. Each grid must hold at least two.
                families += !name.isEmpty();
            }
            QVERIFY(families >= 2);
        }
        // every row opens a web page of the ministry
        for (const CourseRowTable* rows : {&UpperCourses, &LowerCourses})
            for (int r = 1; r <= (rows == &UpperCourses ? UpperCourseCount : LowerCourseCount); ++r) {
                const QUrl url(QString::fromStdString((*rows)[std::size_t(r)].web));
                QCOMPARE(url.scheme(), QString("https"));
                QCOMPARE(url.host(), QString("www.todofp.es"));
            }
        QVERIFY(fits(at<ShadowLabel>("RxLabelEspe"), at<ShadowLabel>("RxLabelEspe")->text(), 2, false));
        QVERIFY(fits(at<GradientButton>("ButtonRetroEspe"), at<GradientButton>("ButtonRetroEspe")->text(), 8, false));

        // the language panel keeps its design captions
        QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
        for (QRadioButton* r : {at<QRadioButton>("cas"), at<QRadioButton>("cat"), at<QRadioButton>("gal"), at<QRadioButton>("eus")})
            QVERIFY2(fits(r, r->text(), 24, false), qPrintable(r->text()));
        QVERIFY(fits(at<QLabel>("Label11"), at<QLabel>("Label11")->text(), 0, false));
        QVERIFY(fits(at<QLabel>("Label12"), at<QLabel>("Label12")->text(), 0, true));
        QVERIFY(fits(at<QPushButton>("ButtonGrabar"), at<QPushButton>("ButtonGrabar")->text(), 12, false));
        QVERIFY(fits(at<QPushButton>("ButtonRetroConf"), at<QPushButton>("ButtonRetroConf")->text(), 12, false));

        // TAVRINO_SHOTS names a folder for pictures of both panels in this language. The language
        // panel is hidden for the courses picture, then the courses panel is hidden and the
        // language panel reopened for the second picture.
        if (qEnvironmentVariableIsSet("TAVRINO_SHOTS")) {
            const QString dir = qEnvironmentVariable("TAVRINO_SHOTS");
            at<Panel>("PanelConfig")->hide();
            FrameClient(form.get())->grab().save(dir + "/courses_" + language + ".png");
            at<Panel>("PanelEspeG")->hide();
            QTest::mouseClick(at<QLabel>("LabelConfig"), Qt::LeftButton);
            FrameClient(form.get())->grab().save(dir + "/language_" + language + ".png");
        }
    }
};

QTEST_MAIN(TestPanels)
#include "test_panels.moc"
