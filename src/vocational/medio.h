#pragma once
// The intermediate-level vocational training window: a menu of titles, places and leave; the
// family groups, families and titles of "fp2" with a title's requirements, jobs and subjects
// and the regions that teach it (map with stars, then the centres of a region); browsing by
// place (region, province or an area of the Catalan or Madrid map, town, centres with their
// titles at one or all levels); printing a title or a place; and the short questionnaire that
// the itineraries window opens (areas, statements, proposed titles and their centres).
#include "ui_medio.h"
#include "navigation/navigation.h"
#include "vocational/browserwindow.h"
#include "vocational/medioviews.h"
#include "shared/data/tabletypes.h"

#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAbstractItemDelegate;

namespace tavrino {

class TForm3 : public RegionalBrowserWindow, private Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Opened by the main menu (the helicopter stopped) or by the assistant (it flies).
    void OpenForTitles(Opener opener);

    // Timer ticks: the helicopter's flight, the questionnaire's help caption sliding in, and the
    // areas list shrinking away.
    void heliTimer();
    void TimerAyuTimer();
    void TimerReduceTimer();

protected:
    void openTitleOfRow() override;
    // In the questionnaire a title shows no sections: only its regions.
    int titlePrompt() const override;
    std::vector<std::string> levelGroupNames() const override;
    // A group's own families show their icons, the further items the first one's; groups 1
    // and 6 keep the list at full height.
    FamilyList levelFamilies(int group) const override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // ---- State of the window ----
    std::array<MediumFamilyGroup, 10> MediumFamilyGroups{};
    std::int32_t SelectedMediumTitle = 0;
    std::uint8_t FromQuestionnaire = 0;
    std::int32_t FlyCount = 0;
    std::uint8_t ListClickLock = 0;
    // Questionnaire.
    std::uint8_t QuestionnaireStep = 0, TitlesShown = 0, CentresShown = 0;
    std::array<std::uint8_t, 1101> AreaSelected{};
    std::vector<std::int32_t> ChosenAreas;
    std::vector<std::int32_t> StatementQuestion;  // [item 0..] statement of each ListGM2 item
    std::vector<std::int32_t> ProposedTitles;     // [item 0..] title of each proposal
    std::uint8_t CheckClickSeen = 0, KeyClickSeen = 0;
    std::uint8_t ListGM2PressSeen = 0;  // a mouse button went down on ListGM2, no click yet
    std::int32_t ReduceStep = 0;
    QRect ListGMDesign;  // where ListGM stands before it shrinks
    // The questionnaire's printout: [0] the student's name, [1..MedioLineCount].
    std::unique_ptr<PrintLineTable> QuestionnaireLines;
    std::int32_t MedioLineCount = 0;
    std::array<std::int32_t, 5> QuestionnaireBold{};  // [1..4] its bold lines

    // ---- Creation and activation ----
    void FormCreate();
    void FormActivate();

    // ---- Menu, title view ----
    void botTit2Click();
    void botSalirClick();
    void ListPreFamMouseUp(int index);
    void BotRetroFamiClick();
    void ListTitMouseUp(int index);
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void BotRetrocederFPClick();

    // ---- Centres by region and by place ----
    void mapaClick();
    void botLug2Click();
    void ListSelLugFPClick() override;
    void BotTodoFPClick();

    // ---- Printing ----
    void BotImprimirClick();
    void BotAceptarClick();
    void ListImpClick(int index);

    // ---- Questionnaire view ----
    void StartQuestionnaire();
    void ListGMMouseUp(int index);
    void ListGM2Click(int index);
    void BitFleGMdeClick();
    void BitFleGMizClick();
    void ListPequeClick(int index);
    void BotImprimirCuesGMClick();
    void BotSalirCuesClick();

    void wire();
    void printSections();
    void chosenTitle();
    void listCentresOfTitleInRegion(bool printing);
    void gatherProvinces(int region);
    void buildTitlePrintout();
    void fillAreas();
    void restartBanner(const QString& caption, int left);
    int appendQuestionnaireLine(const std::string& line);

    QTimer *heli, *piloto, *TimerAyu, *TimerReduce, *TimerVuela;
    QAbstractItemDelegate *areaDelegate_ = nullptr, *titleDelegate_ = nullptr;
};

}  // namespace tavrino
