/*
 * TForm2 is the window with the questionnaire and itineraries menu: it loads the questionnaire,
 * itinerary and intermediate-title data when created, then runs the questionnaire grid, where each
 * click or Enter on a row advances that row's answer. The constructor wires every button and list
 * to its handler and ends in FormCreate, which calls LoadQuestionnaires for data, captions and
 * layout. The menu buttons reach startQuestionnaire and then OpenQuestionnaire, which fills the
 * grid, and CloseQuestionnaire brings the menu back. These steps share the Quest flags
 * (GridFilled, QuestionnaireFinished, ScreeningMode, ScreeningPassed, LastQuestion),
 * QuestionnaireOpen, and the HelpTick/HelpLine counters of the help bubble that TimerAyuda writes
 * line by line.
 */
#include "guidance/itinerarios.h"

#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/numeric.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/qtext.h"
#include "shared/timers.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tavrino {

namespace {

constexpr std::uint32_t kStudiesGreen = kPaleGreen;
constexpr std::uint32_t kHintYellow = kLightYellow;

// Plain string concatenation inserts no separator, so any separator between folders must already
// be part of DataDir or LanguageFolder.
std::filesystem::path languageFile(const char* name)
{
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    // setupUi has to run first: every widget used below, the LabelAyu labels included, is created
    // by it.
    setupUi(this);
    // Slot 0 stays nullptr so the eight help labels are indexed 1..8, the same values HelpTick
    // takes in TimerAyudaTimer.
    LabelAyu = {nullptr, LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8};

    // Each 200 ms tick writes one line of the help bubble.
    TimerAyuda = MakeTimer(this, "TimerAyuda", 200, &TForm2::TimerAyudaTimer);

    // The columns hold the statement, the answer word and the answer stars, in that order.
    Gcuestio->setColumnWidth(0, 335);
    Gcuestio->setColumnWidth(1, 95);
    Gcuestio->setColumnWidth(2, 35);
    Gcuestio->viewport()->setCursor(Qt::PointingHandCursor);
    // The filter lets Return or Enter on the grid act like a click (see eventFilter).
    Gcuestio->installEventFilter(this);

    ListresCues->drawIconsOf(Quest);
    ListresCues->viewport()->setMouseTracking(true);
    // With tracking on, the viewport reports mouse moves even with no button pressed, and
    // eventFilter passes each move's y to ListresCuesMouseMove.
    ListresCues->viewport()->installEventFilter(this);
    // Texts read from data files are shown as written and never taken as rich text.
    for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);

    connect(botCuestio, &QPushButton::clicked, this, &TForm2::botCuestioClick);
    connect(BotCuestio1, &QPushButton::clicked, this, &TForm2::BotCuestio1Click);
    connect(BotCuestio2, &QPushButton::clicked, this, &TForm2::BotCuestio2Click);
    connect(BotCuestio3, &QPushButton::clicked, this, &TForm2::BotCuestio3Click);
    connect(BotContinuar, &QPushButton::clicked, this, &TForm2::BotContinuarClick);
    connect(AcabarCues, &QPushButton::clicked, this, &TForm2::acabarCuesClick);
    connect(BitAcabarLogse, &QPushButton::clicked, this, &TForm2::BitAcabarLogseClick);
    connect(BotLOMCE, &QPushButton::clicked, this, &TForm2::BotLOMCEClick);
    connect(BotResCues, &QPushButton::clicked, this, &TForm2::BotResCuesClick);
    connect(ImpResul, &QPushButton::clicked, this, &TForm2::ImpResulClick);
    connect(grabar, &QPushButton::clicked, this, &TForm2::grabarClick);
    connect(BotCerrar, &QPushButton::clicked, this, &TForm2::BotCerrarMouseUp);
    connect(BotImpTit, &QPushButton::clicked, this, &TForm2::BotImpTitMouseUp);
    connect(ListCar, &QListWidget::itemClicked, this, [this] { ListCarClick(); });
    connect(ListresCues, &QListWidget::clicked, this,
            [this](const QModelIndex& i) { ListresCuesClick(i.row()); });
    connect(Gcuestio, &QTableWidget::cellClicked, this, [this] { GcuestioClick(); });
    connect(degradeIti, &ImageBox::mouseMoved, this, [this] { degradeItiMouseMove(); });

    // Runs last, once every widget and connection exists.
    FormCreate();
}

TForm2::~TForm2()
{
}

void TForm2::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TForm2);
    LabelAno->setText(QString(UIText(175)) + "\n2025/26");
    QFont f = LabelAno->font();
    f.setPointSize(33);
    LabelAno->setFont(f);
    placeStudiesPanel();

    Quest.GridFilled = 0;
    // Captured before LoadQuestionnaires because loading can set StartupFailed, and a start that
    // failed before this window skips the extra loads below.
    const bool failedBefore = StartupFailed;
    LoadQuestionnaires();
    if (!failedBefore) {
        LoadPlaceBlocks(DataDir + "datluggmphp", MediumPlaceTitles);
        // Every intermediate title has its record, and no record is left over.
        if (LoadMediumTitleRecords(DataDir + "datfpmphp"))
            CheckRecordCount(DataDir + "datfpmphp", DataDir + LanguageFolder + "fp2",
                             MediumTitleCount);
        // Checked again because the loads just above can themselves fail.
        if (!StartupFailed)
            CheckItineraryWindowReferences();
    }
    // The window opens with no questionnaire open or finished.
    QuestionnaireOpen = 0;
    Quest.QuestionnaireFinished = 0;
    Quest.SecondChance = 1;
}

// The studies panel opens beside the questionnaire, below the school year; the hint that leads
// to it shows in the same place, level with the row under the mouse, so that it covers no score.
void TForm2::placeStudiesPanel()
{
    // right() is x + width − 1, hence the +1; then 10 px of gap. A questionnaire panel at x 10 and
    // width 480 has right() 489, so the studies panel starts at 500.
    const int left = PanelCuestio->geometry().right() + 1 + 10;
    const int top = LabelAno->geometry().bottom() + 1 + 8;
    // The panel reaches to 10 px from the window's right edge.
    PanelCar->setGeometry(left, top, WindowWidth - left - 10, PanelCar->height());
    // The list keeps the same margin on its right as its x gives it on the left.
    ListCar->resize(PanelCar->width() - 2 * ListCar->x(), ListCar->height());
    // Two buttons share the list's width with 10 px between them. A 410 px list gives 200 px each,
    // and BotImpTit is placed so its right edge meets the list's right edge.
    const int buttonWidth = (ListCar->width() - 10) / 2;
    BotCerrar->setGeometry(ListCar->x(), BotCerrar->y(), buttonWidth, BotCerrar->height());
    BotImpTit->setGeometry(ListCar->geometry().right() + 1 - buttonWidth, BotImpTit->y(), buttonWidth,
                           BotImpTit->height());
    // From here the hint's geometry is in window coordinates, no longer inside PanelCar.
    LabelAviso->setParent(this);
    LabelAviso->hide();
}

void TForm2::LoadQuestionnaires()
{
    MedioQuestionnaireMode = 0;
    SetBackgroundColour(this, ColourListBack);
    payuda->setColour(toQColor(ColourListBack));
    SetBackgroundColour(Gcuestio, ColourQuestionPanel);
    SetTextColour(LabelAno, ColourMenuText);
    PanelCar->setColour(toQColor(kStudiesGreen));
    LabelAviso->setColour(toQColor(kHintYellow));
    // 11 points, moved by the program-wide font correction.
    ListresCues->setFixedFontSize(11 + FontSizeCorrection);

    // A start that already failed reads nothing more (its messages are shown).
    if (!StartupFailed) {
        LoadListFile(languageFile("cuestion"), QuestionTexts, QuestionCount, 50);
        LoadListFile75(languageFile("cuesgm"), MediumQuestionnaire, MediumQuestionnaireCount, 75);
        // Every line of "itinerar" under a count of this window's own: the program-wide
        // ItineraryCount stays 12. The categories, the advice (lines 21 to 27) and the
        // result texts up to line 52.
        if (LoadListFile(languageFile("itinerar"), Itineraries, ItinerarLineCount, 54) &&
            ItinerarLineCount < 52)
            DataErrorReport(languageFile("itinerar").string())
                .error(ItinerarLineCount + 1, "faltan líneas (se necesitan al menos 52)");
        LoadListFile(languageFile("fp2"), MediumTitles, MediumTitleCount, TitleListWidth);
        LoadListHeadings(languageFile("fp2"), MediumHeadings, MediumHeadingCount, TitleListWidth,
                         MediumHeadingLines);
        LoadSubjectsFile(languageFile("asignagm"), MediumSubjects);
        // Derived data is built only when every file above loaded.
        if (!StartupFailed) {
            ComputeMediumMarkerLines();
            SplitMediumQuestionnaire((DataDir + LanguageFolder + "cuesgm"));
            FillAdviceAndResultTexts();
        }
    }

    setWindowTitle(UIText(338));
    botCuestio->setText(UIText(52));
    BotLOMCE->setText(UIText(437));
    BitAcabarLogse->setText(UIText(82));
    BotCuestio1->setText(UIText(76));
    BotCuestio1->setToolTip(UIText(3));
    BotCuestio2->setText(UIText(77));
    BotCuestio2->setToolTip(UIText(4));
    BotCuestio3->setText(UIText(91));
    BotCuestio3->setToolTip(UIText(75));
    LabelAviso->setCaption(UIText(707));
    BotContinuar->setText(UIText(511));
    BotCerrar->setText(UIText(13));
    BotImpTit->setText(UIText(274));
    // Must follow the captions, because the button widths are measured from these texts.
    layoutQuestionnaireButtons();
    // Disabled while a questionnaire is open, the questionnaire button stays readable.
    QPalette p = botCuestio->palette();
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x50, 0x50, 0x50));
    botCuestio->setPalette(p);
    layoutMenu();
}

// The buttons under the questionnaire, left to right, each as wide as the longest caption it
// shows with the same room on either side of it.
void TForm2::layoutQuestionnaireButtons()
{
    // BotResCues shows one of two captions, so its width comes from the longer one and stays the
    // same when its caption changes.
    const std::vector<std::pair<QPushButton*, QStringList>> row{
        {BotResCues, {UIText(45), UIText(328)}},
        {AcabarCues, {UIText(222)}},
        {ImpResul, {UIText(273)}},
        {grabar, {UIText(20)}},
    };
    constexpr int kGap = 6;
    const int left = Gcuestio->x();
    // The grid's width less the three 6 px gaps between the four buttons.
    const int room = Gcuestio->width() - kGap * int(row.size() - 1);
    std::vector<int> widths;
    int texts = 0;
    for (const auto& [button, captions] : row) {
        int w = 0;
        for (const QString& c : captions)
            w = std::max(w, button->fontMetrics().horizontalAdvance(c));
        widths.push_back(w);
        texts += w;
    }
    // The leftover room is split equally to both sides of each button and clamped to 2..16 px. A
    // 500 px grid gives room 482; with 300 px of text, 182 / 8 = 22, clamped to 16. Text wider
    // than the room gives a negative value and so the minimum of 2.
    const int margin = std::clamp((room - texts) / (2 * int(row.size())), 2, 16);
    int x = left;
    for (std::size_t k = 0; k < row.size(); ++k) {
        QPushButton* b = row[k].first;
        b->setGeometry(x, b->y(), widths[k] + 2 * margin, b->height());
        x += b->width() + kGap;
    }
    // BotContinuar uses the same margin around its single caption.
    BotContinuar->resize(BotContinuar->fontMetrics().horizontalAdvance(UIText(511)) + 2 * margin,
                         BotContinuar->height());
}

// The menu's buttons that show, one under the other from the top, in a panel just as tall;
// the questionnaire menu opens beside it.
void TForm2::layoutMenu()
{
    // Each visible button goes 66 px below the one before. With all three visible they sit at 14,
    // 80 and 146, and y ends at 212.
    constexpr int kTop = 14, kStep = 66, kBottom = 11;
    int y = kTop;
    for (GradientButton* b : {botCuestio, BotLOMCE, BitAcabarLogse}) {
        if (b->isHidden()) continue;
        b->move(b->x(), y);
        y += kStep;
    }
    // The height runs from the last button's top, plus botCuestio's height and 11 px. The max
    // keeps a sensible height when no button shows.
    PanelMenu->resize(PanelMenu->width(), std::max(kTop, y - kStep + botCuestio->height() + kBottom));
    // The questionnaire menu sits 8 px to the right of the menu, at the same top.
    PanelMenu2->move(PanelMenu->geometry().right() + 1 + 8, PanelMenu->y());
}

void TForm2::BotItinerariosClick()
{
    // The itineraries view, whatever view the window was left in.
    BotLOMCE->show();
    // layoutMenu then closes the gap the hidden button leaves.
    botCuestio->hide();
    layoutMenu();
}

void TForm2::OpenForItineraries() { BotItinerariosClick(); }

void TForm2::OpenForQuestionnaires(Opener opener)
{
    // From the main menu only the questionnaire button shows, and degradeIti is stretched over its
    // whole parent. Any other opener only shows the questionnaire button and leaves BotLOMCE as it
    // was.
    if (opener == Opener::MainMenu) {
        BotLOMCE->hide();
        botCuestio->show();
        degradeIti->setGeometry(degradeIti->parentWidget()->rect());
    } else {
        botCuestio->show();
    }
    layoutMenu();
}

// ---- Menu ---------------------------------------------------------------------------------------------

void TForm2::botCuestioClick() { PanelMenu2->show(); }

// The complete questionnaire, with screening off.
void TForm2::BotCuestio1Click() { startQuestionnaire(QuestionCount, 0); }

// Only the first kScreeningLength questions, with screening on.
void TForm2::BotCuestio3Click() { startQuestionnaire(kScreeningLength, 1); }

// The questionnaire in place of the menu: every question, or the screening questions first.
void TForm2::startQuestionnaire(int lastQuestion, int screening)
{
    QuestionnaireOpen = 1;
    // Disabled while open; the palette set in LoadQuestionnaires keeps its caption readable.
    botCuestio->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(BotLOMCE), static_cast<QWidget*>(PanelMenu2),
                       static_cast<QWidget*>(BitAcabarLogse)})
        w->hide();
    layoutMenu();
    PanelItiner->show();
    PanelCuestio->show();
    Quest.LastQuestion = lastQuestion;
    Quest.ScreeningMode = screening;
    // A fresh start has not passed the screening yet.
    Quest.ScreeningPassed = 0;
    OpenQuestionnaire();
}

void TForm2::BotCuestio2Click()
{
    StudentName.clear();
    // A null result means the section is not available, and the window stays as it is.
    QWidget* w = SectionOrNotAvailable(WindowId::Form3);
    if (!w) return;
    MedioQuestionnaireMode = 1;
    ShowInstead(this, w);
}

void TForm2::BotContinuarClick()
{
    BotContinuar->hide();
    // After the screening, a student who did not pass goes to the Form3 section in intermediate
    // mode.
    if (!Quest.ScreeningPassed) {
        CloseQuestionnaire();
        if (QWidget* w = SectionOrNotAvailable(WindowId::Form3)) {
            MedioQuestionnaireMode = 1;
            ShowInstead(this, w);
        }
        return;
    }
    // A student who passed gets the complete questionnaire. GridFilled is 0 and ScreeningPassed is
    // set, so OpenQuestionnaire grows the grid and fills only the rows after kScreeningLength,
    // keeping the answers already given.
    Quest.QuestionnaireFinished = 0;
    Quest.GridFilled = 0;
    Quest.ScreeningMode = 0;
    Quest.LastQuestion = QuestionCount;
    OpenQuestionnaire();
}

void TForm2::CloseQuestionnaire()
{
    botCuestio->show();
    botCuestio->setEnabled(true);
    BitAcabarLogse->show();
    // keyPressEvent reads this property to let Esc end the questionnaire.
    AcabarCues->setProperty("cancelButton", true);
    for (QWidget* w : {static_cast<QWidget*>(BotContinuar), static_cast<QWidget*>(PanelCar),
                       static_cast<QWidget*>(PanelCuestio), static_cast<QWidget*>(ListresCues),
                       static_cast<QWidget*>(BotResCues), static_cast<QWidget*>(AcabarCues),
                       static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                       static_cast<QWidget*>(LabelAviso)})
        w->hide();
    PanelMenu2->show();
    PanelMenu->show();
    layoutMenu();
    // The questionnaire's help goes with it: the menu has buttons only.
    payuda->hide();
    TimerAyuda->stop();
    HelpTick = 0;
    HelpLine = 0;
    QuestionnaireOpen = 0;
    // Marked finished, so the next OpenQuestionnaire with a filled grid asks whether to start
    // again.
    Quest.QuestionnaireFinished = 1;
}

void TForm2::acabarCuesClick()
{
    CloseQuestionnaire();
    // Only in assistant mode does ending the questionnaire also leave the window.
    if (AssistantActive) ReturnFromSection(this);
}

void TForm2::BitAcabarLogseClick()
{
    // PanelItiner is made to fill its parent before the window returns.
    PanelItiner->setGeometry(PanelItiner->parentWidget()->rect());
    ReturnFromSection(this);
}

void TForm2::BotLOMCEClick()
{
    if (QWidget* w = SectionOrNotAvailable(WindowId::Flomce)) ShowInstead(this, w);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // When the studies panel is showing, one Esc press closes it and, because the property is then
    // true, also ends the questionnaire if AcabarCues is visible.
    if (PanelCar->isVisibleTo(this)) {
        PanelCar->hide();
        AcabarCues->setProperty("cancelButton", true);
    }
    // Esc ends the open questionnaire once AcabarCues is the cancel button.
    if (AcabarCues->property("cancelButton").toBool() && AcabarCues->isVisibleTo(this))
        acabarCuesClick();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // The help timer is stopped only when the close is confirmed.
    if (ConfirmQuit()) {
        TimerAyuda->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- Help bubble -----------------------------------------------------------------------------------------

void TForm2::SetHelpTexts(Help step)
{
    int first = 0, count = 0;
    switch (step) {
    // Each bubble reads consecutive UIText entries: Saved uses 22..28, Questionnaire 207..212,
    // Results 213..220.
    case Help::Saved: first = 22; count = 7; break;
    case Help::Questionnaire: first = 207; count = 6; break;
    case Help::Results: first = 213; count = 8; break;
    default: return;  // no texts of its own: the last bubble's stay
    }
    // Lines past a bubble's count are left empty, so a shorter bubble clears the lines of a longer
    // one.
    for (int k = 1; k <= 8; ++k)
        HelpTexts[std::size_t(k)] = k <= count ? UIText(first + k - 1) : "";
}

void TForm2::ShowHelpBubble(Help step)
{
    // All eight lines are cleared and reset to black, with the font kept at no less than 1 point.
    for (int k = 1; k <= 8; ++k) {
        QLabel* l = LabelAyu[std::size_t(k)];
        l->clear();
        SetTextColour(l, kBlack);
        QFont f = l->font();
        f.setPointSize(std::max(1, 10 + FontSizeCorrection));
        l->setFont(f);
    }
    SetHelpTexts(step);
    // A new bubble is written from its first line.
    HelpTick = 0;
    HelpLine = 0;
    TimerAyuda->start();
    payuda->show();
}

void TForm2::TimerAyudaTimer()
{
    // Ticks 1 to 8 each write line HelpLine into label HelpTick (the two are always equal here)
    // and show walking frame HelpLine − 1. The ninth tick stops the timer, so a bubble takes 1.6 s
    // to write.
    ++HelpTick;
    if (HelpTick < 9) {
        ++HelpLine;
        chica->setPicture(WalkingFrames().pixmap(HelpLine - 1));
        LabelAyu[std::size_t(HelpTick)]->setText(qtext(HelpTexts[std::size_t(HelpLine)].view()));
        return;
    }
    TimerAyuda->stop();
    HelpTick = 0;
    HelpLine = 0;
}

// ---- The questionnaire ------------------------------------------------------------------------------------

void TForm2::OpenQuestionnaire()
{
    ListresCues->hide();
    LabelAviso->hide();
    PanelCuestio->show();
    Gcuestio->show();
    BotResCues->show();
    BotResCues->setText(UIText(45));
    grabar->setText(UIText(20));
    BotCerrar->setText(UIText(13));
    BotImpTit->setText(UIText(274));
    AcabarCues->setText(UIText(222));
    AcabarCues->show();
    BotContinuar->hide();
    Quest.ResultsShown = 0;

    // Reopening a finished, filled questionnaire asks first. Yes clears the answers and the
    // student name; no keeps the answers and offers the complete questionnaire.
    if (Quest.QuestionnaireFinished && Quest.GridFilled) {
        if (AskYesNo(UIText(329))) {
            Quest.QuestionnaireFinished = 0;
            Quest.GridFilled = 0;
            StudentName.clear();
            Quest.SecondChance = 1;
        } else {
            Quest.LastQuestion = QuestionCount;
            Quest.ScreeningMode = 0;
        }
    }
    ShowHelpBubble(Quest.ScreeningPassed ? Help::ContinuedQuestionnaire : Help::Questionnaire);

    // LastQuestion is held within 0..kQuestionCapacity and stored back clamped.
    const int last = std::clamp(Quest.LastQuestion, 0, kQuestionCapacity);
    Quest.LastQuestion = last;
    // Read before resizing, so it tells how many rows already hold statements.
    const int filledBefore = Gcuestio->rowCount();
    Gcuestio->setRowCount(last);
    // Rows are 1-based here and grid rows 0-based. Filling stops early if FillStatements returns
    // fewer texts, and the answer cells stay empty until answered.
    auto fillRows = [this](int from, int to) {
        const auto texts = Quest.FillStatements(from, to);
        for (int i = from; i <= to && i - from < int(texts.size()); ++i) {
            Gcuestio->setItem(i - 1, 0, new QTableWidgetItem(qtext(texts[std::size_t(i - from)])));
            Gcuestio->setItem(i - 1, 1, new QTableWidgetItem());
            Gcuestio->setItem(i - 1, 2, new QTableWidgetItem());
        }
    };
    int current = 1;
    if (!Quest.GridFilled) {
        Quest.GridFilled = 1;
        if (!AssistantActive) Gcuestio->setFocus();
        Gcuestio->setHorizontalHeaderLabels({UIText(52), UIText(37), "Nota"});
        if (!Quest.ScreeningPassed) {
            fillRows(1, last);
        } else {
            fillRows(kScreeningLength + 1, last);
            current = kScreeningLength + 1;
        }
    } else if (filledBefore < last) {
        // The complete questionnaire continues a shorter one: its later statements join the grid.
        fillRows(filledBefore + 1, last);
    }
    // A current cell is set only when the grid has a row for it.
    if (last >= current) Gcuestio->setCurrentCell(current - 1, 0);
    Gcuestio->scrollToItem(Gcuestio->item(current - 1, 0));
}

void TForm2::setRowAnswer(int r)
{
    // r is 1-based. The answer is clamped to 1..5 only for display, to index the word and star
    // labels of the row's kind.
    const int kind = Quest.QuestionKind[std::size_t(r)];
    Labels.SetAnswerLabels(kind);
    const int a = std::clamp(Quest.Answers[std::size_t(r)], 1, 5);
    Gcuestio->item(r - 1, 1)->setText(qtext(Labels.AnswerWords[std::size_t(a)].view()));
    Gcuestio->item(r - 1, 2)->setText(qtext(Labels.AnswerStars[std::size_t(a)].view()));
}

void TForm2::GcuestioClick()
{
    const int r = Gcuestio->currentRow() + 1;
    // currentRow() of −1 gives r = 0. Out-of-range rows and rows without items are ignored.
    if (r < 1 || r > Quest.LastQuestion || !Gcuestio->item(r - 1, 1)) return;
    // The next answer comes from AdvanceAnswer, given the row's current answer and its question
    // kind.
    Quest.Answers[std::size_t(r)] =
        AdvanceAnswer(Quest.Answers[std::size_t(r)], Quest.QuestionKind[std::size_t(r)]);
    setRowAnswer(r);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Gcuestio && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            GcuestioClick();
            // The key is consumed, so the grid does not also handle it.
            return true;
        }
    }
    // Mouse moves are passed on after being reported, not consumed.
    if (watched == ListresCues->viewport() && event->type() == QEvent::MouseMove)
        ListresCuesMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
