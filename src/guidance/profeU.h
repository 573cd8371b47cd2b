#pragma once
// The professions questionnaire: long statements answered one by one, pages of short
// statements, a final choice, then the activities and professions that fit the student with
// the studies advised for each profession, which can be printed.
#include "ui_profeU.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QListWidget;
class QTimer;

namespace tavrino {

class Tprofe : public QWidget, private Ui::Tprofe {
    Q_OBJECT
public:
    explicit Tprofe(QWidget* parent = nullptr);
    ~Tprofe() override;

    // Opened by the main menu and the assistant: the questionnaire starts.
    void OpenForQuestionnaire();

    // ---- Timer ticks ----
    void TimerFraseTimer();
    void TimerAyu0Timer();
    void TimerAyuTimer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- Handlers ----
    void FormCreate();
    void BotCuestioClick();
    void botSiClick();
    void BotNoClick();
    void AnswerStatement(bool yes);
    void ListCuesMouseUp(int index);
    void BotFraSigClick();
    void BotFraRetClick();
    void BuildShortPages();
    void NextShortPage();
    void ListSelMouseUp(int index);
    // True when the student left the window (or went back to the assistant).
    bool BotAcabarClick();

    // ---- Results ----
    void ScoreActivities();
    void ShowAdvisedStudies(int row);
    void ShowActivityProfessions(int row);
    void ListResulProfMouseMove(int y);
    void ListResulActMouseMove(int y);
    void ListResulProfMouseUp(int y);
    void ListResulActMouseUp(int y);
    void PanelResulMouseMove();
    void degradeMapa2MouseMove();
    void ListTitMouseDown();
    void BotImpClick();

    int longStatementCount() const;
    int selectedLongCount() const;
    void collapseFrase();
    void setLongSelected(int position, bool yes);
    void fillPage(int page);
    void applyShortMarks();
    void slideTitle(int text);
    int rowUnder(QListWidget* list, int y, int itemHeight) const;
    void selectOnly(QListWidget* list, int row);
    static void setLines(QListWidget* list, const QStringList& lines);

    QTimer *TimerFrase, *TimerAyu0, *TimerAyu;

    // ---- Questionnaire state ----
    std::int32_t StatementIndex = -1;
    std::array<std::uint8_t, 21> StatementYes{};  // by list position 0..19
    std::vector<std::int32_t> CollectedStatements;
    // Pages 1..PageCount: PageStatements[g - 1]; PageMarks[g - 1] the saved list positions.
    std::vector<std::vector<std::int32_t>> PageStatements;
    std::vector<std::vector<std::int32_t>> PageMarks;
    std::vector<std::uint8_t> ShortMarks;  // by position in ListSel
    std::vector<std::int32_t> FinalStatements;
    std::int32_t PageCount = 1, PageSize = 4, CurrentPage = 0;
    std::uint8_t FinalReview = 0;
    std::uint8_t FromStudiesList = 0;
    std::int32_t PanelFraseTop = 0, PanelFraseHeight = 0;

    // ---- Result state ----
    std::array<std::int32_t, 31> ActivityResult{};    // 1..30
    std::array<std::int32_t, 31> ProfessionResult{};  // 1..30
    std::int32_t RankedCount = 0;                     // activities listed in ListResulAct
    std::int32_t ProfessionResultCount = 0;
    std::uint8_t ShowDetails = 0, DetailsFrozen = 0;
    std::int32_t LastProfessionRow = 1, LastActivityRow = 1;
    std::int32_t ItemHeightAct = 0, ItemHeightProf = 0;
    std::int32_t ResultsTick = 0;
};

// The icon (of MainIcons) of the long statement at a list position; -1 beyond the table.
int StatementIcon(int position);

}  // namespace tavrino
