#pragma once
// The degree statistics window: a bar chart of enrolment by branch of knowledge, a bar chart
// of the performance rate by branch, and the table of graduate employment by degree with its
// explanation (files of DataDir + "pdf/est/"). Reference documents open from the local copy
// or the publisher's server.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TFormEstGra;
}
class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;

namespace tavrino {

class Panel;
class PaintBox;
class RichMemo;

// ---- Chart rows -------------------------------------------------------------------------

// One row of a chart: a heading (position -1) or a bar with its value in percent, the text
// printed beside it and the position that picks its branch icon.
struct StatBar {
    QString label;
    double value = 0;
    QString text;
    int position = 0;
};
inline constexpr int kStatHeading = -1;

// The icon of ImageListRamas for a bar position: 1 -> 1, 2 -> 4, 3 -> 0, 4 -> 2, 5 -> 5,
// 6 -> 3, 7 -> 6, anything else -> 6.
int StatBranchIcon(int position);

// Bubble sort by value, descending; equal values keep their order.
void SortStatBars(std::vector<StatBar>& bars);

// The five branch bars in their input order (positions 1..5).
std::vector<StatBar> EnrolmentBranchBars();
std::vector<StatBar> PerformanceBranchBars();
// Every row of each chart, top to bottom: headings, the sorted branches and the rest.
std::vector<StatBar> EnrolmentChartRows();
std::vector<StatBar> PerformanceChartRows();

// Where a chart row lies on the chart.
struct StatBarPlace {
    int y;       // top of the row
    int barEnd;  // right end of the bar
    int labelX;  // left of the label, whose right edge is at 340
};
StatBarPlace PlaceStatBar(int row, double value, int labelWidth, int topMargin, int leftMargin);

// ---- Employment table -------------------------------------------------------------------

inline constexpr int kEmploymentCapacity = 150;

// Every line of the file, trimmed (blanks and control characters at both ends) and still in
// Latin-1, into lines[1..count]. False when the file cannot be read (nothing is reported).
bool ReadEmploymentLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                         int& count, std::string& message);
// The six cells of a grid row from line number i (1: the header) of "insercion".
QStringList EmploymentCells(const std::string& latin1Line, int lineNumber);
// The hint of a column of the employment grid (empty outside 0..5).
QString EmploymentColumnHint(int column);

// ---- The window -------------------------------------------------------------------------

class TFormEstGra : public QWidget {
    Q_OBJECT
public:
    explicit TFormEstGra(QWidget* parent = nullptr);
    ~TFormEstGra() override;

    QPushButton *ButtonRetroEsta, *ButtonMatricula, *ButtonDific, *ButtonTrabajo;
    QLabel* LabelWeb;
    Panel* PanelEst1;
    QLabel *LabelEst1, *LabelEst2;
    PaintBox* chart1;
    QLabel* LabelWeb2;
    QPushButton *ButtonMas0, *ButtonMas1, *ButtonMas2, *ButtonMas3, *ButtonMas21, *ButtonMas22;
    Panel* PanelInser;
    RichMemo* RichSalidas;
    QTableWidget* reja;
    QLabel *LabelInser, *LabelInser2;
    QPushButton *ButtonMas31, *ButtonMas32;

    // ---- State ----
    std::int32_t StatChartRow = 0;
    // The chart to draw again on a repaint; employment is never set.
    std::uint8_t EnrolmentShown = 0, PerformanceShown = 0, EmploymentShown = 0;
    std::int32_t TopMargin = 10, LeftMargin = 20;
    // The rows of the last chart shown.
    std::vector<StatBar> ChartRows;
    // The lines of "insercion" (1..EmploymentCount).
    std::vector<std::string> EmploymentLines;
    int EmploymentCount = 0;

    // The rows a repaint of chart1 draws now (none unless a chart mark is set).
    std::vector<StatBar> rowsToPaint() const;
    // The cell of reja last under the mouse, and how often its hint was cancelled.
    QPoint LastHintCell{-1, -1};
    int HintCancels = 0;

    void FormCreate();
    void FormPaint(QPainter& canvas);
    void FormMouseMove();
    void ButtonRetroEstaClick();
    void ButtonMatriculaClick();
    void ButtonDificClick();
    void ButtonTrabajoClick();
    void ButtonMas0Click();
    void ButtonMas1Click();
    void ButtonMas2Click();
    void ButtonMas3Click();
    void ButtonMas21Click();
    void ButtonMas22Click();
    void ButtonMas31Click();
    void ButtonMas32Click();
    void LabelWebClick();
    void LabelWeb2Click();
    void LabelWebMouseMove(QLabel* label);
    void PanelEst1MouseLeave();
    // pos in reja's viewport.
    void rejaMouseMove(const QPoint& pos);

    // Draws one chart row at StatChartRow.
    void DrawStatBar(QPainter& canvas, const StatBar& bar);
    // Gives every occurrence of word in memo the colour $FF and bold.
    static void HighlightWord(RichMemo* memo, const QString& word);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormClose();
    void leaveWindow();
    void showChartButtons(bool enrolment, bool performance, bool employment);
    void openStatDocument(const char* file);
    void fillEmploymentGrid();
    void fillExplanation();

    std::unique_ptr<Ui::TFormEstGra> ui_;
};

// The window's one instance (created by the main routine).
extern TFormEstGra* FormEstGra;

}  // namespace tavrino
