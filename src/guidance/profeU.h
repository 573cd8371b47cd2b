#pragma once
// The professions questionnaire: long statements answered one by one, pages of short
// statements, a final choice, then the activities and professions that fit the student with
// the studies advised for each profession, which can be printed.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class Tprofe;
}
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tavrino {

class BitButton;
class ImageBox;
class Panel;

class Tprofe : public QWidget {
    Q_OBJECT
public:
    explicit Tprofe(QWidget* parent = nullptr);
    ~Tprofe() override;

    // ---- Components ----
    ImageBox* degradeMapa2;
    Panel* PanelFrase;
    QLabel *LabelFrase0, *LabelFrase;
    ImageBox* ImageIcono;
    QPushButton *BotSi, *BotNo;
    QListWidget* ListCues;
    Panel* PanelSelTit0;
    QLabel* LabelTit0;
    QListWidget* ListSel;
    BitButton *BotFraRet, *BotFraSig;
    QPushButton *BotAcabar, *BotImp;
    Panel* PanelResul;
    QLabel *LabelTitulo, *LabelTit1, *Labeltit2, *LabelTit3, *LabelActi, *LabelTitExpli;
    QListWidget *ListResulAct, *ListResulProf, *ListResProf;
    QPlainTextEdit* ListTit;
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

    // ---- Handlers ----
    void FormCreate();
    Q_INVOKABLE void BotCuestioClick();
    void botSiClick();
    void BotNoClick();
    void AnswerStatement(bool yes);
    void TimerFraseTimer();
    void ListCuesMouseUp(int index);
    void BotFraSigClick();
    void BotFraRetClick();
    void BuildShortPages();
    void NextShortPage();
    void TimerAyu0Timer();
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
    void TimerAyuTimer();
    void BotImpClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int longStatementCount() const;
    int selectedLongCount() const;
    void collapseFrase();
    void setLongSelected(int position, bool yes);
    void fillPage(int page);
    void applyShortMarks();
    void slideTitle(int text);
    int rowUnder(QListWidget* list, int y, int itemHeight) const;
    void selectOnly(QListWidget* list, int row);

    std::unique_ptr<Ui::Tprofe> ui_;
};

// The window's one instance.
extern Tprofe* profe;

}  // namespace tavrino
