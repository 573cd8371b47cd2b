#pragma once
// The owner-drawn list of the itineraries questionnaire's result lines.
#include <QListWidget>

namespace tavrino {

struct InterestQuestionnaire;

// Lines of one height, the text 24 to the right, lines that start with two blanks in maroon, the
// icons of the advised and ranked itineraries beside their lines, and the verdict framed while
// the list shows its first line.
class ResultsList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 20;
    // The lines of the ranked itineraries (1-based).
    static constexpr int kFirstRankedLine = 17;
    static constexpr int kLastRankedLine = 22;

    using QListWidget::QListWidget;

    // The questionnaire whose advice and ranking the icons show.
    void drawIconsOf(const InterestQuestionnaire& quest);
    // The lines in a fixed-pitch font of this size.
    void setFixedFontSize(int pointSize);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavrino
