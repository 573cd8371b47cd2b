// The degrees window's masters text, the list of other studies with their subjects, and the
// web pages of the information sub-menu; the handlers of these, the arts and the printing.
#include "degrees/grados.h"
#include "degrees/gradostext.h"

#include "shared/data/degreedata.h"
#include "shared/data/degreetexts.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/printing.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/richmemo.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QUrl>

namespace tavrino {

namespace {

// Public pages (hosts of our choosing; the paths are those of the pages).
const char* const kSportsEducation =
    "https://www.educacionfpydeportes.gob.es/ensenanzas/deportivas.html";
const char* const kCourseDirectory = "http://www.directoriodecursos.es/cursos-formacion/";
const char* const kNonRegulatedCentres =
    "http://www.directoriodecursos.es/centros/centros-estudios-no-reglados/";

// BoldLines[0] holds the count and the line numbers follow from index 1. Once the count reaches
// kBoldLineCapacity, further lines are dropped without notice.
void markBold(int line)
{
    if (BoldLines[0] < kBoldLineCapacity)
        BoldLines[std::size_t(++BoldLines[0])] = line;
}

}  // namespace

void TForm1::setUpTextSections()
{
    connect(BotMaster, &QPushButton::clicked, this, &TForm1::BotMasterClick);
    connect(botinfo2, &QPushButton::clicked, this, &TForm1::botinfo2Click);
    connect(botinfo3, &QPushButton::clicked, this, &TForm1::botinfo3Click);
    connect(BotMenuDepor, &QPushButton::clicked, this, &TForm1::BotMenuDeporClick);
    OnMouseUp(LabelMaster2, [this] { LabelMaster2MouseUp(); });
    connect(BotArtesPlas, &QPushButton::clicked, this, &TForm1::BotArtesPlasClick);
    connect(BotMusica, &QPushButton::clicked, this, &TForm1::BotMusicaClick);
    connect(BotDanza, &QPushButton::clicked, this, &TForm1::BotDanzaClick);
    connect(BotDramatico, &QPushButton::clicked, this, &TForm1::BotDramaticoClick);
    connect(BotArtesTit, &QPushButton::clicked, this, &TForm1::BotArtesTitClick);
    connect(BotArtesEsp, &QPushButton::clicked, this, &TForm1::BotArtesEspClick);
    connect(BotArtesLug, &QPushButton::clicked, this, &TForm1::BotArtesLugClick);
    connect(BotImprimirN, &QPushButton::clicked, this, &TForm1::BotImprimirNClick);

    LabelMaster2->setTextFormat(Qt::PlainText);
    // The label shows the address as plain text; a click on it opens the same address
    // (LabelMaster2MouseUp).
    LabelMaster2->setText(QString::fromLatin1(kDegreeRegisterAddress));
    LabelMaster2->setCursor(Qt::PointingHandCursor);
    BotImprimirN->setText(UIText(36));
    BotArtesTit->setText(UIText(533));
    BotArtesEsp->setText(UIText(534));
    BotArtesLug->setText(UIText(535));
}

void TForm1::fillListSel(const std::vector<std::string>& lines)
{
    ListSel->clear();
    for (const std::string& l : lines) {
        auto* item = new QListWidgetItem(qtext(l), ListSel);
        // Every row gets the same fixed height of 17 px.
        item->setSizeHint(QSize(0, 17));
    }
    ListSel->scrollToTop();
}

// ---- Masters ----------------------------------------------------------------------------------

void TForm1::BotMasterClick()
{
    // BotRetrocederClick checks this flag before anything else to undo this view.
    MastersShown = 1;
    PanelMenu->hide();
    PanelMenu2->hide();
    PanelSel->show();
    LabelMaster->show();
    LabelMaster2->show();
    LabelMaster2->setToolTip(QStringLiteral("Clic~Clic - ") + UIText(174));
    PanelSelTit->show();
    PanelSelTit->setCaption(UIText(551));

    // The memo sits 5 px under LabelMaster2 and fills PanelSel down to a 10-px margin, but is
    // never under 50 px high. For example, top 80 in a 400-high panel gives 310.
    const int top = LabelMaster2->y() + LabelMaster2->height() + 5;
    RichSalidas->setGeometry(RichSalidas->x(), top, RichSalidas->width(),
                             std::max(PanelSel->height() - top - 10, 50));
    RichSalidas->show();
    RichSalidas->clear();
    QFont f = RichSalidas->font();
    f.setPointSize(10);
    RichSalidas->setFont(f);

    const std::filesystem::path path = LanguageDataFile("master.txt");
    std::vector<std::string> text;
    std::string message;
    // If the read fails, the message is shown and whatever lines text holds are still listed, but
    // printing is skipped.
    const bool read = ReadMastersText(path, text, message);
    if (!read)
        desktop().showMessage(qtext(message));
    for (const std::string& l : text)
        RichSalidas->addLine(qtext(l));
    RichSalidas->setCaretPos(0);

    // PrintMasters sets PrintMode and calls this method, so the memo is filled first and printing
    // reads its lines. The flag is cleared either way.
    if (PrintMode) {
        PrintMode = 0;
        if (read) {
            // Every memo line but the last, empty one.
            const QStringList memo = RichSalidas->lines();
            // For an empty memo, n is −1 and nothing is collected.
            const int n = int(memo.size()) - 1;
            PrintBuffer[0] = UIText(551);
            BoldLines[0] = 0;
            PrintLineCount = 0;
            // Running text: the lines of each paragraph are joined and wrapped whole by the
            // printer. An indented item prints its first row, as wide as a page's row, and
            // then the rest of it as a paragraph of its own under the item's text.
            std::vector<std::string> source;
            for (int i = 0; i < n; ++i)
                source.push_back(PrintedLine(memo[i].toStdString()));
            // A paragraph starting with '-' is a heading: it prints whole and all its print lines
            // are marked bold.
            const auto heading = [](std::string_view l) { return !l.empty() && l[0] == '-'; };
            for (const std::string& p : JoinParagraphs(source, heading)) {
                // For an all-blank paragraph, find_first_not_of gives npos, which min turns into
                // p.size(). So only paragraphs with leading spaces and some text take the indented
                // path.
                const std::size_t indent = std::min(p.find_first_not_of(' '), p.size());
                if (indent == 0 || indent == p.size()) {
                    const int first = AppendParagraph(p);
                    // AppendParagraph gives the first print line it wrote; every line from there
                    // to PrintLineCount belongs to this paragraph.
                    for (int k = first; first > 0 && k <= PrintLineCount && heading(p); ++k)
                        markBold(k);
                    continue;
                }
                const std::string row = WrapToWidth(p, kPageRowWidth).front();
                AppendParagraph(row);
                // The search starts at the first row's length, so the blanks where the row was
                // broken are skipped. The rest is indented two spaces deeper; for example, an
                // indent of 3 gives a prefix of 5 spaces.
                const std::size_t next = p.find_first_not_of(' ', row.size());
                if (next != std::string::npos)
                    AppendParagraph(std::string(indent + 2, ' ') + p.substr(next));
            }
            if (RunPrintDialog(this))
                PrintLines(PrintBuffer, PrintLineCount, true, 10);
        }
        // Cleared even when the dialog is cancelled, so later prints start with no bold lines.
        BoldLines[0] = 0;
    }
    BotRetroceder->show();
    BotImprimir->show();
}

void TForm1::PrintMasters()
{
    PrintMode = 1;
    BotMasterClick();
}

void TForm1::LabelMaster2MouseUp() { desktop().openUrl(QUrl(QString::fromLatin1(kDegreeRegisterAddress))); }

void TForm1::botinfo2Click()
{
    desktop().openUrl(publisherUrl(QStringLiteral("/tavrino/index.php?id=universidad")));
}

void TForm1::botinfo3Click()
{
    desktop().openUrl(publisherUrl(QStringLiteral("/tavrino/index.php?id=becas")));
}

// ---- Other studies ----------------------------------------------------------------------------

void TForm1::BotMenuDeporClick()
{
    OtherStudiesMode = 1;
    // Leaving any double-degree view, so back and the list clicks act on other studies.
    DegreesSection = DoubleDegreesMode = 0;
    Arts.close();
    PanelMenu->hide();
    PanelMenu2->hide();
    PanelMenu4->hide();
    ListSel->show();
    PanelSel->show();
    PanelSelTit->show();
    PanelSelTit->setCaption(UIText(300));
    ListComunidad->clear();
    ListComunidad->show();
    ListComunidad->raise();
    // OtherStudies is 1-based: entry i fills row i − 1, limited by both the study count and the
    // list capacity.
    for (int i = 1; i <= OtherStudyCount && i <= kListCapacity; ++i)
        ListComunidad->addItem(qtext(OtherStudies[std::size_t(i)].str()));
    ListComunidad->scrollToTop();
    BotRetroceder->show();
}

void TForm1::OtherStudiesListClick(int index)
{
    BotImprimir->hide();
    // index is the 0-based row; its entry is OtherStudies[index + 1].
    if (index < 0 || index >= OtherStudyCount || index >= kListCapacity)
        return;
    const std::string line = OtherStudies[std::size_t(index) + 1].str();
    // Row 2 always opens the sports page, whatever its text.
    if (index == 2) {
        // Sports education: the ministry's page, or its register of centres.
        // Both are web pages: the browser opens them, never the document opener.
        desktop().openUrl(QUrl(QString::fromLatin1(kSportsEducation)));
        return;
    }
    // The first three characters mark the line: three blanks is a line that does nothing, "  1"
    // and "  2" open the two directories, and anything else shows that study's subjects.
    const std::string head = line.substr(0, std::min<std::size_t>(3, line.size()));
    if (head == "   ")
        return;
    if (head == "  1" || head == "  2") {
        desktop().openUrl(QUrl(QString::fromLatin1(head == "  1" ? kCourseDirectory
                                                                  : kNonRegulatedCentres)));
        return;
    }
    PanelSelTit->setCaption(qtext(Trimmed(line)));
    ListSel->show();
    // SelectedDegree is 1-based, matching OtherStudies.
    SelectedDegree = index + 1;
    BotImprimir->show();
    ShowOtherStudySubjects(false);
}

void TForm1::ShowOtherStudySubjects(bool print)
{
    const std::vector<std::string> lines = OtherStudySubjectLines(SelectedDegree);
    if (!print) {
        ListSel->show();
        fillListSel(lines);
        return;
    }
    // Nothing to print; on screen an empty list is still shown.
    if (lines.empty())
        return;
    PrintBuffer[0] = PrintTitleAfter(UIText(290), OtherStudies[std::size_t(SelectedDegree)].view());
    BoldLines[0] = 0;
    PrintLineCount = 0;
    for (const std::string& l : lines) {
        // AppendWrappedPrintLine gives the first print line of the wrapped source line; a source
        // line starting with '-' is marked bold on every print line it takes.
        const int first = AppendWrappedPrintLine(PrintedLine(l));
        for (int k = first; first > 0 && k <= PrintLineCount && !l.empty() && l[0] == '-'; ++k)
            markBold(k);
    }
    const int n = PrintLineCount;
    if (RunPrintDialog(this))
        PrintLines(PrintBuffer, n, true, 10);
    BoldLines[0] = 0;
}

void TForm1::PrintOtherStudy()
{
    if (!OtherStudiesMode || ListComunidad->currentRow() < 0)
        return;
    // Takes the study from the list's current row, replacing any earlier SelectedDegree.
    SelectedDegree = ListComunidad->currentRow() + 1;
    ShowOtherStudySubjects(true);
}

}  // namespace tavrino
