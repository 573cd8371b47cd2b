// The arts entries of the degrees window: plastic arts and design, music, dance and drama,
// each with its titles, specialities and places.
#include "degrees/grados.h"
#include "degrees/gradostext.h"

#include "shared/data/degreedata.h"
#include "shared/data/handover.h"
#include "shared/data/lists.h"
#include "shared/data/programsettings.h"
#include "shared/data/report.h"
#include "shared/data/tables.h"
#include "shared/data/uitexts.h"
#include "shared/desktop.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"

#include <QListWidget>
#include <QTableWidget>

namespace tavrino {

namespace {

struct ArtsEntry {
    ArtsKind kind;
    const char* file;
    int caption;
};

constexpr ArtsEntry kArtsEntries[] = {
    {ArtsKind::PlasticArts, "artesplas", 529},
    {ArtsKind::Music, "musica", 530},
    {ArtsKind::Dance, "danza", 531},
    {ArtsKind::Drama, "dramatico", 532},
};

const ArtsEntry* entryOf(ArtsKind kind)
{
    for (const ArtsEntry& e : kArtsEntries)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

}  // namespace

ArtsKind TForm1::artsKindShown() const
{
    if (!ArtsListShown)
        return ArtsKind::None;
    if (PlasticArtsMode)
        return ArtsKind::PlasticArts;
    if (MusicMode)
        return ArtsKind::Music;
    if (DanceMode)
        return ArtsKind::Dance;
    if (DramaMode)
        return ArtsKind::Drama;
    return ArtsKind::None;
}

void TForm1::openArtsList(ArtsKind kind)
{
    const ArtsEntry* entry = entryOf(kind);
    ArtsListShown = 1;
    PlasticArtsMode = kind == ArtsKind::PlasticArts;
    MusicMode = kind == ArtsKind::Music;
    DanceMode = kind == ArtsKind::Dance;
    DramaMode = kind == ArtsKind::Drama;
    if (kind == ArtsKind::PlasticArts) {
        HigherBrowsingActive = OtherStudiesMode = DegreesSection = DoubleDegreesMode = 0;
        SpecialityLastIndex = kPlasticSpecialityLast;
    }

    PanelMenu->hide();
    PanelMenu4->hide();
    PanelSel->show();
    PanelSelTit->show();
    // Under the kind's caption, the section on show (until a region or a speciality names
    // what the list holds).
    PanelSelTit->setCaption(UIText(533));
    ListSel->show();
    for (QWidget* w : {static_cast<QWidget*>(BotImprimirN), static_cast<QWidget*>(BotArtesTit),
                       static_cast<QWidget*>(BotArtesEsp), static_cast<QWidget*>(BotArtesLug)})
        w->show();
    BotRetroceder->show();
    PanelCarSel->show();
    PanelCarSel->setCaption(UIText(entry->caption));
    // The list's title panel under the kind's caption, over the top of the detail panel.
    PanelSelTit->move(PanelSelTit->x(), PanelSelTitTop + 52);
    PanelSelTit->raise();

    // Read on demand: a missing or unusable list is reported and shows nothing.
    const std::filesystem::path path = LanguageDataFile(entry->file);
    std::string message;
    if (!ReadArtsList(path, WideListWidth, ArtsList, message))
        desktop().showMessage(qtext(message));
    const std::int32_t count = std::int32_t(std::min<std::size_t>(ArtsList.size(), kListCapacity));
    for (std::int32_t i = 1; i <= count; ++i)
        WorkList2[std::size_t(i)] = ArtsList[std::size_t(i) - 1];
    (kind == ArtsKind::PlasticArts ? PlasticArtsCount
     : kind == ArtsKind::Music     ? MusicCount
     : kind == ArtsKind::Dance     ? DanceCount
                                   : DramaCount) = count;
    fillListSel(ArtsTitleLines(ArtsList));
}

void TForm1::BotArtesPlasClick() { openArtsList(ArtsKind::PlasticArts); }
void TForm1::BotMusicaClick() { openArtsList(ArtsKind::Music); }
void TForm1::BotDanzaClick() { openArtsList(ArtsKind::Dance); }
void TForm1::BotDramaticoClick() { openArtsList(ArtsKind::Drama); }

void TForm1::BotArtesTitClick()
{
    if (artsKindShown() == ArtsKind::None)
        return;
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelSelTit->setCaption(UIText(533));
    fillListSel(ArtsTitleLines(ArtsList));
}

void TForm1::BotArtesEspClick()
{
    const ArtsKind kind = artsKindShown();
    if (kind == ArtsKind::None)
        return;
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelSelTit->setCaption(UIText(534));
    if (kind != ArtsKind::PlasticArts) {
        fillListSel(ArtsSpecialityLines(ArtsList));
        return;
    }
    SpecialityNames = PlasticSpecialityNames(ArtsList);
    SpecialityNames.resize(std::size_t(SpecialityLastIndex) + 1);
    PanelEstrellas->hide();
    ListComunidad->clear();
    for (const std::string& name : SpecialityNames)
        ListComunidad->addItem(qtext(name));
    ListComunidad->show();
    ListComunidad->raise();
    ListComunidad->scrollToTop();
}

void TForm1::BotArtesLugClick()
{
    const ArtsKind kind = artsKindShown();
    if (kind == ArtsKind::None)
        return;
    PanelSelTit->setCaption(UIText(535));
    if (kind == ArtsKind::PlasticArts) {
        ListComunidad->hide();
        PanelMenu->hide();
        PanelEstrellas->show();
        BotRetroceder->show();
        PanelSel->show();
        PanelSelTit->show();
        ListSel->show();
        ListSel->setCursor(Qt::ForbiddenCursor);
        return;
    }
    if (kind == ArtsKind::Music)
        fillListSel(MusicPlaceLines(ArtsList));
    else if (kind == ArtsKind::Dance)
        fillListSel(DancePlaceLines(ArtsList));
    else
        fillListSel(DramaPlaceLines(ArtsList));
    ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::PlasticArtsRegionClick(int region)
{
    if (!PlasticArtsMode || region < 1 || region > kRegionCount)
        return;
    PanelSelTit->setCaption(qtext(TrimTrailingBlanks(RegionName(region))));
    fillListSel(PlasticRegionLines(ArtsList, region));
    ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::PlasticArtsSpecialityClick(int speciality)
{
    if (!PlasticArtsMode || speciality < 0 || speciality > SpecialityLastIndex)
        return;
    SelectedDegree = speciality;
    const std::string name = std::size_t(speciality) < SpecialityNames.size()
                                 ? SpecialityNames[std::size_t(speciality)]
                                 : std::string();
    PanelSelTit->setCaption(qtext(TrimTrailingBlanks(name)));
    const std::vector<std::string> lines = PlasticSpecialityCentreLines(ArtsList, speciality);
    if (lines.empty()) {
        ListSel->clear();
        return;
    }
    SlidePanel(PanelSel, 0);
    fillListSel(lines);
    SlidePanel(PanelSel, 1);
    ListSel->setCursor(Qt::PointingHandCursor);
}

}  // namespace tavrino
