// The title browser of the three vocational title windows: family groups, families, the titles
// of a family, a chosen title with its blink and stars, and its sections on screen and in print.
#include "vocational/browserwindow.h"

#include "shared/data/codes.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/data/lists.h"
#include "shared/data/uitexts.h"
#include "shared/qtext.h"
#include "vocational/browserdraw.h"
#include "vocational/superiorviews.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace tavrino {

namespace {

// Icon index for each group: group g, counted from 1, takes kGroupIcons[g - 1], so only the first
// nine groups can be listed (see fillGroupNames).
constexpr int kGroupIcons[9] = {1, 2, 35, 12, 0, 9, 19, 16, 21};
constexpr int kBackIcon = 43;
constexpr int kTitleIcon = 3;
// Height in pixels of the families list when it shows the groups, or a group whose families are
// marked tall; otherwise it is kept at shortFamilies_.
constexpr int kTallFamilies = 301;

}  // namespace

void SetShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

void SelectOnly(QListWidget* list, int row)
{
    // Clears the selection first, so a row outside 0..count-1 (such as -1) leaves the list with
    // nothing selected.
    list->clearSelection();
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row);
        list->item(row)->setSelected(true);
    }
}

// Titles count from 1. Title 0, or one beyond both the level's title count and kListCapacity,
// gives an empty view, so callers can trim and convert the result without checking it.
std::string_view TitleBrowserWindow::titleLine(int title) const
{
    return title >= 1 && title <= std::min(*level_.titleCount, kListCapacity)
               ? (*level_.titles)[std::size_t(title)].view()
               : std::string_view();
}

QString TitleBrowserWindow::titleName() const
{
    return qtext(TrimTrailingBlanks(titleLine(*level_.selected)));
}

int TitleBrowserWindow::familyOfTitle(int title) const
{
    // A level without heading lines has no families, so every title belongs to family 0.
    return level_.headingLines ? HeadingOfTitle(*level_.headingLines, *level_.headingCount, title)
                               : 0;
}

// Line of the family's heading in the level's title list; the family's titles follow it directly
// (see titleOfRow). Gives 0 for a missing list or a family out of range.
int TitleBrowserWindow::levelFamilyLine(int family) const
{
    return level_.headingLines && family >= 1 &&
                   family <= std::min(*level_.headingCount, kListCapacity)
               ? (*level_.headingLines)[std::size_t(family)]
               : 0;
}

std::vector<std::int32_t> TitleBrowserWindow::levelTitles(int family) const
{
    if (!level_.headingLines)
        return {};
    return TitlesOfHeading(*level_.headingLines, *level_.headingCount, *level_.titleCount, family);
}

void TitleBrowserWindow::TimerParpadeoTimer()
{
    // Odd ticks show the title name and even ticks blank it. The timer stops on the ninth tick,
    // which shows the name, so the caption ends with the name and not blank; at the 200 ms
    // interval set in makeBrowserTimers this lasts about 1.8 s.
    ++BlinkCount;
    ctl_.PanelCarSel->setCaption(BlinkCount % 2 == 1 ? titleName() : QString());
    if (BlinkCount > 8) {
        TimerParpadeo->stop();
        BlinkCount = 0;
    }
}

// ---- Groups and families -------------------------------------------------------------------------

void TitleBrowserWindow::fillGroupNames()
{
    const std::vector<std::string> names = levelGroupNames();
    ctl_.ListPreFam->clear();
    // names[0] is not a group; groups 1 to 9 are listed, each with its own icon.
    for (std::size_t g = 1; g < names.size() && g <= std::size(kGroupIcons); ++g)
        AddIconItem(ctl_.ListPreFam, qtext(names[g]), kGroupIcons[g - 1]);
}

void TitleBrowserWindow::listGroupFamilies(int g)
{
    // The list is shrunk before it is refilled, and made tall again below only for a tall group.
    ctl_.ListPreFam->resize(ctl_.ListPreFam->width(), shortFamilies_);
    CurrentGroupItem = g;
    ctl_.ListPreFam->clear();
    // Row 0 is always the back item; entry 0 of GroupItemHeading stands for it, so a row index
    // reads its family straight from that vector.
    AddIconItem(ctl_.ListPreFam, UIText(82), kBackIcon);
    const FamilyList families = levelFamilies(g);
    // Each item keeps its own family, so a group with a missing family still opens the family
    // that was clicked.
    GroupItemHeading.assign(1, 0);
    for (const FamilyItem& f : families.items) {
        GroupItemHeading.push_back(f.heading);
        AddIconItem(ctl_.ListPreFam, qtext(f.text), FamilyIconIndex(f.icon));
    }
    if (families.tall)
        ctl_.ListPreFam->resize(ctl_.ListPreFam->width(), kTallFamilies);
    // 0 while a group's families are shown, 1 while the groups are shown (see backToGroups).
    GroupMode = 0;
    ctl_.PanelSelTit->setCaption(UIText(578));
    ctl_.ListPreFam->clearSelection();
}

void TitleBrowserWindow::backToGroups()
{
    GroupMode = 1;
    ctl_.ListPreFam->resize(ctl_.ListPreFam->width(), kTallFamilies);
    titleList_->hide();
    ctl_.Labeltitulo->hide();
    // The bar names the groups again, as when they were first listed.
    ctl_.PanelSelTit->setCaption(UIText(595));
    fillGroupNames();
}

// ---- Titles -----------------------------------------------------------------------------------------

int TitleBrowserWindow::fillTitleList(const std::vector<std::int32_t>& titles)
{
    titleList_->clear();
    int n = 0;
    for (int t : titles) {
        // At most kListCapacity titles are listed; n is both the count returned and the 1-based
        // slot in WorkList2, which is only filled when titlesInWorkList_ is set.
        if (n >= kListCapacity)
            break;
        ++n;
        if (titlesInWorkList_)
            WorkList2[std::size_t(n)] = std::string(titleLine(t));
        AddIconItem(titleList_, qtext(titleLine(t)), kTitleIcon);
    }
    return n;
}

void TitleBrowserWindow::listFamilyTitles(int index)
{
    ctl_.ListPreFam->resize(ctl_.ListPreFam->width(), shortFamilies_);
    CurrentGroupItem = index;
    // index must be a row of the list: its item is used without a check. The heading lookup below
    // falls back to family 0 for rows past GroupItemHeading.
    FamilyCaption = ctl_.ListPreFam->item(index)->text().trimmed().toStdString();
    SelectOnly(ctl_.ListPreFam, index);
    const int h = index < int(GroupItemHeading.size()) ? GroupItemHeading[std::size_t(index)] : 0;
    const int n = fillTitleList(levelTitles(h));
    titleList_->show();
    // The caption label sits 25 pixels above the title list and is raised so that the list does
    // not cover it.
    ctl_.Labeltitulo->move(titleList_->x(), titleList_->y() - 25);
    ctl_.Labeltitulo->setText(qtext(FamilyCaption) + " - " +
                         (n > 0 ? QString(UIText(307)) + "..." : QString(UIText(292))));
    ctl_.Labeltitulo->show();
    ctl_.Labeltitulo->raise();
}

int TitleBrowserWindow::titleOfRow(int family, int row) const
{
    const int line = levelFamilyLine(family);
    if (line < 1 || row < 0 || row >= titleList_->count())
        return 0;
    return line + row + 1;
}

void TitleBrowserWindow::showFamilyOfTitle(int title)
{
    const int h = familyOfTitle(title);
    const int groups = int(levelGroupNames().size()) - 1;
    // Groups are searched in order, and the first group holding the family is opened. When no
    // group holds it, or the title has no family, nothing changes.
    for (int g = 1; g <= groups && h > 0; ++g) {
        const std::vector<FamilyItem> items = levelFamilies(g).items;
        const auto it = std::find_if(items.begin(), items.end(),
                                     [h](const FamilyItem& f) { return f.heading == h; });
        if (it == items.end())
            continue;
        listGroupFamilies(g);
        // +1 because row 0 of the families list is the back item.
        listFamilyTitles(int(it - items.begin()) + 1);
        SelectOnly(titleList_, title - levelFamilyLine(h) - 1);
        return;
    }
}

void TitleBrowserWindow::openTitle(int title)
{
    selectedTitle() = title;
    SetShown({ctl_.ListPreFam, titleList_, ctl_.Labeltitulo}, false);
    // The section list shows only the prompt until a section is chosen.
    ShowPrompt(sectionList_, UIText(titlePrompt()));
    sectionList_->show();
    ctl_.PanelSelTit->show();
    ctl_.PanelSelTit->setCaption({});
    ctl_.PanelCarSel->show();
    ctl_.PanelCarSel->setCaption(titleName());
    // The blink starts again from zero even if an earlier blink was still running.
    BlinkCount = 0;
    TimerParpadeo->start();
}

void TitleBrowserWindow::leaveTitle()
{
    TimerParpadeo->stop();
    // Reset so that the next openTitle blinks the full number of ticks.
    BlinkCount = 0;
    ctl_.PanelCarSel->setCaption({});
    ctl_.PanelCarSel->hide();
    ctl_.PanelSelTit->setCaption(UIText(578));
    ctl_.PanelSelTit->show();
}

void TitleBrowserWindow::showTitleStars()
{
    // The stars are computed into RegionStars before the map picture is reset; TimerEstrellas then
    // advances them on each tick.
    ComputeRegionStars(*level_.places, selectedTitle(), RegionStars);
    ctl_.mapa->resetPicture();
    TimerEstrellas->start();
    ctl_.PanelEstrellas->show();
}

// ---- Sections ---------------------------------------------------------------------------------------

void TitleBrowserWindow::showSectionLines(const std::vector<std::string>& lines, bool slide)
{
    // The section list takes the grid's place on screen.
    ctl_.reja->hide();
    sectionList_->show();
    if (slide) {
        // With slide, the panel is slid out before the list is refilled and slid back in once it
        // holds the new lines.
        slidePanel(false);
        sectionList_->setCursor(Qt::ArrowCursor);
    }
    sectionList_->clear();
    for (const std::string& l : lines)
        sectionList_->addItem(qtext(l));
    sectionList_->scrollToTop();
    if (slide)
        slidePanel(true);
}

void TitleBrowserWindow::appendPrintSection(int entry, const std::string& name,
                                            const std::vector<std::string>& lines)
{
    // The heading's line number is kept in BoldLines[entry] only when AppendPrintLine gives a
    // positive line.
    const int heading = AppendPrintLine("** " + name + " **");
    if (heading > 0)
        BoldLines[std::size_t(entry)] = heading;
    AppendLinesToPrint(lines);
}

}  // namespace tavrino
