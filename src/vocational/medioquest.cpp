// The short questionnaire view of the intermediate-level window: interest areas, then the
// statements of those areas, then the titles the ticked statements point to; a title opens on
// the region map, and the whole path can be printed.
#include "dialogs/aviso.h"
#include "shared/qtext.h"
#include "vocational/medio.h"

#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/imagelists.h"
#include "shared/printing.h"
#include "navigation/navigation.h"
#include "vocational/browserdraw.h"
#include "widgets/checklistbox.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace tavrino {

namespace {

// Rows in the area list. Rows 1 to 10 carry area codes, and the eleventh, when selected before
// titles are shown, leaves the questionnaire through botLug2Click.
constexpr int kAreaCount = 11;
// UI text shown when the forward arrow is pressed with no statement ticked.
constexpr int kTickAStatementText = 810;

}  // namespace

// The count is raised before storing, so the first line lands at index 1 and index 0 is left for
// the student's name at print time. Each line is cut to 65 UTF-8 characters. When the buffer is
// full or the count is negative, nothing is stored and 0 is returned, which leaves the matching
// bold mark unset.
int TForm3::appendQuestionnaireLine(const std::string& line)
{
    if (MedioLineCount < 0 || MedioLineCount >= kPrintLineCapacity)
        return 0;
    ++MedioLineCount;
    (*QuestionnaireLines)[std::size_t(MedioLineCount)] = std::string(utf8Left(line, 65));
    return MedioLineCount;
}

void TForm3::fillAreas()
{
    ListGM->setItemDelegate(areaDelegate_);
    ListGM->clear();
    for (int i = 1; i <= kAreaCount; ++i) {
        // Area texts come from entries 1 to 11 of the intro table, while the icon index is
        // zero-based.
        auto* item = new QListWidgetItem(qtext(MediumQuestionnaireIntro[std::size_t(i)].view()));
        item->setData(kIconRole, AreaIconIndex(i - 1));
        ListGM->addItem(item);
    }
}

// Puts the banner and the helicopter at the same x so TimerAyu can slide them in again from there.
void TForm3::restartBanner(const QString& caption, int left)
{
    LabAyuGM->setText(caption);
    LabAyuGM->move(left, LabAyuGM->y());
    HeliPeque->move(left, HeliPeque->y());
}

void TForm3::StartQuestionnaire()
{
    QuestionnaireStep = 0;
    TitlesShown = 0;
    CentresShown = 0;
    // The questionnaire has the window to itself: no menu button behind the helicopter.
    heli->stop();
    SetShown({botTit2, botLug2, botSalir}, false);
    BotSalirCues->show();
    BitFleGMde->show();
    ListGM->setGeometry(ListGMDesign);
    ListGM->show();
    AreaSelected.fill(0);
    fillAreas();
    ListGM->clearSelection();
    LabAyuGM->setText(UIText(163));
    // The banner starts 30 pixels from the right edge, and TimerAyu slides it left.
    LabAyuGM->move(width() - 30, ListGM->y() - 30);
    // The helicopter flies above the list, never over its first row.
    HeliPeque->move(width() - 30, std::min(LabAyuGM->y() - 5, ListGM->y() - HeliPeque->height()));
    TimerAyu->start();
}

// Each tick sets the banner's width from its x before the 40-pixel move, so once the gap is wide
// enough its right edge sits at width() - 120. The helicopter trails 85 pixels to its left. With
// width() 1000 and a start at 970, the seventeenth tick reaches 290 and stops the timer.
void TForm3::TimerAyuTimer()
{
    LabAyuGM->resize(std::max(width() - 80 - LabAyuGM->x(), 0), LabAyuGM->height());
    LabAyuGM->move(LabAyuGM->x() - 40, LabAyuGM->y());
    HeliPeque->move(LabAyuGM->x() - 85, HeliPeque->y());
    LabAyuGM->show();
    HeliPeque->show();
    HeliPeque->raise();
    if (LabAyuGM->x() < 300)
        TimerAyu->stop();
}

void TForm3::ListGMMouseUp(int index)
{
    // Rows past 1100 are ignored, as in the loop at the end.
    if (index < 0 || index >= ListGM->count() || index > 1100)
        return;
    // The toggle is kept by hand and pushed back into the list's selection at the end, so a click
    // adds or removes one row without clearing the others.
    AreaSelected[std::size_t(index)] ^= 1;
    TimerAyu->stop();
    // In the title step a click opens that title. The row index is its index in ProposedTitles,
    // and a row with no title does nothing more.
    if (TitlesShown && !CentresShown) {
        const int t = index < int(ProposedTitles.size()) ? ProposedTitles[std::size_t(index)] : 0;
        if (t == 0)
            return;
        CentresShown = 1;
        SelectedMediumTitle = t;
        BrowseByTitle = 1;
        BrowseByPlace = 0;
        FillProvinceCodes();
        LabAyuGM->hide();
        HeliPeque->hide();
        FromQuestionnaire = 1;
        chosenTitle();
        // The small list is placed 60 pixels under the stars panel, and TimerReduce shrinks ListGM
        // until ListGM passes below it.
        ListPeque->move(ListPeque->x(), PanelEstrellas->y() + PanelEstrellas->height() + 60);
        LabelPeque->move(LabelPeque->x(), ListPeque->y() - 30);
        ReduceStep = 0;
        TimerReduce->start();
    }
    for (int i = 0; i < ListGM->count() && i <= 1100; ++i)
        ListGM->item(i)->setSelected(AreaSelected[std::size_t(i)] != 0);
}

// ReduceStep grows by 2 each tick, so the list moves faster as it goes: after three ticks it has
// moved 2 + 4 + 6 = 12 pixels down and lost 3 + 6 + 9 = 18 pixels of width. Once its top passes
// below the small list's top, the title views are shown. The proposed titles are then copied into
// the small list row for row, so its indexes still match ProposedTitles.
void TForm3::TimerReduceTimer()
{
    ReduceStep += 2;
    ListGM->show();
    ListGM->setGeometry(ListGM->x(), ListGM->y() + ReduceStep,
                        std::max(ListGM->width() - (ReduceStep + ReduceStep / 2), 0),
                        std::max(ListGM->height() - ReduceStep, 0));
    // Keeps shrinking while ListGM's top is not yet below the small list's top.
    if (ListPeque->y() >= ListGM->y())
        return;
    TimerReduce->stop();
    ReduceStep = 0;
    ListGM->hide();
    PanelSelec->show();
    ListPeque->show();
    LabelPeque->show();
    PanelSelTit->show();
    PanelSelTit->setCaption({});
    PanelCarSel->show();
    PanelCarSel->setCaption(qtext(MediumTitleName(SelectedMediumTitle)));
    listSelFP->show();
    ShowPrompt(listSelFP, UIText(kChooseRegionText));
    PanelEstrellas->show();
    // The region label shows itself when the mouse moves over the map; shown now it would
    // stand over the proposed titles with the last map's caption.
    PanelMapa->hide();
    ListPeque->move(50, ListPeque->y());
    LabelPeque->move(70, LabelPeque->y());
    ListPeque->clear();
    for (int i = 0; i < ListGM->count(); ++i) {
        auto* item = new QListWidgetItem(ListGM->item(i)->text());
        item->setData(kIconRole, 3);
        ListPeque->addItem(item);
    }
    BlinkCount = 0;
    TimerParpadeo->start();
    // Back at its design place, clear of the buttons below it.
    ListGM->setGeometry(ListGMDesign);
}

void TForm3::ListPequeClick(int index)
{
    // Acts only in the centres stage, after a title has been opened from the questionnaire.
    if (!(TitlesShown && CentresShown))
        return;
    BotImprimirCuesGM->hide();
    emptyGrid();
    // The small list's rows are copies of the proposed-title rows, so the same index picks from
    // ProposedTitles.
    const int t =
        index >= 0 && index < int(ProposedTitles.size()) ? ProposedTitles[std::size_t(index)] : 0;
    if (t == 0)
        return;
    SelectedMediumTitle = t;
    PanelCarSel->show();
    PanelCarSel->setCaption(qtext(MediumTitleName(t)));
    PanelSelTit->setCaption({});
    listSelFP->clear();
    BlinkCount = 0;
    TimerParpadeo->start();
    FromQuestionnaire = 1;
    chosenTitle();
}

void TForm3::ListGM2Click(int index)
{
    // Qt sends no click for the keyboard: whatever keys came before, a click ticks.
    KeyClickSeen = 0;
    ListGM2PressSeen = 0;
    // When CheckClickSeen is set, the click only clears it and leaves the tick as it is.
    if (CheckClickSeen) {
        CheckClickSeen = 0;
        return;
    }
    // The blocker keeps this toggle from emitting the list's own signals.
    const QSignalBlocker block(ListGM2);
    ListGM2->setChecked(index, !ListGM2->isChecked(index));
}

void TForm3::BitFleGMdeClick()
{
    // ProposedTitles is emptied on every press, before any check.
    ProposedTitles.clear();
    // Selecting the eleventh row leaves the questionnaire for botLug2Click, whatever else is
    // selected, as long as no titles are shown.
    if (ListGM->count() >= kAreaCount && ListGM->item(kAreaCount - 1)->isSelected() &&
        !TitlesShown) {
        SetShown({BitFleGMde, ListGM, BotSalirCues, LabAyuGM, HeliPeque}, false);
        TimerAyu->stop();
        MedioQuestionnaireMode = 0;
        botLug2Click();
        return;
    }
    if (ListGM->selectedItems().isEmpty())
        return;
    if (QuestionnaireStep == 0) {
        BitFleGMiz->show();
        // Starts the printout afresh: the line count and bold marks are reset, and the first
        // heading's line is kept in QuestionnaireBold[1].
        MedioLineCount = 0;
        QuestionnaireBold.fill(0);
        QuestionnaireBold[1] = appendQuestionnaireLine(UIText(594));
        appendQuestionnaireLine("");
        ChosenAreas.clear();
        for (int i = 1; i <= 10 && i <= ListGM->count(); ++i)
            if (ListGM->item(i - 1)->isSelected()) {
                appendQuestionnaireLine(TrimTrailingBlanks(ListGM->item(i - 1)->text().toStdString()));
                // Rows 1 to 9 give their own number as area code, and row 10 gives 0. For example,
                // selecting rows 3 and 10 gives ChosenAreas {3, 0}.
                ChosenAreas.push_back(i == 10 ? 0 : i);
            }
        QuestionnaireStep = 1;
        restartBanner(QString(UIText(164)) + " " + UIText(165), width());
        // The banner moves back to the right edge, and the slide restarts only while the banner is
        // showing.
        if (LabAyuGM->isVisible())
            TimerAyu->start();
        StatementQuestion = StatementsForAreas(ChosenAreas);
        ListGM->hide();
        ListGM2->show();
        // The blocker lasts until the return, covering the clear and every added row.
        const QSignalBlocker block(ListGM2);
        ListGM2->clear();
        for (std::size_t k = 0; k < StatementQuestion.size() && k < 1100; ++k) {
            // WorkTexts is filled from index 1, one entry per statement, in StatementQuestion's
            // order.
            WorkTexts[k + 1] = StatementText(StatementQuestion[k]);
            ListGM2->addCheckItem(qtext(WorkTexts[k + 1].view()));
        }
        return;
    }
    bool ticked = false;
    for (int i = 0; i < ListGM2->count() && !ticked; ++i)
        ticked = ListGM2->isChecked(i);
    if (!ticked) {
        // However the statements were ticked (box, text or keyboard), none is: say so.
        restartBanner(UIText(kTickAStatementText), width());
        TimerAyu->start();
        return;
    }
    BitFleGMiz->show();
    CentresShown = 0;
    TitlesShown = 1;
    restartBanner(UIText(189), width());
    if (LabAyuGM->isVisible())
        TimerAyu->start();
    appendQuestionnaireLine("");
    QuestionnaireBold[2] = appendQuestionnaireLine(UIText(595));
    appendQuestionnaireLine("");
    std::vector<std::int32_t> statements;
    // Only ticked rows with a statement behind them are printed and passed on. The resulting
    // titles are stored in ProposedTitles, whose order becomes the row order of the list built
    // below.
    for (int i = 0; i < ListGM2->count() && i < int(StatementQuestion.size()); ++i)
        if (ListGM2->isChecked(i)) {
            appendQuestionnaireLine(ListGM2->item(i)->text().toStdString());
            statements.push_back(StatementQuestion[std::size_t(i)]);
        }
    ProposedTitles = TitlesForStatements(statements);
    appendQuestionnaireLine("");
    QuestionnaireBold[3] = appendQuestionnaireLine(UIText(190));
    ListGM2->hide();
    ListGM->show();
    ListGM->setItemDelegate(titleDelegate_);
    ListGM->clear();
    // ListGM now lists titles, so the area ticks are cleared, while ChosenAreas still holds them
    // for going back.
    AreaSelected.fill(0);
    for (int t : ProposedTitles) {
        auto* item = new QListWidgetItem(qtext(MediumTitleName(t)));
        item->setData(kIconRole, 3);
        ListGM->addItem(item);
        appendQuestionnaireLine(MediumTitleName(t));
    }
    BitFleGMde->hide();
}

// Back arrow, in three cases: from a title's centres back to the title list, from the statements
// back to the areas, and from the titles back to the statements.
void TForm3::BitFleGMizClick()
{
    BotImprimirCuesGM->hide();
    auto reselectAreas = [this] {
        fillAreas();
        AreaSelected.fill(0);
        for (int c : ChosenAreas) {
            // Code 0 goes back to row 10 (index 9), and code c goes back to row c.
            const int index = c == 0 ? 9 : c - 1;
            if (index >= 0 && index < ListGM->count()) {
                ListGM->item(index)->setSelected(true);
                AreaSelected[std::size_t(index)] = 1;
            }
        }
    };
    if (CentresShown) {
        CentresShown = 0;
        // A shrink still running is stopped and the list is put back at its design place, since
        // TimerReduceTimer restores it only on finishing.
        if (TimerReduce->isActive()) {
            TimerReduce->stop();
            ReduceStep = 0;
            ListGM->setGeometry(ListGMDesign);
        }
        TimerEstrellas->stop();
        TimerParpadeo->stop();
        ListGM->show();
        SetShown({PanelSelTit, PanelCarSel, PanelSelec, listSelFP, mapac, mapam, listBarcelona,
                  BotCerrar, PanelEstrellas, PanelMapa, ListPeque, LabelPeque, reja}, false);
        AreaSelected.fill(0);
        ListGM->clearSelection();
        return;
    }
    // On the statements step, the questionnaire goes back to step 0.
    if (!TitlesShown || QuestionnaireStep == 0) {
        BitFleGMde->show();
        BitFleGMiz->hide();
        QuestionnaireStep = 0;
        ListGM->show();
        ListGM2->hide();
        reselectAreas();
        return;
    }
    // From the titles back to the statements: ListGM2 keeps its ticks, and the areas are rebuilt
    // in the hidden list for a later step back.
    BitFleGMde->show();
    ListGM2->show();
    ListGM->hide();
    TitlesShown = 0;
    reselectAreas();
}

void TForm3::BotImprimirCuesGMClick()
{
    std::string name;
    // A cancelled name prompt prints nothing.
    if (!AskName(name))
        return;
    StudentName = name;
    (*QuestionnaireLines)[0] = StudentName.str();
    BoldLines[0] = 4;
    for (int k = 1; k <= 4; ++k)
        BoldLines[std::size_t(k)] = QuestionnaireBold[std::size_t(k)];
    if (RunPrintDialog(this))
        PrintLines(*QuestionnaireLines, MedioLineCount, true, 10);
}

void TForm3::BotSalirCuesClick()
{
    MedioQuestionnaireMode = 0;
    StudentName = std::string();
    degradeMapa2->show();
    // Every timer is stopped first, so no tick moves a widget after the window is left.
    for (QTimer* t : {TimerAyu, TimerReduce, TimerEstrellas, TimerParpadeo})
        t->stop();
    SetShown({BitFleGMde, BitFleGMiz, HeliPeque, PanelEstrellas, mapac, mapam, listBarcelona,
              BotCerrar, PanelCarSel, PanelSelec, PanelSelTit, listSelFP, reja, ListGM2, ListGM,
              BotSalirCues, LabAyuGM, ListPeque, LabelPeque, BotImprimirCuesGM}, false);
    // Goes back to the Form5 window when AssistantActive is set, otherwise to Form2. If that
    // window does not exist, ReturnFromSection takes over.
    QWidget* opener = AssistantActive ? WindowOf(WindowId::Form5) : WindowOf(WindowId::Form2);
    if (opener)
        ShowInstead(this, opener);
    else
        ReturnFromSection(this);
}

}  // namespace tavrino
