/*
 * Runs the counselling window. The student checks items in one of two check lists, and the checks
 * are scored against the itinerary profiles and ranked in a grid. Once both lists have been
 * opened, a third ranking shows the mean of the two. Each ranking is also copied into a work list
 * (WorkList6, WorkList7, WorkList1), and CounselResultOrder keeps its itinerary order, so the
 * delegate and a double-clicked row can find the itinerary behind each row. A help bubble is
 * written line by line by a 200 ms timer, and two guard flags make sure a key press or a check-box
 * click toggles an item only once.
 */
#include "guidance/formconsejo.h"

#include "dialogs/aviso.h"
#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/references.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/qtext.h"
#include "shared/timers.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tavrino {

namespace {

// The three parts are joined as text before the path is made, so no separator is inserted between
// them; each part must already carry any it needs.
std::filesystem::path languageFile(const char* name)
{
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

// The same colour serves as the marked caption and as the disabled text colour of the menu
// buttons, so disabling the open view's button keeps its marked look.
constexpr std::uint32_t kMarkedMenuText = kPurple;
constexpr std::uint32_t kHintBack = kLightYellow;

// A ranking cell: the background, then in column 0 the itinerary's icon at the corner and the
// name 35 to the right, in column 1 the score 5 to the right; both texts 6 down.
class RankingDelegate : public QStyledItemDelegate {
public:
    // The delegate holds a reference to the order, not a copy, so a new ranking stored in
    // CounselResultOrder shows on the next repaint; the referenced order must outlive the
    // delegate.
    RankingDelegate(const CounselOrder& order, QObject* parent) : QStyledItemDelegate(parent), order_(order) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const bool selected = o.state & QStyle::State_Selected;
        // Saving and restoring keeps this cell's pen and font from leaking into the cells painted
        // after it.
        p->save();
        p->fillRect(o.rect, o.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        p->setFont(o.font);
        p->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int dx = i.column() == 0 ? 35 : 5;
        p->drawText(o.rect.adjusted(dx, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    i.data().toString());
        // Grid row r shows ranking line r + 1, so its icon is that of order_[r + 1]; for example,
        // row 0 draws the icon of the top-ranked itinerary order_[1]. Rows beyond
        // kCounselItineraries get no icon.
        if (i.column() == 0 && i.row() + 1 <= kCounselItineraries)
            MainIcons().draw(*p, o.rect.left(), o.rect.top(), CounselIconIndex(order_[std::size_t(i.row() + 1)]));
        p->restore();
    }

private:
    const CounselOrder& order_;
};

// Only the Base role is changed, the role item views paint their background with, so the other
// palette colours stay as they were.
void setBaseColour(QWidget* w, std::uint32_t colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, toQColor(colour));
    w->setPalette(p);
}

// The size is clamped to at least 1 point: for example, a FontSizeCorrection of -12 gives 10 - 12
// = -2, which becomes 1.
void setFontSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPointSize(std::max(size, 1));
    w->setFont(f);
}

void storeLines(ListTable& list, const std::vector<std::string>& lines)
{
    for (std::size_t k = 1; k < lines.size() && k <= kListCapacity; ++k)
        list[k] = lines[k];
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------------

TFormCon::TFormCon(QWidget* parent) : QWidget(parent)
{
    // LabelAyu keeps a null slot 0 so that LabelAyu[k] is bubble line k, matching HelpTexts and
    // HelpStep.
    setupUi(this);
    LabelAyu = {nullptr, LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8};

    // The timer is started only by ShowCounselHelp; each tick writes one more bubble line.
    TimerAyuda = MakeTimer(this, "TimerAyuda", 200, &TFormCon::TimerAyudaTimer);

    ListResul->setColumnWidth(0, 360);
    ListResul->setColumnWidth(1, 60);
    ListResul->setItemDelegate(new RankingDelegate(CounselResultOrder, ListResul));
    // The viewport receives the mouse moves and Leave events of the grid, while the table itself
    // (next line) receives its Hide event; both are handled in eventFilter.
    ListResul->viewport()->installEventFilter(this);
    ListResul->installEventFilter(this);  // the hint goes with the ranking
    // Key presses on the check lists are routed through eventFilter, so they set KeyToggleGuard
    // before the list acts on them.
    for (CheckListBox* l : {ListCua, Listint})
        l->installEventFilter(this);
    PanelListCon->installEventFilter(this);
    for (QLabel* l : findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);

    connect(Menucua, &QPushButton::clicked, this, &TFormCon::MenucuaClick);
    connect(MenuGus, &QPushButton::clicked, this, &TFormCon::MenuGusClick);
    connect(MenuMedia, &QPushButton::clicked, this, &TFormCon::MenuMediaClick);
    connect(MenuRetroCon, &QPushButton::clicked, this, &TFormCon::MenuRetroConClick);
    // A click on an item's text toggles its check in listClick. A click on the check box changes
    // the item first, and itemChanged then sets CheckToggleGuard, so the itemClicked that follows
    // does not toggle a second time.
    connect(ListCua, &QListWidget::itemClicked, this, [this] { ListCuaClick(); });
    connect(Listint, &QListWidget::itemClicked, this, [this] { ListintClick(); });
    connect(ListCua, &QListWidget::itemChanged, this, [this] { ListCuaClickCheck(); });
    connect(Listint, &QListWidget::itemChanged, this, [this] { ListintClickCheck(); });
    connect(VerResul, &QPushButton::clicked, this, &TFormCon::VerResulClick);
    connect(revisa, &QPushButton::clicked, this, &TFormCon::revisaClick);
    connect(acabarCua, &QPushButton::clicked, this, &TFormCon::acabarCuaClick);
    connect(ImpResul, &QPushButton::clicked, this, &TFormCon::ImpResulClick);
    connect(grabar, &QPushButton::clicked, this, &TFormCon::grabarClick);
    // Only the row is passed on; a double click on either column opens the same itinerary's
    // studies.
    connect(ListResul, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ListResulClick(row); });
    connect(ListCarreras, &QListWidget::itemClicked, this, [this] { ListCarrerasClick(); });
    connect(degradecon, &ImageBox::mouseMoved, this, [this] { degradeconMouseMove(); });

    // FormCreate runs last, once every widget and connection exists.
    FormCreate();
}

// The timers and delegates are children of the form or of its widgets, so Qt deletes them with it.
TFormCon::~TFormCon()
{
}

void TFormCon::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TFormCon);
    // StartupFailed is read again after loading, because loading the lists can set it; the
    // reference check runs only when both loads went through.
    if (!StartupFailed) {  // after a failed start nothing more is read
        LoadListFile(languageFile("cualidad"), Qualities, QualityCount, TitleListWidth);
        LoadListFile(languageFile("interes"), Interests, InterestCount, TitleListWidth);
        if (!StartupFailed)
            CheckCounselWindowReferences();
    }
    // No student name is kept from an earlier session; BuildCounselReport asks for it again.
    CounselStudentName.clear();

    Menucua->setText(UIText(301));
    MenuGus->setText(UIText(302));
    MenuMedia->setText(UIText(303));
    MenuRetroCon->setText(UIText(82));
    VerResul->setText(UIText(287));
    revisa->setText(UIText(328));
    acabarCua->setText(UIText(511));
    // This caption is a fixed literal and does not come from UIText.
    ImpResul->setText(QStringLiteral("Imprime"));
    grabar->setText(UIText(330));
    LabelAviso->setCaption(UIText(283));

    // At creation only the menu buttons and the bubble's surroundings show; every view widget
    // waits until a menu button opens it.
    for (QWidget* w : {static_cast<QWidget*>(revisa), static_cast<QWidget*>(VerResul),
                       static_cast<QWidget*>(payuda), static_cast<QWidget*>(ListCua),
                       static_cast<QWidget*>(Listint), static_cast<QWidget*>(ListResul),
                       static_cast<QWidget*>(PanelResCon), static_cast<QWidget*>(ListCarreras),
                       static_cast<QWidget*>(acabarCua), static_cast<QWidget*>(ImpResul),
                       static_cast<QWidget*>(grabar), static_cast<QWidget*>(LabelAviso),
                       static_cast<QWidget*>(PanelListCon)})
        w->hide();
    // A menu button that names the view open is no way into it: disabled, it keeps the
    // marked look.
    for (GradientButton* b : {Menucua, MenuGus, MenuMedia}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(kMarkedMenuText));
        b->setPalette(p);
    }
    // With both lists unstarted, FormShow asks nothing and MenuMedia refuses the mean until both
    // lists have been filled.
    QualitiesStarted = InterestsStarted = 0;
    KeyToggleGuard = CheckToggleGuard = 0;
    SelectedDegree = 0;
    setWindowTitle(UIText(338));

    SetBackgroundColour(this, ColourListBack);
    for (Panel* p : {PanelListCon, PanelMenuCon, PanelResCon})
        p->setColour(toQColor(ColourBackground));
    payuda->setColour(toQColor(ColourListBack));
    LabelAviso->setColour(toQColor(kHintBack));
    for (QWidget* w : {static_cast<QWidget*>(ListResul), static_cast<QWidget*>(ListCua),
                       static_cast<QWidget*>(Listint)})
        setBaseColour(w, ColourListBack);
    // The study list has its own ground colour, which sets it apart from the ranking it replaces.
    setBaseColour(ListCarreras, ColourListHighlight);
    // The lists and the grid in FontGrid 11, the rest in FontMain 10 (the style pass sets
    // the kinds it knows; the ranking title and the study list follow the grid).
    for (QWidget* w : {static_cast<QWidget*>(PanelResCon), static_cast<QWidget*>(ListCarreras)}) {
        QFont f = w->font();
        f.setFamily(QString::fromStdString(FontGrid));
        f.setPointSize(11);
        w->setFont(f);
    }
    // Bold is added to the font that already carries FontGrid at 11 points, so the ranking title
    // keeps both.
    QFont bold = PanelResCon->font();
    bold.setBold(true);
    PanelResCon->setFont(bold);
}

// ---- Showing --------------------------------------------------------------------------------------

void TFormCon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from a minimised state; only a show made by the program runs FormShow.
    if (!event->spontaneous())
        FormShow();
}

// When a list has been started, the student is asked UIText(329). A refusal leaves everything as
// it was. Acceptance unmarks the menu and clears both Started flags, so the next openList rebuilds
// that list with no checks.
void TFormCon::FormShow()
{
    CounselStudentName.clear();
    if (!QualitiesStarted && !InterestsStarted)
        return;
    if (!AskYesNo(UIText(329)))
        return;
    unmarkMenuButtons();
    if (AssistantActive) {
        ListCua->hide();
        Listint->hide();
    }
    QualitiesStarted = InterestsStarted = 0;
}

// Undoes MarkMenuButton on the three view buttons; MenuRetroCon is never marked, so it is left
// alone.
void TFormCon::unmarkMenuButtons()
{
    for (GradientButton* b : {Menucua, MenuGus, MenuMedia}) {
        b->setCaptionColour(toQColor(kBlack));
        QFont f = b->font();
        f.setItalic(false);
        b->setFont(f);
    }
}

void TFormCon::MarkMenuButton(GradientButton* button)
{
    button->setCaptionColour(toQColor(kMarkedMenuText));
    QFont f = button->font();
    f.setItalic(true);
    button->setFont(f);
}

// The menu button of the view that is open stays as its title, and cannot be clicked again.
void TFormCon::openMenuView(GradientButton* button)
{
    MarkMenuButton(button);
    // Only the chosen button stays visible, and it is disabled so that it reads as a title.
    // MenuRetroCon is hidden as well, so while a view is open, acabarCua is the only way back to
    // the menu.
    for (GradientButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) {
        b->setVisible(b == button);
        b->setEnabled(b != button);
        b->setCursor(b != button ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    PanelListCon->show();
}

// ---- The check lists -----------------------------------------------------------------------------------

void TFormCon::MenucuaClick() { openList(true); }
// Both menu handlers share openList; the flag picks the qualities list or the interests list.
void TFormCon::MenuGusClick() { openList(false); }

void TFormCon::openList(bool qualities)
{
    openMenuView(qualities ? Menucua : MenuGus);
    ShowCounselHelp(qualities ? Help::QualitiesList : Help::InterestsList);
    // Exactly one mode flag is 1; currentList, revisaClick and VerResulClick read only
    // QualitiesMode.
    QualitiesMode = qualities ? 1 : 0;
    InterestsMode = qualities ? 0 : 1;
    // The list view: one check list and the button to its results.
    for (QWidget* w : {static_cast<QWidget*>(revisa), static_cast<QWidget*>(acabarCua),
                       static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                       static_cast<QWidget*>(ListCarreras), static_cast<QWidget*>(LabelAviso)})
        w->hide();
    VerResul->show();
    CheckListBox* list = qualities ? ListCua : Listint;
    (qualities ? Listint : ListCua)->hide();
    list->show();
    list->setFocus();
    ListResul->hide();
    PanelResCon->hide();
    // A reference to the matching flag: the list is filled only on its first opening after a
    // reset, and later openings keep the student's checks.
    std::uint8_t& started = qualities ? QualitiesStarted : InterestsStarted;
    if (!started) {
        const ListTable& lines = qualities ? Qualities : Interests;
        const int count = qualities ? QualityCount : InterestCount;
        // Blocking signals while filling keeps addCheckItem from emitting itemChanged, which would
        // set CheckToggleGuard and swallow the next click.
        const QSignalBlocker block(list);
        list->clear();
        // Table items 1..count become rows 0..count-1, with count clamped to 0..kListCapacity; a
        // count of 0 leaves the list empty.
        for (int i = 1; i <= std::clamp(count, 0, kListCapacity); ++i)
            list->addCheckItem(qtext(lines[std::size_t(i)].view()));
        started = 1;
    }
}

// Chooses the interests list whenever QualitiesMode is 0, including before any list has been
// opened.
CheckListBox* TFormCon::currentList() const
{
    return QualitiesMode ? ListCua : Listint;
}

// Consumes at most one guard per click. A click that followed a key press, or a click on the check
// box, has already toggled the item, so it only clears its flag. Otherwise the current row is
// toggled, with signals blocked so the change raises no itemChanged. A currentRow of -1 means no
// item is current, and nothing happens.
void TFormCon::listClick(CheckListBox* list)
{
    if (KeyToggleGuard) {
        KeyToggleGuard = 0;
    } else if (CheckToggleGuard) {
        CheckToggleGuard = 0;
    } else if (list->currentRow() >= 0) {
        const QSignalBlocker block(list);
        list->setChecked(list->currentRow(), !list->isChecked(list->currentRow()));
    }
}

void TFormCon::ListCuaClick() { listClick(ListCua); }
void TFormCon::ListintClick() { listClick(Listint); }
// The key handlers only set the guard; eventFilter lets the list act on the key itself.
void TFormCon::ListCuaKeyDown() { KeyToggleGuard = 1; }
void TFormCon::ListintKeyDown() { KeyToggleGuard = 1; }
void TFormCon::ListCuaClickCheck() { CheckToggleGuard = 1; }
void TFormCon::ListintClickCheck() { CheckToggleGuard = 1; }

// ---- Rankings ----------------------------------------------------------------------------------------------

void TFormCon::VerResulClick()
{
    VerResul->hide();
    revisa->show();
    acabarCua->show();
    ShowCounselHelp(Help::Ranking);
    // The list that is scored is the one the mode flag says is open.
    ScoreItineraries(QualitiesMode != 0);
}

void TFormCon::ScoreItineraries(bool qualities)
{
    CheckListBox* list = qualities ? ListCua : Listint;
    const int count = std::clamp(qualities ? QualityCount : InterestCount, 0, kListCapacity);
    std::vector<bool>& checked = qualities ? QualityChecked : InterestChecked;
    // checked holds count + 1 entries with slot 0 unused, and item i is list row i - 1; for
    // example, count 3 with rows 0 and 2 checked gives {false, true, false, true}.
    checked.assign(std::size_t(count) + 1, false);
    for (int i = 1; i <= count; ++i)
        checked[std::size_t(i)] = list->isChecked(i - 1);
    const int n = CounselItineraryCount();
    CounselScores& results = qualities ? QualityResults : InterestResults;
    // The scores are kept in a member, so MenuMedia can combine the latest quality and interest
    // results later.
    results = qualities ? ScoreQualities(QualityProfiles, n, checked) : ScoreInterests(InterestProfiles, n, checked);
    const CounselRanking ranking = RankItineraries(results, n);
    // The ranking lines go to the work list that BuildCounselReport reads for this list's part of
    // the report.
    storeLines(qualities ? WorkList6 : WorkList7, ranking.lines);
    showRanking(ranking, QString(UIText(286)) + "    " + UIText(qualities ? 279 : 280));
}

void TFormCon::showRanking(const CounselRanking& ranking, const QString& title)
{
    // The order is stored before the rows are built, since the delegate and ListResulClick map
    // each grid row r to entry r + 1 of it.
    CounselResultOrder = ranking.order;
    PanelResCon->setCaption(title);
    PanelResCon->show();
    ListCua->hide();
    Listint->hide();
    const int n = int(ranking.lines.size()) - 1;
    ListResul->clearContents();
    ListResul->setRowCount(n);
    for (int k = 1; k <= n; ++k) {
        const std::string& line = ranking.lines[std::size_t(k)];
        // Each ranking line is split into the name column and the score column.
        ListResul->setItem(k - 1, 0, new QTableWidgetItem(qtext(CounselNameColumn(line))));
        ListResul->setItem(k - 1, 1, new QTableWidgetItem(qtext(CounselScoreColumn(line))));
    }
    ListResul->show();
}

// Returns to the open check list without rebuilding it, because its Started flag stays set, so the
// earlier checks are still there.
void TFormCon::revisaClick()
{
    for (QWidget* w : {static_cast<QWidget*>(revisa), static_cast<QWidget*>(PanelResCon),
                       static_cast<QWidget*>(acabarCua), static_cast<QWidget*>(ListResul),
                       static_cast<QWidget*>(ListCarreras)})
        w->hide();
    VerResul->show();
    CheckListBox* list = currentList();
    list->show();
    list->setFocus();
    // Back at the questions, the bubble tells again what to do with them.
    ShowCounselHelp(QualitiesMode ? Help::QualitiesList : Help::InterestsList);
}

void TFormCon::MenuMediaClick()
{
    // Both lists must have been opened at least once; otherwise only a help bubble appears and the
    // view is left unchanged.
    if (!QualitiesStarted || !InterestsStarted) {
        ShowCounselHelp(Help::MeanNeedsBothLists);
        return;
    }
    openMenuView(MenuMedia);
    acabarCua->show();
    ImpResul->show();
    // grabar's caption is set again, so it always shows the same save caption when the mean view
    // opens.
    grabar->setText(UIText(330));
    grabar->show();
    const int n = CounselItineraryCount();
    CounselRanking ranking;
    // Line r is built from itinerary r and its mean score; SortCounselResults then reorders the
    // lines and fills ranking.order so that the rows and the order agree.
    ranking.lines.assign(std::size_t(n) + 1, std::string());
    const CounselScores mean = MeanScores(QualityResults, InterestResults);
    for (int r = 1; r <= n; ++r)
        ranking.lines[std::size_t(r)] = CounselResultLine(Itineraries[std::size_t(r)].view(), mean[std::size_t(r)]);
    SortCounselResults(ranking.lines, mean, n, ranking.order);
    // The mean ranking goes to WorkList1, the third ranking that the report reads.
    storeLines(WorkList1, ranking.lines);
    ShowCounselHelp(Help::Mean);
    showRanking(ranking, UIText(288));
}

// ---- Studies of an itinerary -----------------------------------------------------------------------------

void TFormCon::ListResulClick(int row)
{
    // Only a row of the ranking opens studies; any other row index returns at once.
    if (row < 0 || row >= kCounselItineraries)
        return;
    // Grid row r shows ranking line r + 1, so CounselResultOrder[r + 1] is the itinerary on that
    // row.
    const int t = CounselResultOrder[std::size_t(row + 1)];
    const std::vector<std::string> lines = CounselStudyLines(t);
    // The study lines are counted from 0 but stored from slot 1 of WorkList3; lines beyond
    // kListCapacity are not stored.
    for (std::size_t k = 0; k < lines.size() && k + 1 <= kListCapacity; ++k)
        WorkList3[k + 1] = lines[k];
    ListCarreras->clear();
    for (const std::string& line : lines)
        ListCarreras->addItem(qtext(line));
    ListCarreras->setCurrentRow(0);
    ListCarreras->show();
    ListResul->hide();
    VerResul->hide();
}

// A click anywhere on the study list returns to the ranking.
void TFormCon::ListCarrerasClick()
{
    ListCarreras->hide();
    ListResul->show();
}

void TFormCon::ListResulMouseMove(int y)
{
    // The hint belongs to a row of the ranking: below the last row it goes.
    if (ListResul->rowAt(y) < 0) {
        LabelAviso->hide();
        return;
    }
    // y is measured in the viewport, so the hint is placed 80 below the pointer, measured from the
    // table's top edge, and keeps its x; raise keeps it above its sibling widgets.
    LabelAviso->move(LabelAviso->x(), ListResul->y() + y + 80);
    LabelAviso->show();
    LabelAviso->raise();
}

void TFormCon::PanelListConMouseMove() { LabelAviso->hide(); }
void TFormCon::degradeconMouseMove() { LabelAviso->hide(); }

void TFormCon::acabarCuaClick()
{
    // While studies show, the button first steps back to the ranking; only a second click returns
    // to the menu. isVisibleTo measures against the form, so the check holds even if the form
    // itself is hidden.
    if (ListCarreras->isVisibleTo(this)) {
        ListCarreras->hide();
        ListResul->show();
        return;
    }
    for (GradientButton* b : {Menucua, MenuGus, MenuMedia, MenuRetroCon}) {
        b->show();
        b->setEnabled(true);
        b->setCursor(Qt::PointingHandCursor);
    }
    // The menu alone: nothing of the view left, and no help about buttons that are gone.
    for (QWidget* w : {static_cast<QWidget*>(revisa), static_cast<QWidget*>(VerResul),
                       static_cast<QWidget*>(ListResul), static_cast<QWidget*>(PanelResCon),
                       static_cast<QWidget*>(acabarCua), static_cast<QWidget*>(ListCarreras),
                       static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                       static_cast<QWidget*>(ListCua), static_cast<QWidget*>(Listint),
                       static_cast<QWidget*>(LabelAviso), static_cast<QWidget*>(PanelListCon),
                       static_cast<QWidget*>(payuda)})
        w->hide();
    // Stopping the timer and resetting the step means a later bubble starts again from its first
    // line.
    TimerAyuda->stop();
    HelpStep = 0;
}

// ---- Help bubble -----------------------------------------------------------------------------------------

void TFormCon::ShowCounselHelp(Help type)
{
    // All eight lines are emptied and restyled first, so the timer then writes the new texts into
    // a blank bubble.
    for (std::size_t k = 1; k <= 8; ++k) {
        LabelAyu[k]->clear();
        SetTextColour(LabelAyu[k], kBlack);
        setFontSize(LabelAyu[k], FontSizeCorrection + 10);
    }
    SetCounselHelpTexts(type);
    HelpStep = 0;
    TimerAyuda->start();
    payuda->show();
    payuda->raise();
}

void TFormCon::SetCounselHelpTexts(Help type)
{
    // Slot k holds the UIText number of bubble line k, and 0 gives an empty line.
    std::array<int, 9> lines{};  // 0: an empty line
    switch (type) {
    case Help::QualitiesList:
    case Help::InterestsList:
        lines = {0, type == Help::QualitiesList ? 355 : 356, 357, 358, 359, 360, 361, 362, 363};
        break;
    case Help::Ranking:
        lines = {0, 364, 365, 366, 367, 368, 369, 370, 371};
        break;
    case Help::Mean:
        lines = {0, 378, 379, 380, 381, 382, 383, 384, 0};
        break;
    case Help::Printed:
        lines = {0, 0, 410, 411, 412, 413, 0, 0, 0};
        break;
    case Help::MeanNeedsBothLists:
        lines = {0, 0, 0, 415, 416, 417, 0, 0, 0};
        break;
    case Help::Saved:
        // The last line names this window's own button to go on.
        lines = {0, 22, 23, 24, 25, 26, 27, 841, 0};
        break;
    default:
        // For any other type, HelpTexts keeps the previous bubble's lines.
        return;
    }
    for (std::size_t k = 1; k <= 8; ++k)
        HelpTexts[k] = lines[k] ? std::string(utf8CutBytes(UIText(lines[k]), 35)) : std::string();
}

void TFormCon::TimerAyudaTimer()
{
    // Ticks 1 to 8 write bubble line HelpStep and show walking frame HelpStep - 1 (0 to 7); the
    // ninth tick stops the timer, so a bubble takes about 1.8 s.
    ++HelpStep;
    if (HelpStep >= 1 && HelpStep <= 8) {
        LabelAyu[std::size_t(HelpStep)]->setText(qtext(HelpTexts[std::size_t(HelpStep)]));
        chica->setPicture(WalkingFrames().pixmap(HelpStep - 1));
    }
    if (HelpStep >= 9) {
        TimerAyuda->stop();
        HelpStep = 0;
    }
}

// ---- Leaving -----------------------------------------------------------------------------------------------

void TFormCon::MenuRetroConClick()
{
    payuda->hide();
    TimerAyuda->stop();
    HelpStep = 0;
    ReturnFromSection(this);
}

void TFormCon::closeEvent(QCloseEvent* event)
{
    TimerAyuda->stop();
    // After a failed startup the window closes without the quit question.
    if (StartupFailed || ConfirmQuit())
        event->accept();
    else
        event->ignore();
}

// ---- Mouse and keys on the lists ------------------------------------------------------------------------

bool TFormCon::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    // forwardingKey_ stops recursion: the event re-sent to the list passes through this filter
    // again and must then reach the list untouched.
    if ((watched == ListCua || watched == Listint) && t == QEvent::KeyPress && !forwardingKey_) {
        watched == ListCua ? ListCuaKeyDown() : ListintKeyDown();
        // A key toggles through the list itself and is followed by no click.
        forwardingKey_ = true;
        // The list handles the key itself, so any toggle the key makes happens inside this call;
        // afterwards both guards are cleared.
        QCoreApplication::sendEvent(watched, event);
        forwardingKey_ = false;
        KeyToggleGuard = CheckToggleGuard = 0;
        // Returning true ends the original delivery, so the list sees the key only once.
        return true;
    }
    // The hint goes when the pointer leaves the grid or when the grid is hidden.
    if ((t == QEvent::Leave && watched == ListResul->viewport()) ||
        (t == QEvent::Hide && watched == ListResul))
        LabelAviso->hide();
    if (t == QEvent::MouseMove) {
        if (watched == ListResul->viewport())
            ListResulMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        else if (watched == PanelListCon)
            PanelListConMouseMove();
    }
    // Every other event is passed on unchanged to the base filter.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrino
