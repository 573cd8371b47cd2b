// The degrees window's print button of a degree's detail and of the arts lists.
#include "degrees/grados.h"
#include "degrees/gradostext.h"
#include "degrees/gradosviews.h"
#include "shared/data/degreetexts.h"

#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/printing.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QListWidget>
#include <QTableWidget>

namespace tavrino {

namespace {

// Appends lines to PrintBuffer after PrintLineCount, as printed.
void appendPrinted(const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        AppendWrappedPrintLine(PrintedLine(l));
}

}  // namespace

void TForm1::BotImprimirNClick()
{
    GridNotas->hide();
    BoldLines[0] = 0;
    const ArtsKind arts = artsKindShown();
    if (!ArtsListShown) {
        const int d = SelectedDegree;
        if (d < 1 || d > DegreeCount)
            return;
        PrintLineCount = 0;
        PrintMode = 1;
        const std::string name = Trimmed(DegreeName(d));
        const std::string title =
            name.size() < 50 ? std::string(UIText(522)) + ": " + name : name;
        WorkList2[0] = title;

        BotUniClick();
        const std::vector<std::string> universities = DetailLines;
        BotReqClick();
        BotSalClick();

        PrintBuffer[0] = title;
        PrintLineCount = 0;
        appendPrinted(universities);
        appendPrinted({""});
        const int requirementsHeading = PrintLineCount + 1;
        appendPrinted(RequirementLines(d, false));
        appendPrinted({std::string(13, ' ') + UIText(278)});
        const int descriptionHeading = PrintLineCount;
        QStringList memo = RichSalidas->lines();
        if (!memo.isEmpty() && memo.last().isEmpty())
            memo.removeLast();
        // The description is running text: its paragraphs are joined and wrapped whole, so
        // that the printer fills each line of its column.
        std::vector<std::string> source;
        for (const QString& l : memo)
            source.push_back(PrintedLine(l.toStdString()));
        for (const std::string& p : JoinParagraphs(source, IsDescriptionHeading))
            AppendParagraph(p);
        // The universities title, the requirements and the description headings.
        BoldLines = {};
        BoldLines[0] = 3;
        BoldLines[1] = 1;
        BoldLines[2] = requirementsHeading;
        BoldLines[3] = descriptionHeading;
        PrintMode = 0;
    } else {
        if (arts == ArtsKind::None)
            return;
        PrintMode = 1;
        static constexpr int kTitle[] = {0, 529, 530, 531, 532};
        PrintBuffer[0] = UIText(kTitle[int(arts)]);
        PrintLineCount = 0;
        appendPrinted({""});
        appendPrinted(ArtsPrintLines(arts, ArtsList));
        PrintMode = 0;

        // The list shows what is printed, under the print button's caption.
        PanelSelTit->setCaption(UIText(36));
        ListSel->clear();
        BoldLines[0] = 0;
        for (int i = 0; i <= PrintLineCount; ++i) {
            const std::string line = PrintBuffer[std::size_t(i)].str();
            auto* item = new QListWidgetItem(qtext(line), ListSel);
            item->setSizeHint(QSize(0, 17));
            if (i >= 1 && !line.empty() && line[0] == '-' && BoldLines[0] < kBoldLineCapacity)
                BoldLines[std::size_t(++BoldLines[0])] = i;
        }
        ListSel->scrollToTop();
    }
    if (RunPrintDialog(this))
        PrintColumns(PrintBuffer, PrintLineCount, true);  // marks padded: fixed pitch
    BoldLines[0] = 0;
}

}  // namespace tavrino
