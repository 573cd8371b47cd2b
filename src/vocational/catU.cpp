/*
 * Shows the studies of each professional family. Choosing a family in the families list fills five
 * lists (degrees, higher, intermediate and basic titles, certificates) from the shared data
 * tables. Each list is kept beside a vector of record numbers whose index 0 is a placeholder, so
 * list row r maps to entry r + 1. Clicking an item looks up its number there, builds detail lines
 * and shows them in the PanListSel panel, placed below the upper three lists or above the lower
 * two. Printing copies the captions and items of each non-empty list into PrintBuffer; leaving
 * hides the details and returns through ReturnFromSection.
 */
#include "vocational/catU.h"

#include "frame/frame.h"
#include "navigation/navigation.h"
#include "shared/colours.h"
#include "shared/data/catalogue.h"
#include "shared/data/certificates.h"
#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/degreedata.h"
#include "shared/data/degreerequirements.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "shared/imagelists.h"
#include "shared/markedlines.h"
#include "shared/printing.h"
#include "shared/qtext.h"
#include "widgets/gradientbutton.h"
#include "widgets/imagebox.h"
#include "widgets/panel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <filesystem>

namespace tavrino {

namespace {

// The five lists: degrees, higher, intermediate and basic titles, certificates.
constexpr int kCatalogueLists = 5;

// The first line of list 1..count whose second character is mark; past the end when none,
// so that every title lies before a missing marker.
int markerLine(const ListTable& list, int count, char mark)
{
    // The loop stops at the table's capacity as well as at count, so an oversized count never
    // reads past the table. Example: count 40 with no line marked gives 41, and every title 1..40
    // is below it.
    for (int i = 1; i <= std::min(count, kListCapacity); ++i)
        if (CharAt(list[std::size_t(i)].view(), 2) == mark)
            return i;
    return count + 1;
}

// Info lines of a section code, from character 3, width characters.
void addInfoLines(std::vector<std::string>& out, std::string_view code, int width)
{
    // Only lines whose first two characters equal code are taken; the width is clamped at zero, so
    // a negative width such as ListWidth - 2 on a narrow list gives empty text rather than a huge
    // size.
    for (int i = 1; i <= std::min(InfoLineCount, kInfoLineCapacity); ++i) {
        const std::string_view line = InfoLines[std::size_t(i)].view();
        if (line.substr(0, 2) == code)
            out.emplace_back(utf8Mid(line, 3, std::size_t(std::max(0, width))));
    }
}

// The families: the item's rectangle filled, text at (left + 32, top + 5), the family's icon
// at (left, top).
class FamilyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Every family row is 30 pixels high so the icon drawn at its top-left corner fits; the width
    // stays the default one.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), 30};
    }
    // The delegate fills the whole rectangle itself, so the selection colour also lies under the
    // icon, and the text starts 32 pixels in to clear it.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const bool selected = o.state & QStyle::State_Selected;
        p->save();
        p->fillRect(o.rect, selected ? o.palette.highlight() : o.palette.base());
        p->setFont(o.font);
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        p->drawText(o.rect.adjusted(32, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    i.data().toString());
        // Rows are 0-based and families 1-based, hence row + 1.
        MainIcons().draw(*p, o.rect.left(), o.rect.top(), FamilyIconIndex(i.row() + 1));
        p->restore();
    }
};

}  // namespace

// ---- Creation --------------------------------------------------------------------------------

TFormCat::TFormCat(QWidget* parent) : QWidget(parent)
{
    // setupUi must come first: the delegates, connections and FormCreate all use the controls it
    // creates.
    setupUi(this);
    ListFam->setItemDelegate(new FamilyDelegate(ListFam));
    // Lines starting with two blanks in the detail colour, "-" lines with the bullet; every
    // text 18 pixels in.
    ListSel->setItemDelegate(new BulletLineDelegate({.detailColour = ColourDetailText,
                                                     .bulletLeft = 0,
                                                     .bulletTextLeft = 18,
                                                     .plainTextLeft = 18,
                                                     .itemChars = TitleListWidth,
                                                     .trimItems = true},
                                                    ListSel));

    connect(ListFam, &QListWidget::itemClicked, this, [this] { ListFamClick(); });
    // Moving with the keyboard changes the family too: the lists follow the current row.
    connect(ListFam, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list is cleared or reset with setCurrentRow(-1); those changes
        // must not choose a family. A click can arrive here and through itemClicked, but
        // ListFamClick clears and refills every list, so running it twice gives the same lists.
        if (row >= 0)
            ListFamClick();
    });
    connect(ListCat1, &QListWidget::itemClicked, this, [this] { ListCat1MouseUp(); });
    connect(ListCat2, &QListWidget::itemClicked, this, [this] { ListCat2MouseUp(); });
    connect(ListCat3, &QListWidget::itemClicked, this, [this] { ListCat3MouseUp(); });
    connect(ListCat4, &QListWidget::itemClicked, this, [this] { ListCat4MouseUp(); });
    connect(ListCat5, &QListWidget::itemClicked, this, [this] { ListCat5MouseUp(); });
    connect(botcerrar, &QPushButton::clicked, this, &TFormCat::botcerrarClick);
    connect(degradeMapa2, &ImageBox::clicked, this, [this] { degradeMapa2Click(); });
    connect(BotImprimir, &QPushButton::clicked, this, &TFormCat::BotImprimirMouseUp);
    connect(BotRetroceder, &QPushButton::clicked, this, &TFormCat::BotRetrocederMouseUp);

    // FormCreate needs the finished form, so it runs after every control is set up and connected.
    FormCreate();
}

TFormCat::~TFormCat()
{
}

void TFormCat::FormCreate()
{
    ApplyWindowFrame(this, WindowKind::TFormCat);
    ApplyGradientButtonLook(BotRetroceder);
    QFont f(QString::fromStdString(FontMain), 10);
    ListFam->setFont(f);
    ListSel->setFont(f);
    QPalette details = ListSel->palette();
    details.setColor(QPalette::Base, toQColor(ColourBackground));
    ListSel->setPalette(details);
    PanListSel->setColour(toQColor(ColourBackground));
    PanListSel->move(ListFam->x() + ListFam->width() + 10, PanListSel->y());

    // The lists wait for a family to be chosen.
    const QSignalBlocker quiet(ListFam);
    // The blocker above lasts until FormCreate returns, so neither this refill nor
    // setCurrentRow(-1) below reaches ListFamClick.
    ListFam->clear();
    // At most 26 families are listed, the same limit that ListFamClick and the heading lines keep.
    // Character 1 of a family line is its code, and the name starts at character 2.
    for (int f = 1; f <= std::min(FamilyCount, 26); ++f)
        ListFam->addItem(qtext(Trimmed(utf8Mid(Families[std::size_t(f)].view(), 2, std::size_t(ListWidth)))));
    // After a failed start nothing more is read (and reported again).
    if (!StartupFailed)
        LoadListFile(std::filesystem::path(DataDir + LanguageFolder + "fpba"), BasicTitles,
                     BasicTitleCount, TitleListWidth);
    // Must follow the loading of BasicTitles, whose '-' lines it scans; after a failed start it
    // scans whatever the table already holds.
    BuildCatalogueHeadingLines();
    // No family is chosen yet: none shows as chosen.
    ListFam->setCurrentRow(-1);

    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, LabelFami}) {
        SetTextColour(l, kWhite);
        SetBackgroundColour(l, 0x000080);
    }
    botcerrar->setText(UIText(13));
    LabelAyu0->setText(QString(UIText(578)) + " " + UIText(442));
    Label1->setText(UIText(299));
    Label2->setText(UIText(47));
    Label3->setText(UIText(113));
    Label4->setText(UIText(263));
    Label5->setText(UIText(580));
    LabelFami->setText(UIText(575));
    setWindowTitle(UIText(338));
    BotRetroceder->setText(UIText(82));
    BotImprimir->setText(UIText(36));
    // Leaves each item vector holding only its placeholder, matching the empty lists.
    clearItems();
}

void TFormCat::BuildCatalogueHeadingLines()
{
    // [0] holds how many headings were found and [n] the line of the nth one. Example: '-' lines
    // at 1 and 9 give [0] = 2, [1] = 1, [2] = 9.
    CatalogueHeadingLines.fill(0);
    int n = 0;
    for (int i = 1; i <= std::min(BasicTitleCount, kListCapacity) && n < 26; ++i)
        if (CharAt(BasicTitles[std::size_t(i)].view(), 1) == '-')
            CatalogueHeadingLines[std::size_t(++n)] = i;
    CatalogueHeadingLines[0] = n;
}

// ---- Choosing a family ---------------------------------------------------------------------

QListWidget* TFormCat::catalogueList(int k) const
{
    // Index 0 is null so that k runs 1..5 like the list numbers; k must stay within 0..5.
    const std::array<QListWidget*, 6> lists{nullptr, ListCat1, ListCat2, ListCat3, ListCat4, ListCat5};
    return lists[std::size_t(k)];
}

QLabel* TFormCat::catalogueCaption(int k) const
{
    const std::array<QLabel*, 6> captions{nullptr, Label1, Label2, Label3, Label4, Label5};
    return captions[std::size_t(k)];
}

std::vector<std::int32_t>& TFormCat::itemsOf(int k)
{
    const std::array<std::vector<std::int32_t>*, 6> index{
        nullptr, &CatalogueDegreeItems, &CatalogueHigherItems, &CatalogueMediumItems,
        &CatalogueBasicItems, &CatalogueCertificateItems};
    return *index[std::size_t(k)];
}

const std::vector<std::int32_t>& TFormCat::itemsOf(int k) const
{
    // Only reads through the non-const overload, so the cast changes nothing.
    return const_cast<TFormCat*>(this)->itemsOf(k);
}

void TFormCat::clearItems()
{
    for (int k = 1; k <= kCatalogueLists; ++k)
        itemsOf(k).assign(1, 0);
}

void TFormCat::addItem(int list, const std::string& text, std::int32_t number)
{
    // List and vector must grow together; an item added any other way would shift every later
    // number that clickedNumber returns.
    catalogueList(list)->addItem(qtext(text));
    itemsOf(list).push_back(number);
}

void TFormCat::ListFamClick()
{
    const int row = ListFam->currentRow();
    // Out of range the previous family's lists stay as they were.
    if (row < 0 || row >= FamilyCount)
        return;
    CatalogueFamilyRow = row;
    CatalogueFamilyCode = CharAt(Families[std::size_t(row + 1)].view(), 1);
    PanListSel->hide();
    for (int k = 1; k <= kCatalogueLists; ++k)
        catalogueList(k)->clear();
    clearItems();
    CatalogueFamily = FamilyCodeNumber(CatalogueFamilyCode);
    // An unknown code leaves all five lists empty, since they were already cleared.
    if (CatalogueFamily < 1 || CatalogueFamily > 26)
        return;
    const int f = CatalogueFamily;

    // Each record names its family in a different field: field 9 for degrees, 24 for higher
    // titles, 4 for intermediate ones.
    for (int d = 1; d <= std::min(DegreeCount, kDegreeCapacity); ++d)
        if (DegreeRecords[std::size_t(d)][9] == f)
            addItem(1, Trimmed(DegreeNames[std::size_t(d)].view()), d);
    for (int t = 1; t <= std::min(HigherTitleCount, kTitleCapacity); ++t)
        if (HigherTitleRecords[std::size_t(t)][24] == f)
            addItem(2, Trimmed(HigherTitles[std::size_t(t)].view()), t);
    for (int t = 1; t <= std::min(MediumTitleCount, kTitleCapacity); ++t)
        if (MediumTitleRecords[std::size_t(t)][4] == f)
            addItem(3, Trimmed(MediumTitles[std::size_t(t)].view()), t);
    // The arts and sports titles of other teachings, without details (number 1).
    if (CatalogueFamilyCode == '1') {
        // Number 1 here marks the extra item; the click handlers of lists 2 and 3 show no details
        // for number 1 in families '1' and '5'.
        addItem(2, UIText(181), 1);
        addItem(3, UIText(182), 1);
    } else if (CatalogueFamilyCode == '5') {
        addItem(2, UIText(176), 1);
        addItem(3, UIText(177), 1);
    }
    // Kind 3 fills list 4 (basic titles) and kind 4 fills list 5 (certificates).
    ListCatalogueBlock(3);
    ListCatalogueBlock(4);
    // An item shows as chosen only once it is clicked.
    for (int k = 1; k <= kCatalogueLists; ++k)
        catalogueList(k)->setCurrentRow(-1);
}

void TFormCat::ListCatalogueBlock(int kind)
{
    if (kind == 3) {
        const int f = CatalogueFamily;
        // A family without its own heading gets no basic titles.
        if (f > CatalogueHeadingLines[0])
            return;
        const int first = CatalogueHeadingLines[std::size_t(f)] + 1;
        // The last family runs to the end of the list.
        const int last = f < CatalogueHeadingLines[0] ? CatalogueHeadingLines[std::size_t(f + 1)] - 1
                                                      : std::min(BasicTitleCount, kListCapacity);
        for (int i = first; i <= last; ++i)
            addItem(4, Trimmed(BasicTitles[std::size_t(i)].view()), i);
    } else {
        for (int i : CertificatesOfFamily(CatalogueFamilyCode)) {
            const std::string_view line = Certificates[std::size_t(i)].view();
            // Character 1 of a certificate line is left out; the shown text starts at character 2.
            addItem(5, Trimmed(utf8Mid(line, 2, std::size_t(ListWidth))), i);
        }
    }
}

// ---- Details of an item ----------------------------------------------------------------------

std::int32_t TFormCat::clickedNumber(int list) const
{
    const std::vector<std::int32_t>& index = itemsOf(list);
    // No current row gives item 0, and an item beyond the vector gives 0 too; every caller treats
    // a number below 1 as nothing chosen.
    const int item = catalogueList(list)->currentRow() + 1;
    if (item < 1 || item >= int(index.size()))
        return 0;
    return index[std::size_t(item)];
}

void TFormCat::showDetails(int list, const std::vector<std::string>& lines)
{
    QListWidget* source = catalogueList(list);
    // Example: a list at y 300 that is 120 high, with a panel 200 high, puts the panel at 420 for
    // lists 1..3 and at 98 for lists 4..5.
    const int top = list <= 3 ? source->y() + source->height()
                              : source->y() - PanListSel->height() - 2;
    PanListSel->move(PanListSel->x(), top);
    PanListSel->show();
    PanListSel->raise();
    ListSel->clear();
    for (const std::string& l : lines)
        ListSel->addItem(qtext(l));
    ListSel->scrollToTop();
}

void TFormCat::ListCat1MouseUp()
{
    const int d = clickedNumber(1);
    if (d < 1)
        return;
    // The clicked degree stays in SelectedDegree after the details are shown.
    SelectedDegree = d;
    showDetails(1, ListDegreeRequirements(d));
}

void TFormCat::ListCat2MouseUp()
{
    const int t = clickedNumber(2);
    if (t < 1 || t > kTitleCapacity)
        return;
    if (t == 1 && (CatalogueFamilyCode == '1' || CatalogueFamilyCode == '5'))
        return;
    std::vector<std::string> lines{" " + std::string(UIText(277))};
    for (int k = 5; k <= 17; ++k) {
        // Fields 5..17 of the record are lines of HigherTitleInfo; zero or an out-of-range value
        // adds no line.
        const int info = HigherTitleRecords[std::size_t(t)][std::size_t(k)];
        if (info >= 1 && info <= std::min(HigherTitleInfoCount, kListCapacity))
            lines.push_back(std::string(HigherTitleInfo[std::size_t(info)].view()));
    }
    lines.emplace_back();
    // With no marker set, the marker lies past the last title, so every title gets the section
    // below. Example: HigherTitleCount 120 and TitleMarkers[2] 0 make the marker 121.
    const int marker = TitleMarkers[2] > 0 ? TitleMarkers[2] : HigherTitleCount + 1;
    if (t < marker) {
        lines.push_back("      **  " + std::string(UIText(438)) + " LOMCE **");
        addInfoLines(lines, "18", ListWidth);
    }
    lines.emplace_back();
    lines.push_back(" " + std::string(UIText(271)));
    for (int s = 1; s <= 5; ++s)
        lines.push_back(std::string(HigherSubjects[std::size_t(t)][std::size_t(s)].view()));
    showDetails(2, lines);
}

void TFormCat::ListCat3MouseUp()
{
    const int t = clickedNumber(3);
    if (t < 1 || t > kTitleCapacity)
        return;
    if (t == 1 && (CatalogueFamilyCode == '1' || CatalogueFamilyCode == '5'))
        return;
    std::vector<std::string> lines{" " + std::string(UIText(277))};
    const int arts = markerLine(MediumTitles, MediumTitleCount, '|');
    const int sports = markerLine(MediumTitles, MediumTitleCount, '!');
    // The arts ('|') and sports ('!') marker lines split the list in three. Example: arts at 50
    // and sports at 60 give code "13" for title 10, "22" for 55 and "23" for 70. Without markers
    // every title takes "13".
    const char* code = t < arts ? "13" : t < sports ? "22" : "23";
    addInfoLines(lines, code, ListWidth - 2);
    lines.emplace_back();
    // Family '5' shows no subject lines.
    if (CatalogueFamilyCode != '5') {
        lines.push_back(" " + std::string(UIText(271)));
        for (int s = 1; s <= 5; ++s)
            lines.push_back(std::string(MediumSubjects[std::size_t(t)][std::size_t(s)].view()));
    }
    showDetails(3, lines);
}

void TFormCat::ListCat4MouseUp()
{
    const int t = clickedNumber(4);
    if (t < 1)
        return;
    std::vector<std::string> lines{" " + std::string(UIText(277))};
    addInfoLines(lines, " 8", ListWidth);
    lines.emplace_back();
    lines.push_back(" " + std::string(UIText(271)));
    // Subjects are read only for titles within the subject table, and a subject whose first five
    // characters are blank is left out.
    if (t <= kSubjectTitleCapacity)
        for (int s = 1; s <= 5; ++s) {
            const std::string_view subject = BasicSubjects[std::size_t(t)][std::size_t(s)].view();
            if (!IsBlank(utf8Left(subject, 5)))
                lines.emplace_back(subject);
        }
    showDetails(4, lines);
}

void TFormCat::ListCat5MouseUp()
{
    const int line = clickedNumber(5);
    if (line < 1)
        return;
    const std::string detail = CertificateDetail(line);
    std::vector<std::string> lines{" " + std::string(UIText(29)), CatalogueRequirementLine(detail),
                                   " " + std::string(UIText(582)), CertificateHours(detail),
                                   " " + std::string(UIText(271))};
    // The certificate's description is wrapped at WideListWidth and then split into lines.
    for (const std::string& l : SplitCatalogueDescription(CertificateDescription(detail, WideListWidth)))
        lines.push_back(l);
    showDetails(5, lines);
}

void TFormCat::botcerrarClick() { PanListSel->hide(); }

void TFormCat::degradeMapa2Click() { PanListSel->hide(); }

// ---- Printing and leaving --------------------------------------------------------------------

void TFormCat::BotImprimirMouseUp()
{
    // The printout is titled with the family whose lists it prints. Before a family has been
    // chosen the lists are empty: nothing is printed and the user is told to choose one.
    const int row = CatalogueFamilyRow;
    // BoldLines[0] is reset so that no bold lines are left over from an earlier printout.
    if (row < 0 || row >= FamilyCount) {
        BoldLines[0] = 0;
        desktop().showMessage(UIText(440));
        return;
    }
    const std::string family =
        TrimTrailingBlanks(utf8Mid(Families[std::size_t(row + 1)].view(), 2, std::size_t(ListWidth)));
    PrintBuffer[0] = TrimTrailingBlanks(UIText(103)) + ": " + family;
    // The heading sits in PrintBuffer[0]; the counted lines start at 1.
    PrintLineCount = 0;
    int bold = 0;
    // A line longer than a print line goes on over the next lines instead of being cut.
    auto add = [](const std::string& text) { return AppendWrappedPrintLine(text); };
    for (int k = 1; k <= kCatalogueLists; ++k) {
        QListWidget* list = catalogueList(k);
        if (list->count() == 0)
            continue;
        add({});
        // The caption's line number is kept so that it can be printed bold, up to
        // kBoldLineCapacity captions; empty lists get neither a caption nor a blank line.
        const int caption = add(catalogueCaption(k)->text().toStdString());
        if (caption > 0 && bold < kBoldLineCapacity)
            BoldLines[std::size_t(++bold)] = caption;
        for (int i = 0; i < list->count(); ++i)
            add(" -" + list->item(i)->text().toStdString());
    }
    BoldLines[0] = bold;
    // Nothing is printed when the dialog is cancelled; the buffer stays filled.
    if (RunPrintDialog(this))
        PrintLines(PrintBuffer, PrintLineCount, false, 12);
}

void TFormCat::BotRetrocederMouseUp() { leaveWindow(); }

void TFormCat::closeEvent(QCloseEvent* event)
{
    // The close is refused so the window stays alive for the next visit; leaveWindow returns from
    // it instead.
    event->ignore();
    leaveWindow();
}

void TFormCat::leaveWindow()
{
    // The family's lists stay for the next visit; an item's details do not.
    PanListSel->hide();
    ReturnFromSection(this);
}

}  // namespace tavrino
