#pragma once
// Counselling by qualities and interests: two check lists, each ranking the 12 itineraries
// by how well the checked items fit their profiles, a ranking of the means of both, the
// studies linked to an itinerary, and a report that is printed or saved as text.
#include "shared/data/counsel.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class TFormCon;
}
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace tavrino {

class CheckListBox;
class GradientButton;
class ImageBox;
class Panel;

class TFormCon : public QWidget {
    Q_OBJECT
public:
    explicit TFormCon(QWidget* parent = nullptr);
    ~TFormCon() override;

    // ---- Components ----
    ImageBox* degradecon;
    Panel* PanelMenuCon;
    GradientButton *Menucua, *MenuGus, *MenuMedia, *MenuRetroCon;
    Panel* payuda;
    std::array<QLabel*, 9> LabelAyu{};  // 1..8
    ImageBox* chica;
    Panel* PanelListCon;
    CheckListBox *ListCua, *Listint;
    QTableWidget* ListResul;
    Panel* PanelResCon;
    QListWidget* ListCarreras;
    QPushButton *VerResul, *revisa, *ImpResul, *grabar;
    GradientButton* acabarCua;
    Panel* LabelAviso;
    QTimer* TimerAyuda;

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
    void TimerAyudaTimer();

    // ---- Routines ----
    void ScoreItineraries(bool qualities);
    void ShowCounselHelp(int type);
    void SetCounselHelpTexts(int type);
    void MarkMenuButton(GradientButton* button);
    // False when the name or the print dialog was cancelled.
    bool BuildCounselReport();
    // False (after a message) when the file could not be written.

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openList(bool qualities);
    void showRanking(const CounselRanking& ranking, const QString& title);
    void unmarkMenuButtons();
    void listClick(CheckListBox* list);
    CheckListBox* currentList() const;

    std::unique_ptr<Ui::TFormCon> ui_;
    bool forwardingKey_ = false;
};

// The window's one instance.
extern TFormCon* FormCon;

}  // namespace tavrino
