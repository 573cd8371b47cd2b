/*
 * Tests the style pass and the window frame that are applied to each window kind. ApplyStylePass
 * restyles a window's named controls kind by kind, following a table for each WindowKind.
 * ApplyWindowFrame also moves the design into a client widget with a scroll area, sizes and
 * centres the window for the screen set through SetFrameScreen, and loads background images from
 * DataDir. TestWindow builds a design-like window whose controls all carry their own font, palette
 * and cursor, so checkRule can tell what the pass changed from what it kept. main runs the
 * TestFrame suite, or only the FrameShot picture when TAVRINO_SHOT is set.
 */
#include "fixture.h"
#include "frame/frame.h"
#include "recordingdesktop.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "ui_promoted.h"
#include "widgets/bitbutton.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/paintbox.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"
#include "widgets/shadowlabel.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace tavrino;

// Registered as a metatype so that WindowKind can be a QTest data column.
Q_DECLARE_METATYPE(tavrino::WindowKind)

namespace {

// These design values differ from anything the pass sets, so any change made to a control shows up
// as a mismatch with them.
const QColor kDesignBase(0x12, 0x34, 0x56);
const QColor kDesignWindow(0x65, 0x43, 0x21);
const QColor kDesignText(0x0A, 0x0B, 0x0C);
const QColor kDesignGreen(0x00, 0xC0, 0x00);
constexpr int kDesignButtonHeight = 40;

// The design font is italic, 15 points, with a family that the pass never sets. That lets
// checkRule see which of family, size, weight and slant a rule replaced.
QFont designFont()
{
    QFont f;
    f.setFamilies({"DesignFace"});
    f.setPointSize(15);
    f.setItalic(true);
    return f;
}

// A window as a design file would build it: one named control of each kind, every one with
// a font, colours and cursor of its own so that the pass's effect shows.
struct TestWindow {
    // Owns the top-level window; every control is its child and is deleted with it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // Creates a child of type T with the design font and palette. The widget's starting cursor is
    // saved in the designCursor property, so checkRule can tell a cursor the pass set from the one
    // the widget began with.
    template <class T>
    T* add(const char* name, QRect geometry = QRect(10, 10, 120, 40))
    {
        auto* w = new T(window.get());
        w->setObjectName(name);
        w->setGeometry(geometry);
        w->setFont(designFont());
        QPalette pal = w->palette();
        // Base and Button are the fill roles of list-like controls and buttons, and Window is the
        // fill role of labels and panels. Text, WindowText and ButtonText are the matching text
        // roles.
        for (auto role : {QPalette::Base, QPalette::Button})
            pal.setColor(role, kDesignBase);
        pal.setColor(QPalette::Window, kDesignWindow);
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(role, kDesignText);
        w->setPalette(pal);
        w->setProperty("designCursor", int(w->cursor().shape()));
        return w;
    }

    // Adds one control of each kind that the pass tells apart, under the object names the rules of
    // eachWindowStylesEachKindItsOwnWay are written against. A background name also adds an
    // ImageBox under that name, which ApplyWindowFrame fills from DataDir.
    explicit TestWindow(const char* background = nullptr)
    {
        window->setObjectName("TestWindow");
        add<QLabel>("Label1")->setText("Etiqueta");
        add<QPushButton>("Button1")->setText("Botón");
        add<BitButton>("BitBtn1")->setText("Bit");
        add<QListWidget>("List1");
        add<CheckListBox>("CheckList1");
        add<QTableWidget>("Grid1");
        add<QTreeWidget>("Tree1");
        add<QPlainTextEdit>("Memo1");
        add<RichMemo>("Rich1");
        add<Panel>("Panel1");
        add<PaintBox>("PaintBox1");
        add<ShadowLabel>("RxLabel1")->setText("Sombra");
        add<QLineEdit>("Edit1");
        add<QComboBox>("Combo1");
        // The gradient button gets the design height and one flat green in all three looks, so a
        // styled button shows both a new height and a new colour.
        auto* g = add<GradientButton>("BotGrad", QRect(200, 200, 150, kDesignButtonHeight));
        g->setText("Gradiente");
        for (auto look : {GradientButton::Look::Normal, GradientButton::Look::Hover,
                          GradientButton::Look::Pressed})
            g->setLook(look, kDesignGreen, kDesignGreen);
        if (background)
            add<ImageBox>(background, QRect(0, 0, 50, 50));
        window->resize(400, 300);
    }

    template <class T = QWidget>
    T* get(const char* name) const
    {
        // Returns null when no child has that name or that child is not a T.
        return window->findChild<T*>(name);
    }
};

// The pass's rule for one control, written as in the style table of the window:
// "-" untouched; otherwise words: Main / Grid (font name), a size, regular / bold,
// hand (cursor), black (text), bg:ListBack / bg:Background. What is not named is kept.
void checkRule(QWidget* w, const QString& rule, QPalette::ColorRole fillRole,
               QPalette::ColorRole textRole)
{
    // Every failure message starts with the control's name and its rule.
    const QString what = w->objectName() + " [" + rule + "]";
    const QStringList words = rule.split(' ', Qt::SkipEmptyParts);
    const QFont f = w->font();
    const QFont d = designFont();

    // The expected values start from the design. Each rule word then overrides one of them, in
    // order, so a later word wins.
    QString family = d.families().value(0);
    int size = d.pointSize();
    bool bold = d.bold(), italic = d.italic();
    auto cursor = Qt::CursorShape(w->property("designCursor").toInt());
    QColor fill = kDesignBase, text = kDesignText;
    // Controls whose fill role is Window start from the design window colour rather than the base
    // colour.
    if (fillRole == QPalette::Window)
        fill = kDesignWindow;
    // Worked example: "Main 10 regular hand" sets the family to FontMain, the size to 10, bold and
    // italic off and the cursor to a pointing hand, while fill and text keep the design colours.
    // "regular" also clears italic because the design font is italic, and any whole number is
    // taken as a point size.
    for (const QString& word : words) {
        bool isNumber = false;
        const int n = word.toInt(&isNumber);
        if (word == "-")
            ;
        else if (word == "Main")
            family = QString::fromStdString(FontMain);
        else if (word == "Grid")
            family = QString::fromStdString(FontGrid);
        else if (isNumber)
            size = n;
        else if (word == "regular")
            bold = italic = false;
        else if (word == "bold")
            bold = true, italic = false;
        else if (word == "hand")
            cursor = Qt::PointingHandCursor;
        else if (word == "black")
            text = Qt::black;
        else if (word == "bg:ListBack")
            fill = toQColor(ColourListBack);
        else if (word == "bg:Background")
            fill = toQColor(ColourBackground);
        else
            QFAIL(qPrintable("unknown rule word " + word));
    }
    // Each property is checked on its own, so a failure names the one that differs.
    QVERIFY2(f.families().value(0) == family, qPrintable(what + " family " + f.families().value(0)));
    QVERIFY2(f.pointSize() == size, qPrintable(what + " size " + QString::number(f.pointSize())));
    QVERIFY2(f.bold() == bold, qPrintable(what + " bold"));
    QVERIFY2(f.italic() == italic, qPrintable(what + " italic"));
    QVERIFY2(w->cursor().shape() == cursor, qPrintable(what + " cursor"));
    // Only the fill and text roles given for this kind of control are compared.
    QVERIFY2(w->palette().color(fillRole) == fill, qPrintable(what + " fill"));
    QVERIFY2(w->palette().color(textRole) == text, qPrintable(what + " text"));
}

// sendEnter and sendLeave deliver hover events straight to the widget, so a hover look can be
// tested without moving the real pointer.
void sendEnter(QWidget* w)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

struct Rows {
    QColor top, bottom;
};

Rows topAndBottom(QWidget* w)
{
    // grab() renders the widget into a picture. The first and last rows of the centre column give
    // the two ends of a vertical gradient.
    const QImage img = w->grab().toImage();
    return {img.pixelColor(img.width() / 2, 0), img.pixelColor(img.width() / 2, img.height() - 1)};
}

// The window kinds listed as full-screen; smallScreensScroll builds three rows for each of them.
const QList<WindowKind> kFullScreen{
    WindowKind::Tform0,     WindowKind::TForm1,   WindowKind::TForm2,        WindowKind::TForm3,
    WindowKind::TForm5,     WindowKind::TForm6,   WindowKind::TForm8,        WindowKind::TFIniPro,
    WindowKind::TCertifica, WindowKind::Tprofe,   WindowKind::TFormCat,      WindowKind::TFormCon,
    WindowKind::TFlomce,    WindowKind::TEstadisticas, WindowKind::TFormEstGra};

// Builds a screen whose available area loses panel pixels at the top. For example, screenOf(1920,
// 1080, 40) gives an available area of 1920 by 1040 starting at y 40, with ppi pixels per inch.
ScreenArea screenOf(int width, int height, int panel = 0, double ppi = 96)
{
    return {QRect(0, 0, width, height), QRect(0, panel, width, height - panel), ppi};
}

}  // namespace

class TestFrame : public QObject {
    Q_OBJECT
private:
    // FontMain and FontGrid are program-wide, so the names in force before the tests are saved
    // here and put back in cleanupTestCase.
    std::string savedMain_, savedGrid_;
    // Holds fondo.jpg for the whole run, because DataDir points at this folder until the end.
    test::DataFixture fx_;

private slots:
    void initTestCase()
    {
        // Tell the two font names apart, so that a list in the main font is seen as such.
        savedMain_ = FontMain;
        savedGrid_ = FontGrid;
        FontMain = "MainFace";
        FontGrid = "GridFace";
        // A plain yellow fondo.jpg. Backgrounds framed during the tests load it, and its 64 by 32
        // size shows that this very file was loaded.
        QImage pic(64, 32, QImage::Format_RGB32);
        pic.fill(Qt::yellow);
        QVERIFY(pic.save(QString::fromStdString(fx_.path("fondo.jpg").string()), "JPG"));
        DataDir = fx_.dir();
    }
    void cleanupTestCase()
    {
        FontMain = savedMain_;
        FontGrid = savedGrid_;
        // nullopt clears the screen set by the tests.
        SetFrameScreen(std::nullopt);
    }
    // Every test starts on a 1920 by 1080 screen with a 40-pixel panel; a test that needs another
    // screen sets its own.
    void init() { SetFrameScreen(screenOf(1920, 1080, 40)); }

    void eachWindowStylesEachKindItsOwnWay_data()
    {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<QStringList>("rules");  // label, button, bit button, list box,
                                                 // check list box, grid, tree, memo, panel,
                                                 // paint box
        QTest::addColumn<int>("gradientHeight"); // 0: gradient buttons untouched

        // These shared rules are the usual label, button and list styles; the list style uses the
        // grid font on the list background.
        const QString label = "Main 10 regular", button = "Main 10 regular hand";
        const QString list = "Grid 10 regular bg:ListBack";
        QTest::newRow("Tform0") << WindowKind::Tform0
            << QStringList{"Main 10 bold", "Main", "-", "-", "-", "-", "-", "-", "-", "-"} << 30;
        QTest::newRow("TForm1") << WindowKind::TForm1
            << QStringList{"Main 10 bold", "Main 10 regular black hand", button, list, "-", list,
                           "Grid 9 regular bg:ListBack", "-", "bg:Background", "-"} << 30;
        QTest::newRow("TForm2") << WindowKind::TForm2
            << QStringList{label, button, "Main hand", "Main 10 regular bg:ListBack", "-", list,
                           "-", "-", "Main bg:Background", "-"} << kDesignButtonHeight;
        QTest::newRow("TForm3") << WindowKind::TForm3
            << QStringList{label, button, "Main hand", "Main 10 regular bg:ListBack",
                           "Main 11 regular bg:ListBack", list, "-", "-",
                           "Main 10 bg:Background", "-"} << kDesignButtonHeight;
        QTest::newRow("TForm5") << WindowKind::TForm5
            << QStringList{label, button, "-", "Grid 10 regular", "-", "-", "-", "-", "-", "-"}
            << 0;
        QTest::newRow("TForm6") << WindowKind::TForm6
            << QStringList{label, button, button, list, "-", "-", "-", "-", "-", "-"} << 0;
        QTest::newRow("TForm8") << WindowKind::TForm8
            << QStringList{label, button, "-", list, "-", list, "-", "-", "Main 10 bg:Background",
                           "-"} << 30;
        QTest::newRow("TFIniPro") << WindowKind::TFIniPro
            << QStringList{"Main 9 regular", button, "-", "Grid 9 regular bg:ListBack", "-",
                           "Grid 9 regular bg:ListBack", "-", "-", "Main 9 bold bg:Background",
                           "-"} << 35;
        QTest::newRow("TCertifica") << WindowKind::TCertifica
            << QStringList{label, button, "-", list, "-", "-", "-", "-",
                           "Grid 10 regular bg:Background", "-"} << kDesignButtonHeight;
        QTest::newRow("Tprofe") << WindowKind::Tprofe
            << QStringList{label, button, "-", "Grid bg:ListBack", "-", "-", "-",
                           "Grid 10 bg:ListBack", "Main bold bg:Background", "-"} << 0;
        QTest::newRow("TFormCat") << WindowKind::TFormCat
            << QStringList{"Main 11 regular", "Main 10 regular", "-", "Grid 9 regular bg:ListBack",
                           "-", "-", "-", "-", "-", "-"} << 0;
        QTest::newRow("TFormCon") << WindowKind::TFormCon
            << QStringList{label, button, "-", "Grid 11 regular", "Grid 11 regular",
                           "Grid 11 regular", "-", "-", "-", "-"} << 30;
        QTest::newRow("TFlomce") << WindowKind::TFlomce
            << QStringList{"Main 9 bold black", button, "Main 10 regular hand",
                           "Main 10 regular bg:ListBack", "-", "Main 10 regular bg:ListBack", "-",
                           "-", "Main bg:Background", "-"} << 0;
        // A bare number, as for this paint box, changes only the point size.
        QTest::newRow("TEstadisticas") << WindowKind::TEstadisticas
            << QStringList{label, "Main", "-", "-", "-", "-", "-", "-", "bg:Background", "10"}
            << 0;
        QTest::newRow("TFormEstGra") << WindowKind::TFormEstGra
            << QStringList{label, "Main 10 regular", "-", "-", "-", "Main 11 regular bg:ListBack",
                           "-", "-", "bg:ListBack", "10"} << 0;
    }
    void eachWindowStylesEachKindItsOwnWay()
    {
        QFETCH(WindowKind, kind);
        QFETCH(QStringList, rules);
        QFETCH(int, gradientHeight);
        TestWindow t;
        // Only the style pass runs here, without the frame, so positions and sizes stay untouched.
        ApplyStylePass(t.window.get(), kind);

        using R = QPalette::ColorRole;
        // Each control is checked in the roles it paints with: labels and panels on Window,
        // buttons on Button, list-like controls on Base.
        checkRule(t.get("Label1"), rules[0], R::Window, R::WindowText);
        checkRule(t.get("Button1"), rules[1], R::Button, R::ButtonText);
        checkRule(t.get("BitBtn1"), rules[2], R::Button, R::ButtonText);
        checkRule(t.get("List1"), rules[3], R::Base, R::Text);
        checkRule(t.get("CheckList1"), rules[4], R::Base, R::Text);
        checkRule(t.get("Grid1"), rules[5], R::Base, R::Text);
        checkRule(t.get("Tree1"), rules[6], R::Base, R::Text);
        checkRule(t.get("Memo1"), rules[7], R::Base, R::Text);
        checkRule(t.get("Panel1"), rules[8], R::Window, R::WindowText);
        checkRule(t.get("PaintBox1"), rules[9], R::Window, R::WindowText);
        // No window styles these kinds.
        checkRule(t.get("RxLabel1"), "-", R::Window, R::WindowText);
        checkRule(t.get("Rich1"), "-", R::Base, R::Text);
        checkRule(t.get("Edit1"), "-", R::Base, R::Text);
        checkRule(t.get("Combo1"), "-", R::Base, R::Text);

        // A styled gradient button gets the height from the table, a new top colour, an 8-point
        // main font and the hand cursor; only TFIniPro also turns its caption black.
        auto* g = t.get<GradientButton>("BotGrad");
        if (gradientHeight == 0) {
            QCOMPARE(g->height(), kDesignButtonHeight);
            QCOMPARE(g->normalTop(), kDesignGreen);
            QCOMPARE(g->font(), designFont());
        } else {
            QCOMPARE(g->height(), gradientHeight);
            QCOMPARE(g->normalTop(), toQColor(0xF1B061));
            QCOMPARE(g->font().pointSize(), 8);
            QCOMPARE(g->font().families().value(0), QString::fromStdString(FontMain));
            QCOMPARE(g->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(g->captionColour() == QColor(Qt::black), kind == WindowKind::TFIniPro);
        }
    }

    void bitButtonWithoutARuleKeepsItsDesignFont()
    {
        TestWindow t;
        // TForm8 restyles Button1 to 10 points but has no rule for bit buttons, so BitBtn1 must
        // keep the design font.
        ApplyStylePass(t.window.get(), WindowKind::TForm8);
        QCOMPARE(t.get("BitBtn1")->font(), designFont());
        QCOMPARE(t.get("Button1")->font().pointSize(), 10);
    }

    void shadowLabelIsNotALabel()
    {
        TestWindow t;
        // The pass makes the label bold under TForm1 but does not style the shadow label the same
        // way, which keeps the design font.
        ApplyStylePass(t.window.get(), WindowKind::TForm1);
        QVERIFY(t.get("Label1")->font().bold());
        QCOMPARE(t.get("RxLabel1")->font(), designFont());
    }

    void controlsInsidePanelsAreStyledButQtsOwnChildrenAreNot()
    {
        TestWindow t;
        // A named label inside a panel is styled like any other control. An unnamed one keeps its
        // design font, and so do the scroll bars Qt creates inside the grid.
        auto* inner = new QLabel("dentro", t.get("Panel1"));
        inner->setObjectName("LabelInner");
        auto* unnamed = new QLabel("sin nombre", t.get("Panel1"));
        unnamed->setFont(designFont());
        ApplyStylePass(t.window.get(), WindowKind::TForm1);
        QVERIFY(inner->font().bold());
        QCOMPARE(unnamed->font(), designFont());
        // The grid's scroll bars and headers keep Qt's look.
        auto* grid = t.get<QTableWidget>("Grid1");
        QCOMPARE(grid->verticalScrollBar()->cursor().shape(), Qt::ArrowCursor);
    }

    void gradientButtonShowsTheThreeLooks()
    {
        TestWindow t;
        // ApplyWindowFrame runs the style pass as well, which is why the button takes TForm1's
        // 30-pixel height.
        ApplyWindowFrame(t.window.get(), WindowKind::TForm1);
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        auto* g = t.get<GradientButton>("BotGrad");
        QCOMPARE(g->height(), 30);

        // Starting with a leave makes sure the normal look is showing, whatever hover state
        // showing the window left behind.
        sendLeave(g);
        Rows normal = topAndBottom(g);
        QCOMPARE(normal.top, toQColor(0xF1B061));
        QCOMPARE(normal.bottom, toQColor(0xEFE6D2));

        sendEnter(g);
        QCOMPARE(g->currentLook(), GradientButton::Look::Hover);
        // Hover changes only the top colour; Pressed below swaps the two ends of the normal
        // gradient.
        Rows hover = topAndBottom(g);
        QCOMPARE(hover.top, toQColor(0xC87511));
        QCOMPARE(hover.bottom, toQColor(0xEFE6D2));

        QTest::mousePress(g, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(g->currentLook(), GradientButton::Look::Pressed);
        Rows pressed = topAndBottom(g);
        QCOMPARE(pressed.top, toQColor(0xEFE6D2));
        QCOMPARE(pressed.bottom, toQColor(0xF1B061));
        QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(10, 10));

        // After the release, a leave must bring back the normal top colour.
        sendLeave(g);
        QCOMPARE(topAndBottom(g).top, toQColor(0xF1B061));
    }

    void gradientCaptionHasItsShadowBelowRight()
    {
        GradientButton b("WWWW");
        ApplyGradientButtonLook(&b);
        // A zero shadow radius, together with contrasting colours, makes the shadow pixels exactly
        // red and the caption pixels exactly black, so their columns can be compared.
        b.setShadowRadius(0);
        b.setShadowColour(Qt::red);
        b.setCaptionColour(Qt::black);
        b.resize(120, 40);
        const QImage img = b.grab().toImage();
        int firstRed = -1, firstBlack = -1;
        // Scans columns from left to right and records the first column holding each colour; the
        // scan stops once both are found.
        for (int x = 0; x < img.width() && (firstRed < 0 || firstBlack < 0); ++x)
            for (int y = 0; y < img.height(); ++y) {
                const QColor c = img.pixelColor(x, y);
                if (firstRed < 0 && c == Qt::red)
                    firstRed = x;
                if (firstBlack < 0 && c == Qt::black)
                    firstBlack = x;
            }
        QVERIFY(firstBlack > 0);
        // The shadow's first column is exactly one pixel to the right of the caption's.
        QCOMPARE(firstRed - firstBlack, 1);
    }

    // Every full-screen window keeps its design size and cannot be maximised; only a screen too
    // small for it makes it sizeable (the diagram and statistics windows only scroll) and
    // scrolling.
    void smallScreensScroll_data()
    {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("scrolls");
        const QList<WindowKind> statistics{WindowKind::TEstadisticas, WindowKind::TFormEstGra};
        // Worked example for TForm1: at 699 pixels the window becomes resizable and scrolls, at
        // 700 it scrolls but keeps a fixed size, and at 1080 it does neither. TFlomce and the two
        // statistics windows only scroll, even at 699.
        for (WindowKind k : kFullScreen) {
            const QByteArray name = WindowKindName(k).toLatin1();
            const bool stats = statistics.contains(k);
            // 699 pixels: a small screen.
            QTest::newRow(name + " 699") << k << 699 << (k != WindowKind::TFlomce && !stats) << true;
            // 700 pixels: not a small screen, but the framed window does not fit: it scrolls
            // and keeps its border.
            QTest::newRow(name + " 700") << k << 700 << false << true;
            // A screen that holds the framed window.
            QTest::newRow(name + " 1080") << k << 1080 << false << false;
        }
    }
    void smallScreensScroll()
    {
        QFETCH(WindowKind, kind);
        QFETCH(int, screenHeight);
        QFETCH(bool, resizable);
        QFETCH(bool, scrolls);
        SetFrameScreen(screenOf(1920, screenHeight));
        // SetFrameScreen also updates the ScreenHeight global.
        QCOMPARE(ScreenHeight, screenHeight);
        TestWindow t;
        ApplyWindowFrame(t.window.get(), kind);
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));

        // A window is resizable exactly when its minimum and maximum sizes differ.
        QCOMPARE(t.window->minimumSize() != t.window->maximumSize(), resizable);
        QCOMPARE(t.window->windowFlags() & Qt::WindowMaximizeButtonHint, Qt::WindowFlags());
        QScrollArea* area = FrameScrollArea(t.window.get());
        QVERIFY(area);
        QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
        // The scroll bar policy must match too, so the bar is not just hidden for this one layout.
        QCOMPARE(area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, scrolls);
        if (scrolls) {
            // The window fits the screen and the whole design can be scrolled into view.
            QVERIFY(t.window->height() <= screenHeight);
            // Scrolling to the end must reveal the design's last row: viewport height plus scroll
            // value equals WindowHeight.
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            QCOMPARE(area->viewport()->height() + area->verticalScrollBar()->value(),
                     WindowHeight);
        } else {
            // Without scrolling, the window takes exactly the design size.
            QCOMPARE(t.window->size(), QSize(WindowWidth, WindowHeight));
        }
    }

    void frameKeepsTheDesignAndCentresTheWindow()
    {
        // The available area is offset by 100 and 40, so centring on the full screen instead would
        // miss the checked centre.
        SetFrameScreen(ScreenArea{QRect(0, 0, 1920, 1080), QRect(100, 40, 1820, 1040), 96});
        TestWindow t("degradeini");
        auto* label = t.get<QLabel>("Label1");
        label->move(300, 200);
        auto* hiddenPanel = t.get<Panel>("Panel1");
        // Qt hides a widget when it gets a new parent, so this checks that the frame shows again
        // only what was visible before.
        hiddenPanel->hide();
        ApplyWindowFrame(t.window.get(), WindowKind::TForm1);
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));

        QWidget* client = FrameClient(t.window.get());
        QCOMPARE(client->size(), QSize(WindowWidth, WindowHeight));
        QCOMPARE(label->parentWidget(), client);
        QCOMPARE(label->pos(), QPoint(300, 200));
        QVERIFY(label->isVisible());
        QVERIFY(hiddenPanel->isHidden());
        // The label keeps its place relative to the window, so the client's origin sits at the
        // window's top-left corner.
        QCOMPARE(label->mapTo(t.window.get(), QPoint(0, 0)), QPoint(300, 200));

        // Centred in the available area (the window frame's edges are an estimate).
        const QPoint centre = t.window->geometry().center();
        QVERIFY(qAbs(centre.x() - QRect(100, 40, 1820, 1040).center().x()) <= 5);
        QVERIFY(qAbs(centre.y() - QRect(100, 40, 1820, 1040).center().y()) <= 20);

        auto* image = t.get<ImageBox>("degradeini");
        QCOMPARE(image->geometry(), QRect(0, 0, WindowWidth, WindowHeight));
        QVERIFY(image->stretch());
        // Stretching is switched on, while the stored picture keeps fondo.jpg's own 64 by 32 size.
        QCOMPARE(image->picture().size(), QSize(64, 32));
        QCOMPARE(t.window->windowFlags() & Qt::WindowMaximizeButtonHint, Qt::WindowFlags());
        QVERIFY(t.window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(t.window->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void designFileWithPromotedWidgetsIsFramed()
    {
        QWidget window;
        Ui::PromotedForm ui;
        // These widgets come from setupUi rather than from TestWindow, and the pointers held in ui
        // must still reach them after framing.
        ui.setupUi(&window);
        ApplyWindowFrame(&window, WindowKind::TForm1);
        QCOMPARE(window.findChild<GradientButton*>("BotMenuGrados"), ui.BotMenuGrados);
        QCOMPARE(ui.BotMenuGrados->normalTop(), toQColor(0xF1B061));
        QCOMPARE(ui.BotMenuGrados->height(), 30);
        QCOMPARE(ui.RxLabelEspe->shadowSize(), 2);
        QCOMPARE(ui.RxLabelEspe->textFormat(), Qt::PlainText);
        QCOMPARE(ui.RichSalidas->parentWidget(), ui.PanelSel);
        // The panel, with the rich memo still inside it, now belongs to the frame's client.
        QCOMPARE(ui.PanelSel->parentWidget(), FrameClient(&window));
        QCOMPARE(ui.PanelSel->colour(), toQColor(ColourBackground));
        QVERIFY(!ui.degradeini->picture().isNull());
    }

    void diagramBackgroundIsNotStretched()
    {
        // With TFlomce the picture is not stretched. It is drawn at its own 64 by 32 size, so
        // (10,10) is yellow and (200,200), outside the picture, is not.
        TestWindow t("degradeIti");
        ApplyWindowFrame(t.window.get(), WindowKind::TFlomce);
        auto* image = t.get<ImageBox>("degradeIti");
        QVERIFY(!image->stretch());
        const QImage shot = image->grab().toImage();
        QCOMPARE(shot.pixelColor(10, 10).red() > 200 && shot.pixelColor(10, 10).blue() < 60, true);
        QVERIFY(shot.pixelColor(200, 200) != shot.pixelColor(10, 10));
    }

    // Two windows with the same missing background give one message and one StartupFailed, not
    // two.
    void missingBackgroundIsReportedOnce()
    {
        test::RecordingDesktop rec;
        test::DataFixture empty;
        const std::string saved = DataDir;
        // An empty data folder makes fondo.jpg missing for both windows.
        DataDir = empty.dir();
        StartupFailed = 0;
        TestWindow a("degradeMapa2"), b("degradeMapa2");
        ApplyWindowFrame(a.window.get(), WindowKind::TForm3);
        ApplyWindowFrame(b.window.get(), WindowKind::TFIniPro);
        // DataDir is put back before the checks, so a failing QCOMPARE cannot leave it pointing at
        // the removed folder.
        DataDir = saved;
        QCOMPARE(rec.messages,
                 QStringList{QString::fromStdString(MissingFileMessage(empty.dir() + "fondo.jpg"))});
        QCOMPARE(StartupFailed, 1);
        // Reset so that later tests start with no failure recorded.
        StartupFailed = 0;
    }

    void borderlessAndButtonlessWindows()
    {
        // TForm5 gets a frameless window; TFIniPro keeps its border but loses its close, minimise
        // and maximise buttons.
        TestWindow assistant, basic;
        ApplyWindowFrame(assistant.window.get(), WindowKind::TForm5);
        ApplyWindowFrame(basic.window.get(), WindowKind::TFIniPro);
        QVERIFY(assistant.window->windowFlags() & Qt::FramelessWindowHint);
        const Qt::WindowFlags f = basic.window->windowFlags();
        QVERIFY(!(f & Qt::FramelessWindowHint));
        QVERIFY(!(f & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));
    }

    void toolTipsShowAtOnce()
    {
        TestWindow t;
        ApplyWindowFrame(t.window.get(), WindowKind::Tform0);
        // After framing, the hint pause must be 0.
        QCOMPARE(HintPause(), 0);
    }

    void fontSizeCorrectionFollowsPixelsPerInch_data()
    {
        QTest::addColumn<double>("ppi");
        QTest::addColumn<int>("correction");
        // The correction drops from 0 to -2 once ppi passes 100: 100 keeps 0, 101 already gives
        // -2, and 144 takes it no further.
        QTest::newRow("96") << 96.0 << 0;
        QTest::newRow("100") << 100.0 << 0;
        QTest::newRow("101") << 101.0 << -2;
        QTest::newRow("144") << 144.0 << -2;
    }
    void fontSizeCorrectionFollowsPixelsPerInch()
    {
        QFETCH(double, ppi);
        QFETCH(int, correction);
        SetFrameScreen(screenOf(1920, 1080, 0, ppi));
        TestWindow t;
        ApplyWindowFrame(t.window.get(), WindowKind::Tform0);
        // FontSizeCorrection is a global that ApplyWindowFrame sets from the screen's pixels per
        // inch.
        QCOMPARE(FontSizeCorrection, correction);
    }

};

// TAVRINO_SHOT=file.png saves a picture of a framed window with every kind of control; the
// program then takes the picture instead of running the tests.
class FrameShot : public QObject {
    Q_OBJECT
private slots:
    void screenshot()
    {
        const QString out = qEnvironmentVariable("TAVRINO_SHOT");
        // TAVRINO_SHOT names the output file, and main runs this class only when it is set.
        QVERIFY(!out.isEmpty());
        // TAVRINO_SHOT_WAIT=ms keeps the window open on the real screen (for a screen grab).
        const int wait = qEnvironmentVariableIntValue("TAVRINO_SHOT_WAIT");
        // With a wait the real screen is used; without one, a fixed 1920 by 1080 screen keeps the
        // picture the same on any machine.
        if (wait > 0)
            SetFrameScreen(std::nullopt);
        else
            SetFrameScreen(screenOf(1920, 1080));
        test::DataFixture shotData;
        // A blended fondo.jpg: red rises by up to 0x2D down the picture and green falls by up to
        // 0x20 across it, so the stretched background shows as a gradient.
        QImage fondo(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < fondo.height(); ++y)
            for (int x = 0; x < fondo.width(); ++x)
                fondo.setPixelColor(x, y, QColor(0xD2 + y * 0x2D / 300, 0xF9 - x * 0x20 / 400, 0xF4));
        QVERIFY(fondo.save(QString::fromStdString(shotData.path("fondo.jpg").string()), "JPG"));
        // These globals are saved here and restored at the end. Both font names are set to Sans,
        // so the picture uses one known family.
        const std::string savedDir = DataDir, savedMain = FontMain, savedGrid = FontGrid;
        DataDir = shotData.dir();
        FontMain = FontGrid = "Sans";

        QWidget window;
        // add parents, names and places a widget and returns it as a QWidget*, hence the
        // static_casts below.
        auto add = [&](QWidget* w, const char* name, QRect r) {
            w->setParent(&window);
            w->setObjectName(name);
            w->setGeometry(r);
            return w;
        };
        add(new ImageBox, "degradeini", QRect(0, 0, 100, 100));
        add(new QLabel("Etiqueta"), "Label1", QRect(40, 60, 160, 30));
        add(new QPushButton("Botón"), "Button1", QRect(40, 100, 160, 30));
        add(new BitButton("Bit"), "BitBtn1", QRect(40, 140, 160, 30));
        add(new QLineEdit("texto"), "Edit1", QRect(40, 180, 160, 30));
        auto* combo = static_cast<QComboBox*>(add(new QComboBox, "Combo1", QRect(40, 220, 160, 30)));
        combo->addItem("Castellano");
        int x = 260;
        for (const char* caption : {"Universidad", "Formación Profesional", "Volver"}) {
            add(new GradientButton(caption), caption, QRect(x, 60, 170, 40));
            x += 190;
        }
        auto* list = static_cast<QListWidget*>(add(new QListWidget, "List1", QRect(260, 120, 200, 120)));
        list->addItems({"Grado en Medicina", "Grado en Derecho"});
        auto* check = static_cast<CheckListBox*>(add(new CheckListBox, "CheckList1", QRect(260, 260, 200, 80)));
        check->addCheckItem("Ciencias");
        check->setChecked(0, true);
        auto* grid = static_cast<QTableWidget*>(add(new QTableWidget(2, 2), "Grid1", QRect(480, 120, 260, 120)));
        grid->setItem(0, 0, new QTableWidgetItem("Madrid"));
        auto* panel = static_cast<Panel*>(add(new Panel, "Panel1", QRect(760, 120, 200, 120)));
        panel->setCaption("Panel");
        auto* inPanel = add(new QLabel("En el panel"), "Label2", QRect(10, 10, 150, 20));
        // Label2 is first added to the window and then moved into the panel; show() is needed
        // because Qt hides a widget when it gets a new parent.
        inPanel->setParent(panel);
        inPanel->show();
        auto* memo = static_cast<RichMemo*>(add(new RichMemo, "Rich1", QRect(980, 120, 300, 120)));
        memo->addLine("Descripción del grado");
        memo->addLine("Salidas profesionales: <ninguna marca>");
        memo->setTextAttributes(0, 11, {"Sans", 10, toQColor(0x0000FF), true});
        add(new QTreeWidget, "Tree1", QRect(480, 260, 260, 80));
        auto* small = static_cast<ShadowLabel*>(add(new ShadowLabel("Sombra pequeña"), "RxLabel1", QRect(40, 260, 200, 30)));
        small->setShadowColour(toQColor(ColourShadow));
        auto* big = static_cast<ShadowLabel*>(add(new ShadowLabel("Cursos de especialización"), "RxLabelEspe", QRect(40, 380, 700, 60)));
        big->setFont(QFont("Sans", 16 * 2, QFont::Bold));
        big->setTextColour(toQColor(ColourMenuText));
        big->setShadowColour(toQColor(ColourShadow));
        big->setShadowSize(2);

        // Frames the window as TForm1, so the controls take that window's styles.
        ApplyWindowFrame(&window, WindowKind::TForm1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // One gradient button is hovered and another pressed, so the picture shows all three looks
        // side by side.
        sendEnter(window.findChild<QWidget*>("Formación Profesional"));
        QTest::mousePress(window.findChild<QWidget*>("Volver"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window.grab().save(out));
        if (wait > 0)
            QTest::qWait(wait);
        // The press is released only after the grab and the optional wait, so the pressed look
        // stays on screen during the wait.
        QTest::mouseRelease(window.findChild<QWidget*>("Volver"), Qt::LeftButton, {}, QPoint(5, 5));
        DataDir = savedDir;
        FontMain = savedMain;
        FontGrid = savedGrid;
    }
};

// A custom main replaces QTEST_MAIN, so it can choose which of the two test classes to run.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Fixes the logical DPI at 96, so font and layout sizes do not follow the test machine's
    // screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    if (!qEnvironmentVariableIsEmpty("TAVRINO_SHOT")) {
        FrameShot shot;
        return QTest::qExec(&shot, argc, argv);
    }
    TestFrame tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "test_frame.moc"
