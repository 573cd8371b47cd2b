#pragma once
// The window of the ESO itineraries and of the interest questionnaires: a complete
// questionnaire scored by category and a short screening one, answered in a grid, with their
// results, the studies that each ranked itinerary leads to, printing and saving. At creation it
// also loads the intermediate-level tables that later windows read.
#include "navigation/navigation.h"
#include "shared/data/itineraries.h"

#include <QListWidget>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TForm2;
}
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace tavrino {

class GradientButton;
class ImageBox;
class Panel;

// The owner-drawn list of the result lines: the verdict framed while the list shows its first
// line.
class ResultsList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Opened by the main menu's itineraries entry and the assistant: the itineraries view.
    void OpenForItineraries();
    // Opened by the main menu's questionnaires entry (the questionnaire button alone, the
    // background over the whole window) or by the assistant (the questionnaire button shows).
    void OpenForQuestionnaires(Opener opener);

    // ---- Components ----
    Panel* PanelItiner;
    ImageBox* degradeIti;
    QLabel* LabelAno;
    Panel *PanelMenu, *PanelMenu2, *PanelCuestio, *PanelCar, *payuda, *LabelAviso;
    GradientButton *botCuestio, *BotLOMCE, *BitAcabarLogse;
    GradientButton *BotCuestio1, *BotCuestio2, *BotCuestio3;
    QTableWidget* Gcuestio;
    ResultsList* ListresCues;
    QPushButton *BotResCues, *AcabarCues, *ImpResul, *grabar, *BotContinuar;
    QListWidget* ListCar;
    QPushButton *BotCerrar, *BotImpTit;
    std::array<QLabel*, 9> LabelAyu{};  // 1..8
    ImageBox* chica;
    QTimer* TimerAyuda;

    // ---- State ----
    InterestQuestionnaire Quest;
    AnswerLabelSet Labels;
    std::uint8_t QuestionnaireOpen = 0;
    std::int32_t TitleLineCount = 0;
    // The help bubble's own step and line counters (another window's help never moves them).
    std::int32_t HelpTick = 0;
    std::int32_t HelpLine = 0;

    // ---- Handlers ----
    void FormCreate();
    void LoadQuestionnaires();
    void BotItinerariosClick();
    void botCuestioClick();
    void BotCuestio1Click();
    void BotCuestio2Click();
    void BotCuestio3Click();
    void BotContinuarClick();
    void acabarCuesClick();
    void BitAcabarLogseClick();
    void BotLOMCEClick();
    void CloseQuestionnaire();
    void ShowHelpBubble(int step);
    void SetHelpTexts(int step);
    void TimerAyudaTimer();

    void OpenQuestionnaire();
    void startQuestionnaire(int lastQuestion, int screening);
    void GcuestioClick();
    void BotResCuesClick();

    void ListresCuesMouseMove(int y);
    void degradeItiMouseMove();
    void ListresCuesClick(int index);
    void ListCarClick();
    void BotCerrarMouseUp();
    void BotImpTitMouseUp();
    int BuildResultLines();
    void ImpResulClick();
    void grabarClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeStudiesPanel();
    void showResultLines(const std::vector<std::string>& lines, int fontSize);
    void setRowAnswer(int row);
    void startFromScratchIfAsked();

    std::unique_ptr<Ui::TForm2> ui_;
};

// The window's one instance.
extern TForm2* Form2;

}  // namespace tavrino
