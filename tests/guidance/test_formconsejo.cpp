// The counselling window over a small data folder: the two check lists, the rankings, the
// mean, the studies of an itinerary, the help bubble, printing, saving and leaving.
//
// Qualities 1..6 (two scales of three), interests 1..4, each list filled up to item 24.
// Profiles: itinerary 2 holds quality 3 and interest 1, itinerary 5 qualities 4 and 6 and
// interest 2, itinerary 9 interests 1 and 2 of three; the others hold items no one checks
// (20..24).
#include "controls.h"
#include "filesizelimit.h"
#include "fixture.h"
#include "languages.h"
#include "recordingdesktop.h"
#include "recordingpagesurface.h"
#include "testhelpers.h"
#include "widgethelpers.h"

#include "dialogs/aviso.h"
#include "guidance/formconsejo.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "shell/windowset.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace tavrino;
using test::sendMouse;
using test::typeAndAnswer;

namespace {

// Checks isHidden rather than isVisible, so a control counts as shown once it is not hidden
// itself, even while a hidden parent keeps it off screen.
bool shown(QWidget* w) { return !w->isHidden(); }

// Turns a UTF-8 literal into Latin-1 bytes for the list files; the window is expected to read
// "Matemáticas" back from them (see openingAListFillsItOnce). Characters outside Latin-1 become
// '?'.
std::string latin1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1().toStdString(); }

// A click on the text of a row that shows, or on its check box.
bool clickText(QListWidget* l, int row)
{
    // Refuses rather than clicks when the list is hidden, disabled or the row is out of range, so
    // the caller's QVERIFY fails instead of a click landing somewhere else.
    if (!l->isVisible() || !l->isEnabled() || row < 0 || row >= l->count())
        return false;
    // Scrolls first because a row outside the viewport has no usable visual rectangle to click in.
    l->scrollToItem(l->item(row));
    const QRect r = l->visualItemRect(l->item(row));
    // 120 pixels in from the row's left edge lands on the text, past the check indicator, so this
    // exercises a toggle by clicking the text.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 120, r.center().y()));
    return true;
}
// Clicks the check indicator itself, located with the style's own geometry for an item that has
// one.
bool clickBox(QListWidget* l, int row)
{
    if (!l->isVisible() || !l->isEnabled() || row < 0 || row >= l->count())
        return false;
    QStyleOptionViewItem o;
    o.initFrom(l);
    o.rect = l->visualItemRect(l->item(row));
    // Without HasCheckIndicator in the option, the style does not lay out an indicator rectangle
    // for the item.
    o.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, l);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, box.center());
    return true;
}

// Returns 1-based item numbers, the same numbering the profiles and checkItems use, so row 1
// checked reads as item 2.
QList<int> checkedRows(QListWidget* l)
{
    QList<int> out;
    for (int k = 0; k < l->count(); ++k)
        if (l->item(k)->checkState() == Qt::Checked)
            out << k + 1;
    return out;
}

// Collects the text of column c for every row, top to bottom, in the table's current order.
QStringList column(QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, c)->text();
    return out;
}

// Yields "(missing)" when the file cannot be opened, so a comparison with an expected text or an
// empty string fails visibly.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(missing)");
}

// Everything in folder, hidden files included, sorted.
QStringList entries(const QString& folder)
{
    // Hidden and System bring in dot-files and special entries; NoDotAndDotDot drops "." and "..";
    // sorting keeps comparisons stable.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

}  // namespace

// fx owns the temporary data folder, desk records messages, dialogs and file choices, and w is the
// window under test; init rebuilds all three for every test function.
class TestFormConsejo : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DataFixture> fx;
    std::unique_ptr<test::RecordingDesktop> desk;
    std::unique_ptr<TFormCon> w;

    // Writes both lists and a background image into a fresh data folder, then sets every global
    // the window reads: folders, texts, itineraries, profiles, degrees and higher titles.
    void install()
    {
        fx = std::make_unique<test::DataFixture>();
        // The profiles name items up to 24: both lists hold them.
        auto upTo24 = [](std::string lines, int from) {
            // Appends "Otra n" from `from` up to 24, so qualities (6 named, from 7) and interests
            // (4 named, from 5) both end with exactly 24 lines.
            for (int n = from; n <= 24; ++n)
                lines += "Otra " + std::to_string(n) + "\r\n";
            return lines;
        };
        // Accented names go through latin1 so the file holds the single-byte form.
        fx->write("cas/cualidad", upTo24(latin1("Calculo\r\nRazono\r\nMatemáticas\r\nEscribo\r\nLeo\r\n"
                                                "Literatura\r\n"), 7));
        fx->write("cas/interes", upTo24("Ciencia\r\nDeporte\r\nArte\r\nViajar\r\n", 5));
        // A plain 8x8 white JPEG saved as fondo.jpg in the data folder.
        QImage background(8, 8, QImage::Format_RGB32);
        background.fill(Qt::white);
        background.save(QString::fromStdString(fx->path("fondo.jpg").string()), "JPG");
        // LanguageFolder is "cas/", so the lists are looked up under the cas folder of DataDir;
        // missingListIsReported removes cas/interes to break that.
        DataDir = fx->dir();
        LanguageFolder = "cas/";
        // Cleared so create reads the lists; readsNothingAfterAFailedStart sets it to show the
        // opposite.
        StartupFailed = 0;
        // Each UI text n reads "T" followed by n, so a comparison such as the window title "T338"
        // names which text number the window used.
        for (int n : {22, 23, 24, 25, 26, 27, 28, 82, 274, 279, 280, 283, 284, 285, 286, 287, 288, 301,
                      302, 303, 326, 327, 328, 329, 330, 338, 339, 340, 355, 356, 357, 358, 359, 360,
                      361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371, 378, 379, 380, 381, 382,
                      383, 384, 386, 387, 388, 389, 410, 411, 412, 413, 415, 416, 417, 511, 596, 597,
                      598, 49, 140, 141, 699, 700, 703})
            AssignUIText(n, "T" + std::to_string(n));
        // Default profile for itinerary r is items {20 + r % 4, 24}, e.g. r = 1 gives {21, 24} and
        // r = 4 gives {20, 24}; no test checks those items, so these itineraries score low.
        ItineraryCount = 12;
        for (int r = 1; r <= 12; ++r) {
            Itineraries[std::size_t(r)] = "Itin " + std::to_string(r);
            QualityProfiles[std::size_t(r)] = test::countedRow({20 + r % 4, 24});
            InterestProfiles[std::size_t(r)] = test::countedRow({20 + r % 4, 24});
        }
        // Overrides matching the file header: 2 holds quality 3 and interest 1, 5 qualities 4 and
        // 6 and interest 2, 9 interests 1 and 2.
        QualityProfiles[2] = test::countedRow({3, 20});
        QualityProfiles[5] = test::countedRow({4, 6, 21});
        InterestProfiles[2] = test::countedRow({1, 20});
        InterestProfiles[5] = test::countedRow({2, 21});
        InterestProfiles[9] = test::countedRow({1, 2, 22});
        // Itinerary 9 appears in both degree records and in the one higher title's record, which
        // is why its studies list Medicina, Periodismo and Anatomía Patológica.
        DegreeCount = 2;
        DegreeNames[1] = "Medicina";
        DegreeNames[2] = "Periodismo";
        DegreeRecords[1] = {0, 5, 0, 9, 0};
        DegreeRecords[2] = {0, 3, 0, 2, 9};
        HigherTitleCount = 1;
        HigherTitles[1] = "Anatomía Patológica";
        HigherTitleRecords[1] = {};
        HigherTitleRecords[1][2] = 9;
    }

    // The old window is destroyed before a new one reads the globals; showing it runs whatever the
    // window does when shown.
    void create()
    {
        w.reset();
        w = std::make_unique<TFormCon>();
        w->show();
    }

    // The window's control called name.
    template <class T = QWidget>
    T* at(const char* name) const
    {
        return test::control<T>(w.get(), name);
    }
    // False when the named button cannot be pressed, e.g. a disabled menu button standing as a
    // view's title.
    bool press(const char* name) const { return test::Press(w.get(), name); }
    bool allShown(std::initializer_list<const char*> names) const
    {
        return std::all_of(names.begin(), names.end(), [this](const char* n) { return shown(at(n)); });
    }
    bool noneShown(std::initializer_list<const char*> names) const
    {
        return std::none_of(names.begin(), names.end(), [this](const char* n) { return shown(at(n)); });
    }
    // The bubble's eight lines are LabelAyu1 to LabelAyu8.
    QLabel* helpLine(std::size_t k) const
    {
        return at<QLabel>(qPrintable(QStringLiteral("LabelAyu%1").arg(k)));
    }
    // The itineraries as the ranking lists them, best first.
    QStringList ranked() const
    {
        // Names are padded to a fixed width in the cells, so they are trimmed before comparison.
        QStringList out;
        for (const QString& name : column(at<QTableWidget>("ListResul"), 0))
            out << name.trimmed();
        return out;
    }

    // Opens the list through its menu button, clicks the text of each 1-based item, then shows the
    // ranking; it stops at the first failure. An empty list of items still opens the list and
    // shows a ranking with nothing checked.
    bool checkItems(const char* menu, const char* list, std::initializer_list<int> items)
    {
        if (!press(menu))
            return false;
        for (int i : items)
            if (!clickText(at<CheckListBox>(list), i - 1))
                return false;
        return press("VerResul");
    }
    bool checkQualities(std::initializer_list<int> items) { return checkItems("Menucua", "ListCua", items); }
    bool checkInterests(std::initializer_list<int> items) { return checkItems("MenuGus", "Listint", items); }
    // Checks quality 3, returns to the menu, checks interests 1 and 2, returns again and opens the
    // mean; every step must succeed.
    bool toMean()
    {
        return checkQualities({3}) && press("acabarCua") && checkInterests({1, 2}) && press("acabarCua")
               && press("MenuMedia");
    }
    // Nine ticks: eight write one line each and the ninth stops the timer (see
    // helpBubbleRunsEightTicksThenStops). Lines the current help lacks come back as empty strings.
    QStringList bubble()
    {
        for (int k = 0; k < 9; ++k)
            w->TimerAyudaTimer();
        QStringList out;
        for (std::size_t k = 1; k <= 8; ++k)
            out << helpLine(k)->text();
        return out;
    }

private slots:
    // The recording desktop exists before the window, so anything the window reports while being
    // built is recorded.
    void init()
    {
        ResetHandOverState();
        desk = std::make_unique<test::RecordingDesktop>();
        AssistantActive = 0;
        install();
        create();
    }
    // The window goes first, then registered windows, the desktop and the texts; the print surface
    // is reset because print tests point it at a page that lives only on their stack.
    void cleanup()
    {
        w.reset();
        ForgetWindows();
        desk.reset();
        ClearUITexts();
        SetPrintSurface(nullptr);
    }

    // ---- Creation ----

    void createsTheMenuView()
    {
        // Both counts come from the 24-line lists written by install.
        QCOMPARE(QualityCount, 24);
        QCOMPARE(InterestCount, 24);
        QCOMPARE(w->windowTitle(), QString("T338"));
        QCOMPARE(at<GradientButton>("Menucua")->text(), QString("T301"));
        QCOMPARE(at<GradientButton>("MenuRetroCon")->text(), QString("T82"));
        // The print button's caption is a literal, not one of the assigned texts.
        QCOMPARE(at<QPushButton>("ImpResul")->text(), QString("Imprime"));
        QVERIFY(allShown({"Menucua", "MenuGus", "MenuMedia", "MenuRetroCon"}));
        QVERIFY(noneShown({"ListCua", "Listint", "ListResul", "VerResul", "revisa", "acabarCua", "ImpResul",
                           "grabar", "payuda", "LabelAviso"}));
        // The help bubble advances every 200 ms when driven by its timer.
        QCOMPARE(at<QTimer>("TimerAyuda")->interval(), 200);
    }

    // The menu shows alone, with no empty working area beside it; the area comes with a view.
    void theWorkingAreaComesWithAView_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::newRow("qualities") << "Menucua";
        QTest::newRow("interests") << "MenuGus";
    }
    void theWorkingAreaComesWithAView()
    {
        QFETCH(QString, menu);
        // The working area stays hidden until a menu button opens a view.
        QVERIFY(!shown(at<Panel>("PanelListCon")));
        QVERIFY(press(qPrintable(menu)));
        QVERIFY(allShown({"PanelListCon", "VerResul"}));
        // isVisible here, unlike shown, also proves the list's parent panel is on screen.
        QCOMPARE(at<QWidget>(menu == "Menucua" ? "ListCua" : "Listint")->isVisible(), true);
    }

    void missingListIsReported()
    {
        // The window is destroyed before the file goes, so the new one reads the folder afresh.
        w.reset();
        std::filesystem::remove(fx->path("cas/interes"));
        create();
        // Exactly one message, naming the missing list, and the start is marked failed.
        QCOMPARE(desk->messages.size(), 1);
        QVERIFY(desk->messages[0].contains("interes"));
        QVERIFY(StartupFailed);
        StartupFailed = 0;
    }

    void readsNothingAfterAFailedStart()
    {
        // With StartupFailed already set, creation reads no list: no message for the missing file,
        // and QualityCount stays at 0.
        w.reset();
        std::filesystem::remove(fx->path("cas/interes"));
        QualityCount = 0;
        StartupFailed = 1;
        create();
        QVERIFY(desk->messages.isEmpty());
        QCOMPARE(QualityCount, 0);
        StartupFailed = 0;
    }

    // ---- Check lists ----

    void openingAListFillsItOnce()
    {
        QVERIFY(press("Menucua"));
        QVERIFY(shown(at<CheckListBox>("ListCua")));
        QVERIFY(!shown(at<CheckListBox>("Listint")));
        QVERIFY(shown(at<QPushButton>("VerResul")));
        QCOMPARE(at<CheckListBox>("ListCua")->count(), 24);
        QCOMPARE(at<CheckListBox>("ListCua")->item(2)->text().trimmed(), QString("Matemáticas"));
        QVERIFY(shown(at<GradientButton>("Menucua")));
        QVERIFY(noneShown({"MenuGus", "MenuMedia", "MenuRetroCon"}));
        // The open list's menu button is marked in italic and purple, 0x800080.
        QVERIFY(at<GradientButton>("Menucua")->font().italic());
        QCOMPARE(at<GradientButton>("Menucua")->captionColour(), QColor(0x80, 0x00, 0x80));
        QCOMPARE(bubble(), QStringList({"T355", "T357", "T358", "T359", "T360", "T361", "T362", "T363"}));

        QVERIFY(clickText(at<CheckListBox>("ListCua"), 1));
        QVERIFY(clickText(at<CheckListBox>("ListCua"), 4));
        QVERIFY(clickText(at<CheckListBox>("ListCua"), 4));  // a second click takes the check away
        QCOMPARE(checkedRows(at<CheckListBox>("ListCua")), QList<int>({2}));
        QVERIFY(press("VerResul"));
        QVERIFY(press("acabarCua"));
        // Pressing Menucua again keeps the earlier answers, item 2 still checked.
        QVERIFY(press("Menucua"));  // started: the answers stay
        QCOMPARE(checkedRows(at<CheckListBox>("ListCua")), QList<int>({2}));
    }

    // One click on the indicator must toggle the item once, and must leave nothing behind that
    // swallows the following text click.
    void theCheckBoxTogglesOnce()
    {
        QVERIFY(press("MenuGus"));
        QVERIFY(shown(at<CheckListBox>("Listint")));
        QVERIFY(clickBox(at<CheckListBox>("Listint"), 2));
        QCOMPARE(checkedRows(at<CheckListBox>("Listint")), QList<int>({3}));
        QVERIFY(clickText(at<CheckListBox>("Listint"), 2));  // the click is not eaten
        QCOMPARE(checkedRows(at<CheckListBox>("Listint")), QList<int>());
    }

    // Space on row 1 checks item 2; the next text click on row 3 then checks item 4, so the key
    // left no pending guard.
    void theSpaceKeyTogglesOnceAndLeavesNoGuard()
    {
        QVERIFY(press("MenuGus"));
        at<CheckListBox>("Listint")->setCurrentRow(1);
        QTest::keyClick(at<CheckListBox>("Listint"), Qt::Key_Space);
        QCOMPARE(checkedRows(at<CheckListBox>("Listint")), QList<int>({2}));
        QVERIFY(clickText(at<CheckListBox>("Listint"), 3));  // the next click is not eaten
        QCOMPARE(checkedRows(at<CheckListBox>("Listint")), QList<int>({2, 4}));
    }

    // ---- Rankings ----

    void qualitiesRanking()
    {
        QVERIFY(checkQualities({3}));  // counts 3, 2, 1
        // Showing the ranking hides the list and its VerResul button and brings up revisa and
        // acabarCua.
        QVERIFY(!shown(at<CheckListBox>("ListCua")));
        QVERIFY(allShown({"ListResul", "revisa", "acabarCua"}));
        QVERIFY(!shown(at<QPushButton>("VerResul")));
        // The caption joins T286 and T279 with four spaces.
        QCOMPARE(at<Panel>("PanelResCon")->caption(), QString("T286    T279"));
        // Every one of the 12 itineraries is ranked, not only those scoring above the rest.
        QCOMPARE(at<QTableWidget>("ListResul")->rowCount(), 12);
        // Itinerary 2: (0.01 + 4) x 10 / (2 + 3) = 8.02; the others 0.05 in itinerary order.
        QCOMPARE(ranked().mid(0, 3), QStringList({"Itin 2", "Itin 1", "Itin 3"}));
        QCOMPARE(at<QTableWidget>("ListResul")->item(0, 0)->text().trimmed(), QString("Itin 2"));
        // Each name cell is padded to 53 characters.
        QCOMPARE(at<QTableWidget>("ListResul")->item(0, 0)->text().size(), 53);
        // Scores show one decimal after a leading space: 8.02 reads " 8.0" and 0.05 reads " 0.1".
        QCOMPARE(column(at<QTableWidget>("ListResul"), 1).mid(0, 3), QStringList({" 8.0", " 0.1", " 0.1"}));
        // WorkList6[1] holds the best line, ending with the same " 8.0".
        QCOMPARE(QString::fromStdString(std::string(WorkList6[1].view())).right(4), QString(" 8.0"));
        // A ranking's help is T364 to T371.
        QCOMPARE(bubble(), QStringList({"T364", "T365", "T366", "T367", "T368", "T369", "T370", "T371"}));

        // revisa returns to the list with item 3 still checked.
        QVERIFY(press("revisa"));
        QVERIFY(allShown({"ListCua", "VerResul"}));
        QVERIFY(noneShown({"ListResul", "PanelResCon", "acabarCua", "revisa"}));
        QCOMPARE(checkedRows(at<CheckListBox>("ListCua")), QList<int>({3}));
    }

    void meanNeedsBothLists()
    {
        QVERIFY(checkQualities({3}));
        QVERIFY(press("acabarCua"));
        QVERIFY(press("MenuMedia"));
        QCOMPARE(bubble(), QStringList({"", "", "T415", "T416", "T417", "", "", ""}));
        QVERIFY(noneShown({"ListResul", "ImpResul", "grabar"}));
        QVERIFY(allShown({"Menucua", "MenuGus", "MenuRetroCon"}));
        QVERIFY(!at<GradientButton>("MenuMedia")->font().italic());
    }

    void meanRanking()
    {
        QVERIFY(toMean());
        // Qualities: itinerary 2 8.02, 5 0.03, the others 0.05; interests: 9 6.7, 2 and 5 5.05,
        // the others 0.05.
        QCOMPARE(at<Panel>("PanelResCon")->caption(), QString("T288"));
        // The mean view alone offers printing and saving; its save button reads T330.
        QVERIFY(allShown({"ImpResul", "grabar", "acabarCua"}));
        QCOMPARE(at<QPushButton>("grabar")->text(), QString("T330"));
        QVERIFY(shown(at<GradientButton>("MenuMedia")));
        QVERIFY(noneShown({"Menucua", "MenuGus", "MenuRetroCon"}));
        // (8.02 + 5.05) / 2, (0.05 + 6.7) / 2, (0.03 + 5.05) / 2
        QCOMPARE(ranked().mid(0, 3), QStringList({"Itin 2", "Itin 9", "Itin 5"}));
        // (8.02 + 5.05) / 2 = 6.535 reads " 6.5", (0.05 + 6.7) / 2 = 3.375 reads " 3.4", (0.03 +
        // 5.05) / 2 = 2.54 reads " 2.5".
        QCOMPARE(column(at<QTableWidget>("ListResul"), 1).mid(0, 3), QStringList({" 6.5", " 3.4", " 2.5"}));
        // The mean's help has seven lines, T378 to T384; the eighth stays empty.
        QCOMPARE(bubble(), QStringList({"T378", "T379", "T380", "T381", "T382", "T383", "T384", ""}));
    }

    // A list is left only through its ranking: shown with nothing checked, every itinerary
    // scores low there (0.05), and the mean follows the other list.
    void aListShownWithNothingCheckedTakesPart()
    {
        // The qualities list is opened and its ranking shown with nothing checked, which counts as
        // answered.
        QVERIFY(checkQualities({}));
        QVERIFY(press("acabarCua"));
        QVERIFY(checkInterests({1, 2}));
        QVERIFY(press("acabarCua"));
        QVERIFY(press("MenuMedia"));
        // Itineraries 2 and 5 tie and keep itinerary order.
        QCOMPARE(ranked().mid(0, 4), QStringList({"Itin 9", "Itin 2", "Itin 5", "Itin 1"}));
        // (0.05 + 6.7) / 2, (0.05 + 5.05) / 2 twice, (0.05 + 0.05) / 2
        QCOMPARE(column(at<QTableWidget>("ListResul"), 1).mid(0, 4), QStringList({" 3.4", " 2.5", " 2.5", " 0.1"}));
    }

    void studiesOfARankingRow()
    {
        QVERIFY(toMean());
        // Row 1 of the mean ranking is itinerary 9, second after itinerary 2.
        QVERIFY(test::PressCell(at<QTableWidget>("ListResul"), 1, 0, true));  // itinerary 9
        QVERIFY(shown(at<QListWidget>("ListCarreras")));
        QVERIFY(noneShown({"ListResul", "VerResul"}));
        QStringList lines;
        for (int k = 0; k < at<QListWidget>("ListCarreras")->count(); ++k)
            lines << at<QListWidget>("ListCarreras")->item(k)->text().trimmed();
        // The name, a blank, heading T327 with the degrees, a blank, heading T326 with the higher
        // titles.
        QCOMPARE(lines, QStringList({"Itin 9", "", "T327", "Medicina", "Periodismo", "", "T326",
                                     "Anatomía Patológica"}));
        QCOMPARE(at<QListWidget>("ListCarreras")->currentRow(), 0);
        // A click on any line, here "Medicina", gives way to the ranking again.
        QVERIFY(clickText(at<QListWidget>("ListCarreras"), 3));
        QVERIFY(!shown(at<QListWidget>("ListCarreras")) && shown(at<QTableWidget>("ListResul")));

        // From the studies, acabarCua first returns to the ranking and only a second press returns
        // to the menu.
        QVERIFY(test::PressCell(at<QTableWidget>("ListResul"), 0, 0, true));
        QVERIFY(press("acabarCua"));  // from the studies: back to the ranking
        QVERIFY(shown(at<QTableWidget>("ListResul")) && !shown(at<QListWidget>("ListCarreras")));
        QVERIFY(press("acabarCua"));  // then to the menu
        QVERIFY(allShown({"Menucua", "MenuGus", "MenuMedia", "MenuRetroCon"}));
        QVERIFY(noneShown({"ListResul", "PanelResCon", "acabarCua", "ImpResul", "grabar", "revisa"}));
    }

    void hintFollowsTheMouse()
    {
        QVERIFY(checkQualities({}));
        // A move 40 pixels down the viewport shows the hint, placed 80 pixels below the pointer
        // relative to the table: table y + 40 + 80.
        sendMouse(at<QTableWidget>("ListResul")->viewport(), QEvent::MouseMove, {20, 40});
        QVERIFY(shown(at<Panel>("LabelAviso")));
        QCOMPARE(at<Panel>("LabelAviso")->y(), at<QTableWidget>("ListResul")->y() + 40 + 80);
        QCOMPARE(at<Panel>("LabelAviso")->caption(), QString("T283"));
        // Moving over the working panel, outside the ranking, hides the hint.
        sendMouse(at<Panel>("PanelListCon"), QEvent::MouseMove, {2, 2});
        QVERIFY(!shown(at<Panel>("LabelAviso")));
    }

    // The hint never stays over what follows: it goes when the pointer leaves the rows or the
    // ranking, and when the view changes.
    void hintGoesWithItsRow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("below the last row") << "below";
        QTest::newRow("out of the ranking") << "leave";
        QTest::newRow("back to the list") << "revisa";
        QTest::newRow("back to the menu") << "acabarCua";
        QTest::newRow("studies of a row") << "studies";
    }
    void hintGoesWithItsRow()
    {
        QFETCH(QString, way);
        QVERIFY(checkQualities({}));
        auto* ranking = at<QTableWidget>("ListResul");
        sendMouse(ranking->viewport(), QEvent::MouseMove, {20, 40});
        QVERIFY(shown(at<Panel>("LabelAviso")));
        if (way == "below") {
            // Bottom of the last row in viewport coordinates; the row needs room beneath it, else
            // QVERIFY2 fails with its message.
            const int last = ranking->rowViewportPosition(ranking->rowCount() - 1)
                             + ranking->rowHeight(ranking->rowCount() - 1);
            QVERIFY2(last + 2 < ranking->viewport()->height(), "the ranking fills its view");
            sendMouse(ranking->viewport(), QEvent::MouseMove, {20, last + 2});
        } else if (way == "leave") {
            // A synthetic Leave event stands for the pointer leaving the rows' viewport.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(ranking->viewport(), &leave);
        } else if (way == "revisa") {
            QVERIFY(press("revisa"));
        } else if (way == "acabarCua") {
            QVERIFY(press("acabarCua"));
        } else {
            // Opening the studies of the first row.
            QVERIFY(test::PressCell(ranking, 0, 0, true));
        }
        QVERIFY(!shown(at<Panel>("LabelAviso")));
    }

    // The menu button left beside a view names it: it leads nowhere, and "Continuar" goes back
    // to the menu alone, without the list, the ranking or their help.
    void continueLeadsToTheMenuAlone_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("qualities ranking") << "Menucua";
        QTest::newRow("interests ranking") << "MenuGus";
        QTest::newRow("mean") << "MenuMedia";
    }
    void continueLeadsToTheMenuAlone()
    {
        QFETCH(QString, view);
        // Each row first reaches its view by the usual path.
        if (view == "Menucua")
            QVERIFY(checkQualities({3}));
        else if (view == "MenuGus")
            QVERIFY(checkInterests({1}));
        else
            QVERIFY(toMean());
        auto* named = at<GradientButton>(qPrintable(view));
        QVERIFY(named->isVisible());
        // The view's own menu button stays visible but disabled, so press refuses it; its disabled
        // text keeps the purple mark.
        QVERIFY(!press(qPrintable(view)));  // shown as the view's title, not clickable
        QCOMPARE(named->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0x80, 0x00, 0x80));
        // The help panel is up before leaving, so its going can be checked.
        QVERIFY(shown(at<Panel>("payuda")));
        QVERIFY(press("acabarCua"));
        // All four menu buttons return enabled; QVERIFY2 names the one that fails.
        for (const char* b : {"Menucua", "MenuGus", "MenuMedia", "MenuRetroCon"})
            QVERIFY2(shown(at(b)) && at(b)->isEnabled(), b);
        QVERIFY(noneShown({"ListCua", "Listint", "VerResul", "revisa", "acabarCua", "ListResul", "PanelResCon",
                           "ListCarreras", "ImpResul", "grabar", "PanelListCon", "payuda"}));
        // The help timer stops with the view, so no tick writes into the menu.
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        // The lists open again from the menu, with their answers.
        QVERIFY(press("Menucua"));
        QVERIFY(allShown({"ListCua", "VerResul"}));
        QVERIFY(noneShown({"Listint", "acabarCua", "revisa"}));
    }

    // Back from a ranking to its questions, the bubble says again what to do with them: the
    // button the ranking's help speaks of is gone.
    void backToTheQuestionsTellsWhatToDo()
    {
        QVERIFY(checkInterests({1}));
        QCOMPARE(bubble()[5], QString("T369"));
        QVERIFY(press("revisa"));
        QVERIFY(!shown(at<GradientButton>("acabarCua")));
        // Back at the interests list, the bubble is that list's help again, starting with T356.
        QCOMPARE(bubble(), QStringList({"T356", "T357", "T358", "T359", "T360", "T361", "T362", "T363"}));
    }

    void helpBubbleRunsEightTicksThenStops()
    {
        // Opening a list shows the help panel and starts its timer.
        QVERIFY(press("MenuGus"));
        QVERIFY(shown(at<Panel>("payuda")));
        QVERIFY(at<QTimer>("TimerAyuda")->isActive());
        for (int k = 1; k <= 8; ++k) {  // one more line at each tick
            w->TimerAyudaTimer();
            QVERIFY(!helpLine(std::size_t(k))->text().isEmpty());
            if (k < 8)
                QVERIFY(helpLine(std::size_t(k + 1))->text().isEmpty());
        }
        // The interests help starts with T356, not the qualities' T355.
        QCOMPARE(helpLine(1)->text(), QString("T356"));
        // Compared premultiplied, as the pixmap keeps it: straight alpha does not survive the round trip.
        QCOMPARE(at<ImageBox>("chica")->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 WalkingFrames().image(7).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // The ninth tick ends the bubble and stops the timer.
        w->TimerAyudaTimer();
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        QCOMPARE(HelpStep, 0);  // the program-wide step is not this window's
    }

    // ---- Restarting ----

    void showingAgainAsksToRestart_data()
    {
        QTest::addColumn<int>("reply");
        // kModalYes restarts and clears the answers; kModalNo keeps them.
        QTest::newRow("yes") << kModalYes;
        QTest::newRow("no") << kModalNo;
    }
    void showingAgainAsksToRestart()
    {
        QFETCH(int, reply);
        QVERIFY(checkQualities({3}));
        QVERIFY(press("acabarCua"));
        // Hiding then showing with answers given must ask once, in a dialog whose LabelNombre
        // reads T329.
        w->hide();
        QString question;
        desk->dialogAnswers.enqueue([&](QDialog& d) {
            question = d.findChild<QLabel*>("LabelNombre")->text();
            return reply;
        });
        w->show();
        QCOMPARE(desk->dialogs, 1);
        QCOMPARE(question, QString("T329"));
        // After a restart the qualities button loses its started mark and its checks; declining
        // keeps both.
        QCOMPARE(at<GradientButton>("Menucua")->font().italic(), reply != kModalYes);
        QVERIFY(press("Menucua"));
        QCOMPARE(checkedRows(at<CheckListBox>("ListCua")), reply == kModalYes ? QList<int>() : QList<int>({3}));
    }

    void showingWithoutAnswersAsksNothing()
    {
        // With no answers given, showing again asks nothing.
        w->hide();
        w->show();
        QCOMPARE(desk->dialogs, 0);
    }

    // ---- Printing and saving ----

    void printsBothParts()
    {
        QVERIFY(toMean());
        // A recording page surface stands in for the printer, and the name dialog is answered by
        // the queued callback.
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        QTemporaryDir tmp;
        desk->printToPdf = tmp.filePath("r.pdf");
        QString proposed;
        desk->dialogAnswers.enqueue([&](QDialog& d) {
            proposed = d.findChild<QLineEdit*>("EditNombre")->text();
            d.findChild<QLineEdit*>("EditNombre")->setText("Lucía");
            return kModalYes;
        });
        // Answering No to the second question prints the rankings only.
        desk->askAnswers.enqueue(QMessageBox::No);  // part one only
        QVERIFY(press("ImpResul"));

        // The first name proposed is empty; Lucía is typed in.
        QCOMPARE(proposed, QString());
        QCOMPARE(page.documents, 1);
        // The one message recorded is compared whole.
        QCOMPARE(desk->messages, QStringList({"T274 ??"}));
        const auto& first = page.pages[0];
        QVERIFY(first.find("T284 Lucía"));
        // The ranking heading is indented 26 spaces, bold, 12 point and fixed pitch.
        const auto* heading = first.find(QString(26, ' ') + "T279");
        QVERIFY(heading && heading->bold);
        QCOMPARE(heading->pointSize, 12);
        QVERIFY(heading->fixedPitch);
        // The printed mean line: five spaces, the name padded to 53, then the mean " 6.5"; it is
        // not bold.
        const QString best = "     " + QString("Itin 2").leftJustified(53) + " 6.5";
        QVERIFY(first.find(best) && !first.find(best)->bold);
        // T598 closes the part, indented 44 spaces.
        QVERIFY(first.find(QString(44, ' ') + "T598"));
        // BoldLines[0] is back to 0 once printing is done.
        QCOMPARE(BoldLines[0], 0);
        QCOMPARE(bubble()[1], QString("T410"));

        // Again, with part two: the name given last is proposed; the studies of the three
        // best itineraries follow the rankings in the same document, each name bold.
        desk->dialogAnswers.enqueue([&](QDialog& d) {
            proposed = d.findChild<QLineEdit*>("EditNombre")->text();
            return kModalYes;
        });
        desk->askAnswers.enqueue(QMessageBox::Yes);
        QVERIFY(press("ImpResul"));
        // The second time, the last name given is proposed.
        QCOMPARE(proposed, QString("Lucía"));
        QCOMPARE(page.documents, 2);
        QVERIFY(page.ended);
        QVERIFY(page.pages.first().find("T284 Lucía"));
        const auto& second = page.pages.last();
        QVERIFY(second.find("T340"));
        for (const char* name : {"Itin 2", "Itin 9", "Itin 5"})
            QVERIFY(second.find(name) && second.find(name)->bold);
        // Only the three best itineraries get studies, so itinerary 1 has none.
        QVERIFY(!second.find("Itin 1"));
        // Study names print with a leading space.
        QVERIFY(second.find(" Periodismo"));
        QVERIFY(second.find(" Anatomía Patológica"));
        QCOMPARE(BoldLines[0], 0);
    }

    void cancellingPrintsNothing_data()
    {
        // The "name" row cancels the name dialog; the "print dialog" row gives a name and leaves
        // printToPdf empty.
        QTest::addColumn<bool>("cancelName");
        QTest::newRow("name") << true;
        QTest::newRow("print dialog") << false;
    }
    void cancellingPrintsNothing()
    {
        QFETCH(bool, cancelName);
        QVERIFY(toMean());
        // The bubble is run out first so its timer is stopped; an active timer afterwards would
        // mean a new bubble for the report.
        bubble();
        test::RecordingPageSurface page;
        SetPrintSurface(&page);
        desk->printToPdf = cancelName ? "/tmp/never.pdf" : QString();
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", cancelName ? kModalNo : kModalYes));
        QVERIFY(press("ImpResul"));
        QCOMPARE(page.documents, 0);
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());  // no bubble for a cancelled report
        QCOMPARE(BoldLines[0], 0);
    }

    // A report that did not reach the printer or its file whole is never called printed: the
    // failure is told, the bubble does not say it was sent, and a PDF it would replace stays.
    void failedPrintIsNotCalledPrinted_data()
    {
        QTest::addColumn<int>("failure");  // 0 the job, 1 the studies' page, 2 the end, 3 a full disk
        QTest::addColumn<bool>("studies");
        QTest::addColumn<int>("messages");
        QTest::newRow("printer refuses the job") << 0 << true << 1;
        QTest::newRow("no page for the studies") << 1 << true << 2;
        QTest::newRow("document not finished") << 2 << false << 2;
        QTest::newRow("PDF on a full disk") << 3 << false << 2;
        QTest::newRow("PDF with the studies on a full disk") << 3 << true << 2;
    }
    void failedPrintIsNotCalledPrinted()
    {
        QFETCH(int, failure);
        QFETCH(bool, studies);
        QFETCH(int, messages);
        QVERIFY(toMean());
        bubble();
        test::RecordingPageSurface page;
        // failPage 2 fails the second page, where the studies go, so that row answers Yes to the
        // studies.
        page.failBegin = failure == 0;
        page.failPage = failure == 1 ? 2 : 0;
        page.failEnd = failure == 2;
        // The full-disk rows install no recording surface, so the report goes to the PDF path.
        if (failure < 3)
            SetPrintSurface(&page);
        QTemporaryDir tmp;
        // A previous report already sits at the PDF path and must survive any failure byte for
        // byte.
        const QByteArray old = "%PDF-1.4 old report\n%%EOF\n";
        desk->printToPdf = tmp.filePath("r.pdf");
        {
            QFile f(desk->printToPdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        desk->dialogAnswers.enqueue(typeAndAnswer("Lucía", kModalYes));
        desk->askAnswers.enqueue(studies ? QMessageBox::Yes : QMessageBox::No);
        {
            // The size limit lasts only for the press; it is released when the block ends, before
            // the checks read files.
            std::unique_ptr<test::FileSizeLimit> disk;
            if (failure == 3)
                disk = std::make_unique<test::FileSizeLimit>(1024);
            QVERIFY(press("ImpResul"));
        }
        QCOMPARE(desk->messages.size(), messages);
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        // T410 is the bubble line after a successful print (see printsBothParts).
        QVERIFY(!bubble().contains("T410"));
        QCOMPARE(BoldLines[0], 0);
        QFile f(desk->printToPdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
    }

    void savesTheReport()
    {
        QVERIFY(toMean());
        QCOMPARE(bubble()[0], QString("T378"));
        QTemporaryDir tmp;
        // The slash in "Ana/Gil" becomes an underscore in the proposed file name.
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana/Gil", kModalYes));
        desk->saveAs(tmp.filePath("informe"));  // no extension: TXT is added
        QVERIFY(press("grabar"));

        // One save dialog, with the caption T330.
        QCOMPARE(desk->saveProposals.size(), 1);
        QCOMPARE(QFileInfo(desk->saveProposals[0]).fileName(), QString("Ana_Gil.TXT"));
        QCOMPARE(desk->saveCaptions, QStringList{"T330"});
        const QString text = readAll(tmp.filePath("informe.TXT"));
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), PrintLineCount + 1);  // every line ends with LF
        QCOMPARE(lines[0], QString("T596 T597"));  // the title with the name is not written
        QVERIFY(!text.contains("T284"));
        QCOMPARE(lines[2], QString(26, ' ') + "T279");
        QCOMPARE(lines[4], "     " + QString("Itin 2").leftJustified(53) + " 8.0");
        QCOMPARE(lines[49], QString(44, ' ') + "T598");
        QCOMPARE(lines[50], QString("T340"));  // the studies follow at once
        QCOMPARE(lines[52], QString("Itin 2"));
        QVERIFY(shown(at<QTableWidget>("ListResul")));
        // After saving, the bubble starts with T22.
        QCOMPARE(bubble()[0], QString("T22"));
        // A successful save reports nothing.
        QVERIFY(desk->messages.isEmpty());
    }

    // After saving, the bubble's last line tells which button to press: one that is there.
    void savedHelpNamesTheButtonThere_data() { test::addLanguageRows(); }
    void savedHelpNamesTheButtonThere()
    {
        QFETCH(int, language);
        // Indexed by the language column from addLanguageRows.
        const std::string folder[] = {"cas", "val", "gal", "eus"};
        // Texts 22 to 28, 511 and 841 are taken from each language's sample textos file, converted
        // from Latin-1 and trimmed of trailing blanks; the QVERIFY proves the file reaches line n.
        for (int n : {22, 23, 24, 25, 26, 27, 28, 511, 841}) {
            const auto lines = test::sampleDataLines(folder[language] + "/textos");
            QVERIFY(n <= int(lines.size()));
            AssignUIText(n, TrimTrailingBlanks(Latin1ToUtf8(lines[std::size_t(n - 1)])));
        }
        // The window is created again so it picks up the texts just assigned.
        create();
        QVERIFY(toMean());
        QTemporaryDir tmp;
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalYes));
        desk->saveAs(tmp.filePath("Ana"));
        QVERIFY(press("grabar"));
        QString last;
        for (const QString& line : bubble())
            if (!line.isEmpty()) last = line;
        auto* onward = at<GradientButton>("acabarCua");
        QVERIFY(shown(onward) && onward->isEnabled());
        QVERIFY(!onward->text().isEmpty());
        // The bubble's last non-empty line must contain the text of acabarCua, the button that is
        // there.
        QVERIFY2(last.contains(onward->text()), qPrintable(last + " / " + onward->text()));
    }

    void overwriteIsAskedFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes replaces") << int(QMessageBox::Yes);
        QTest::newRow("no keeps") << int(QMessageBox::No);
    }
    void overwriteIsAskedFirst()
    {
        QFETCH(int, answer);
        QVERIFY(toMean());
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old\n");
        }
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalYes));
        // "Ana" gets .TXT added, which names the existing file, so the question comes only after
        // the extension is added.
        desk->saveAs(tmp.filePath("Ana"));  // the extension is added: asked here
        // Running the bubble out stops its timer, so an active timer later means praise for the
        // save.
        bubble();
        desk->askAnswers.enqueue(QMessageBox::StandardButton(answer));
        QVERIFY(press("grabar"));
        // The overwrite question is recorded as T699, a newline and the full path.
        QCOMPARE(desk->messages, QStringList{"T699\n" + path});
        if (answer == QMessageBox::Yes)
            QVERIFY(readAll(path).startsWith("T596 T597\n"));
        else
            QCOMPARE(readAll(path), QString("old\n"));
        // Praise for the file written; declining to replace it leaves the bubble as it was.
        QCOMPARE(at<QTimer>("TimerAyuda")->isActive(), answer == QMessageBox::Yes);
        QCOMPARE(bubble()[0], QString(answer == QMessageBox::Yes ? "T22" : "T378"));
    }

    void cancelledSaveWritesNothing()
    {
        QVERIFY(toMean());
        QCOMPARE(bubble()[0], QString("T378"));
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalYes));
        QVERIFY(press("grabar"));  // the save dialog answers nothing
        QVERIFY(shown(at<QTableWidget>("ListResul")));
        QVERIFY(desk->messages.isEmpty());
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        QCOMPARE(bubble()[0], QString("T378"));  // the bubble as it was
    }

    // A file that cannot be written is reported, and the bubble praises nothing.
    void unwritableFileIsReported_data()
    {
        // One path under folders that do not exist, one under a regular file standing where a
        // folder should be.
        QTest::addColumn<QString>("where");
        QTest::newRow("missing folder") << "no/such/dir/Ana.TXT";
        QTest::newRow("folder is a file") << "file/Ana.TXT";
    }
    void unwritableFileIsReported()
    {
        QFETCH(QString, where);
        QVERIFY(toMean());
        QCOMPARE(bubble()[0], QString("T378"));
        QTemporaryDir tmp;
        {
            QFile file(tmp.filePath("file"));  // a regular file where a folder should be
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalYes));
        desk->saveAs(tmp.filePath(where));
        QVERIFY(press("grabar"));
        QCOMPARE(desk->messages.size(), 1);
        // The report is T700, the path and a newline, with more text after it.
        QVERIFY(desk->messages[0].startsWith("T700\n" + tmp.filePath(where) + "\n"));
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        // The mean's help is left as it was, with no praise line.
        QCOMPARE(bubble(), QStringList({"T378", "T379", "T380", "T381", "T382", "T383", "T384", ""}));
    }

    // A name typed in the save dialog lands, cleaned, visible and with its extension, in the
    // folder the dialog showed.
    void typedNameLandsInTheFolderShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        // A leading dot is dropped; "../x" turns into "_x" and stays in the folder shown.
        QTest::newRow("hidden") << ".oculto" << "oculto.TXT";
        QTest::newRow("one folder up") << "../x" << "_x.TXT";
    }
    void typedNameLandsInTheFolderShown()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QVERIFY(toMean());
        QTemporaryDir tmp;
        const QString shownFolder = tmp.filePath("shown");
        QVERIFY(QDir().mkpath(shownFolder));
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalYes));
        // saveTyped gives the dialog's folder and the typed text as they are.
        desk->saveTyped(shownFolder, typed);
        QVERIFY(press("grabar"));
        QVERIFY(desk->messages.isEmpty());
        // Only the cleaned file lies in the folder shown, and nothing beside that folder, so
        // nothing was written one level up.
        QCOMPARE(entries(shownFolder), QStringList{file});
        QCOMPARE(entries(tmp.path()), QStringList{"shown"});
        QVERIFY(readAll(QDir(shownFolder).filePath(file)).startsWith("T596 T597\n"));
    }

    // Saved or not (a full disk), the mean view shows what it showed before: the ranking under
    // its heading, or the studies of a row; a failed write leaves the old file whole.
    void theViewStaysAfterSaving_data()
    {
        QTest::addColumn<bool>("studies");
        QTest::addColumn<bool>("full");
        QTest::newRow("ranking, saved") << false << false;
        QTest::newRow("ranking, full disk") << false << true;
        QTest::newRow("studies, saved") << true << false;
        QTest::newRow("studies, full disk") << true << true;
    }
    void theViewStaysAfterSaving()
    {
        QFETCH(bool, studies);
        QFETCH(bool, full);
        QVERIFY(toMean());
        if (studies)
            QVERIFY(test::PressCell(at<QTableWidget>("ListResul"), 1, 0, true));  // itinerary 9
        QCOMPARE(shown(at<QListWidget>("ListCarreras")), studies);
        // The ranking's names and the study line count are kept to compare after saving.
        const QStringList ranking = column(at<QTableWidget>("ListResul"), 0);
        const int studyLines = at<QListWidget>("ListCarreras")->count();
        QTemporaryDir tmp;
        const QString path = tmp.filePath("Ana.TXT");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old report\n");
        }
        desk->dialogAnswers.enqueue(typeAndAnswer("Ana", kModalYes));
        desk->saveAs(path);
        // Ana.TXT exists, so the overwrite question is answered Yes.
        desk->askAnswers.enqueue(QMessageBox::Yes);
        {
            std::unique_ptr<test::FileSizeLimit> disk;
            if (full) {
                // A 200-byte limit; active() confirms the limit took hold, so the full rows really
                // fail the write.
                disk = std::make_unique<test::FileSizeLimit>(200);
                QVERIFY(disk->active());
            }
            QVERIFY(press("grabar"));
        }
        // Success or failure, no extra or temporary file is left beside Ana.TXT.
        QCOMPARE(entries(tmp.path()), QStringList{"Ana.TXT"});
        if (full) {
            QCOMPARE(readAll(path), QString("old report\n"));
            // Two messages: the overwrite question and the failure. The failure has three lines:
            // T700, the path, and a reason that is neither empty nor contains "nknown".
            QCOMPARE(desk->messages.size(), 2);
            const QStringList message = desk->messages[1].split('\n');
            QCOMPARE(message.size(), 3);
            QCOMPARE(message[0], QString("T700"));
            QCOMPARE(message[1], path);
            QVERIFY2(!message[2].isEmpty() && !message[2].contains("nknown"), qPrintable(message[2]));
        } else {
            QVERIFY(readAll(path).startsWith("T596 T597\n"));
            // Only the overwrite question is recorded when the save succeeds.
            QCOMPARE(desk->messages.size(), 1);
        }
        QVERIFY(shown(at<Panel>("PanelResCon")));
        QCOMPARE(at<Panel>("PanelResCon")->caption(), QString("T288"));
        QCOMPARE(shown(at<QListWidget>("ListCarreras")), studies);
        QCOMPARE(shown(at<QTableWidget>("ListResul")), !studies);
        QCOMPARE(column(at<QTableWidget>("ListResul"), 0), ranking);
        QCOMPARE(at<QListWidget>("ListCarreras")->count(), studyLines);
        QVERIFY(allShown({"grabar", "ImpResul", "acabarCua"}));
        QCOMPARE(bubble()[0], QString(full ? "T378" : "T22"));  // praise only for a file written
        if (studies) {  // and the studies give way to the ranking as before
            QVERIFY(clickText(at<QListWidget>("ListCarreras"), 0));
            QVERIFY(shown(at<QTableWidget>("ListResul")) && !shown(at<QListWidget>("ListCarreras")));
        }
    }

    // ---- Leaving ----

    void backFollowsTheBackRule_data()
    {
        QTest::addColumn<bool>("assistant");
        QTest::newRow("main window") << false;
        QTest::newRow("assistant") << true;
    }
    void backFollowsTheBackRule()
    {
        QFETCH(bool, assistant);
        // Both target windows are registered; AssistantActive decides which one MenuRetroCon
        // brings up.
        QWidget mainWindow, assistantWindow;
        SetWindow(WindowId::form0, &mainWindow);
        SetWindow(WindowId::Form5, &assistantWindow);
        AssistantActive = assistant;
        QVERIFY(press("MenuMedia"));  // before both lists: a help bubble on its way
        QVERIFY(shown(at<Panel>("payuda")) && at<QTimer>("TimerAyuda")->isActive());
        QVERIFY(press("MenuRetroCon"));
        // Leaving hides this window and its help and stops the timer of the bubble on its way.
        QVERIFY(w->isHidden());
        QVERIFY(!shown(at<Panel>("payuda")));
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        QCOMPARE(mainWindow.isVisible(), !assistant);
        QCOMPARE(assistantWindow.isVisible(), assistant);
        // Reset so later code sees no assistant.
        AssistantActive = 0;
    }

    void closeBoxAsksToQuit()
    {
        QVERIFY(press("Menucua"));
        QVERIFY(at<QTimer>("TimerAyuda")->isActive());
        // Declining the close question keeps the window open and StartupFailed clear, but the help
        // timer stops anyway.
        desk->answerDialog(kModalNo);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(!at<QTimer>("TimerAyuda")->isActive());
        QVERIFY(!StartupFailed);
        // Accepting closes the window and marks StartupFailed; it is cleared again before the test
        // ends.
        desk->answerDialog(kModalYes);
        QVERIFY(w->close());
        QVERIFY(StartupFailed);
        StartupFailed = 0;
    }

    // ---- The window set ----

    void joinsTheWindowSet()
    {
        // The test's own window goes first, so only the window set's instance exists.
        w.reset();
        SelectedDegree = 7;
        QVERIFY(CreateWindow(WindowId::FormCon));
        QVERIFY(Window<WindowId::FormCon>());
        // Creating the window through the set resets SelectedDegree from 7 to 0.
        QCOMPARE(SelectedDegree, 0);
        // WindowOf gives the same pointer as the typed accessor.
        QCOMPARE(WindowOf(WindowId::FormCon), static_cast<QWidget*>(Window<WindowId::FormCon>()));
        // After DeleteWindow the typed accessor returns null.
        DeleteWindow(WindowId::FormCon);
        QVERIFY(!Window<WindowId::FormCon>());
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test,
// with init and cleanup around each one.
QTEST_MAIN(TestFormConsejo)
#include "test_formconsejo.moc"
