#pragma once
// Counselling by qualities and interests: two check lists, each ranking the 12 itineraries
// by how well the checked items fit their profiles, a ranking of the means of both, the
// studies linked to an itinerary, and a report that is printed or saved as text.
#include "shared/data/counsel.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "ui_formconsejo.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QTimer;

namespace tavrino {

class TFormCon : public QWidget, private Ui::TFormCon {
    Q_OBJECT
public:
    explicit TFormCon(QWidget* parent = nullptr);
    ~TFormCon() override;

    // ---- Timer tick ----
    void TimerAyudaTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The help bubbles, by what the student is doing.
    enum class Help {
        QualitiesList = 4,
        InterestsList = 5,
        Ranking = 6,
        Mean = 8,
        Printed = 17,
        MeanNeedsBothLists = 18,
        Saved = 19,
    };

    // ---- Handlers ----
    void FormCreate();
    void FormShow();
    void MenucuaClick();
    void MenuGusClick();
    void ListCuaClick();
    void ListintClick();
    void ListCuaKeyDown();
    void ListintKeyDown();
    void ListCuaClickCheck();
    void ListintClickCheck();
    void VerResulClick();
    void revisaClick();
    void MenuMediaClick();
    void ListResulClick(int row);
    void ListCarrerasClick();
    void ListResulMouseMove(int y);
    void PanelListConMouseMove();
    void degradeconMouseMove();
    void acabarCuaClick();
    void ImpResulClick();
    void grabarClick();
    void MenuRetroConClick();

    // ---- Routines ----
    void ScoreItineraries(bool qualities);
    void ShowCounselHelp(Help type);
    void SetCounselHelpTexts(Help type);
    void MarkMenuButton(GradientButton* button);
    void openMenuView(GradientButton* button);
    // False when the name or the print dialog was cancelled, or the report did not reach the
    // printer whole.
    bool BuildCounselReport();

    void openList(bool qualities);
    void showRanking(const CounselRanking& ranking, const QString& title);
    void unmarkMenuButtons();
    void listClick(CheckListBox* list);
    CheckListBox* currentList() const;

    std::array<QLabel*, 9> LabelAyu{};  // 1..8
    QTimer* TimerAyuda;                 // 200 ms: writes the help bubble line by line

    // ---- State ----
    std::uint8_t QualitiesMode = 0, InterestsMode = 0;
    std::uint8_t QualitiesStarted = 0, InterestsStarted = 0;
    std::vector<bool> QualityChecked, InterestChecked;  // items 1..count
    CounselScores QualityResults{}, InterestResults{};
    CounselOrder CounselResultOrder{};
    std::string CounselStudentName, LastCounselName;
    std::uint8_t CounselSaveMode = 0;
    std::uint8_t KeyToggleGuard = 0, CheckToggleGuard = 0;
    // The help bubble's own step and lines: another window's bubble never moves this one.
    std::int32_t HelpStep = 0;
    std::array<std::string, 9> HelpTexts;  // 1..8
    bool forwardingKey_ = false;
};

}  // namespace tavrino
