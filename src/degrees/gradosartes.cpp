// The arts entries of the degrees window: plastic arts and design, music, dance and drama,
// each with its titles, specialities and places.
#include "degrees/gradosartes.h"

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

// Pairs each arts kind with the base name of its list file in the language data folder and the UI
// text index used as its caption.
struct ArtsEntry {
    ArtsKind kind;
    const char* file;
    int caption;
};

// entryOf searches this table in order. A kind with no row here, such as None, makes both open and
// openArtsList return without changing anything.
constexpr ArtsEntry kArtsEntries[] = {
    {ArtsKind::PlasticArts, "artesplas", 529},
    {ArtsKind::Music, "musica", 530},
    {ArtsKind::Dance, "danza", 531},
    {ArtsKind::Drama, "dramatico", 532},
};

// Returns the first row whose kind matches, or nullptr for a kind missing from kArtsEntries, so
// every caller checks the result before using it.
const ArtsEntry* entryOf(ArtsKind kind)
{
    for (const ArtsEntry& e : kArtsEntries)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

}  // namespace

// kind_ is set only after the lookup succeeds, so an unknown kind returns false with no message
// and leaves the previous kind and lines as they were. Once the entry is found, the kind counts as
// open even if the read then fails.
bool ArtsSection::open(ArtsKind kind, std::string& message)
{
    const ArtsEntry* entry = entryOf(kind);
    if (!entry)
        return false;
    kind_ = kind;
    return ReadArtsList(LanguageDataFile(entry->file), WideListWidth, lines_, message);
}

const std::vector<std::string>& ArtsSection::listSpecialities()
{
    specialityNames_ = PlasticSpecialityNames(lines_);
    // The names are rebuilt from the current lines on each call and then sized to exactly
    // kPlasticSpecialityLast + 1. Missing names become empty strings and extra names are dropped.
    // For example, if kPlasticSpecialityLast were 3 and five names were found, the fifth would be
    // cut off.
    specialityNames_.resize(std::size_t(kPlasticSpecialityLast) + 1);
    return specialityNames_;
}

std::string ArtsSection::specialityName(int s) const
{
    // Bounds-checked lookup. A negative s, or one at or past the stored size, gives an empty
    // string. This includes every s before listSpecialities has ever run.
    return s >= 0 && std::size_t(s) < specialityNames_.size() ? specialityNames_[std::size_t(s)]
                                                               : std::string();
}

// Shows the selection panel for an arts kind, reads the kind's list through Arts.open and fills
// ListSel with its title lines.
void TForm1::openArtsList(ArtsKind kind)
{
    const ArtsEntry* entry = entryOf(kind);
    if (!entry)
        return;
    // Only plastic arts clears the browsing, other-studies, degrees-section and double-degree
    // flags; the other kinds keep whatever those flags held.
    if (kind == ArtsKind::PlasticArts)
        HigherBrowsingActive = OtherStudiesMode = DegreesSection = DoubleDegreesMode = 0;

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
    std::string message;
    // On failure the message is shown, but the method carries on and fills the list from whatever
    // lines Arts now holds.
    if (!Arts.open(kind, message))
        desktop().showMessage(qtext(message));
    const ArtsLines& lines = Arts.lines();
    // Line i - 1 goes to WorkList2 slot i, so slot 0 is never written. At most kListCapacity lines
    // are copied. For example, three lines fill slots 1, 2 and 3.
    const std::size_t count = std::min<std::size_t>(lines.size(), kListCapacity);
    for (std::size_t i = 1; i <= count; ++i)
        WorkList2[i] = lines[i - 1];
    fillListSel(ArtsTitleLines(lines));
}

// Each of these four buttons only routes its kind to openArtsList.
void TForm1::BotArtesPlasClick() { openArtsList(ArtsKind::PlasticArts); }
void TForm1::BotMusicaClick() { openArtsList(ArtsKind::Music); }
void TForm1::BotDanzaClick() { openArtsList(ArtsKind::Dance); }
void TForm1::BotDramaticoClick() { openArtsList(ArtsKind::Drama); }

// Shows the title lines of the open kind again. The ForbiddenCursor marks the lines as not
// clickable, and ListSelMouseMove then shows no tooltip for them.
void TForm1::BotArtesTitClick()
{
    if (!Arts.isOpen())
        return;
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelSelTit->setCaption(UIText(533));
    fillListSel(ArtsTitleLines(Arts.lines()));
}

void TForm1::BotArtesEspClick()
{
    if (!Arts.isOpen())
        return;
    ListSel->setCursor(Qt::ForbiddenCursor);
    PanelSelTit->setCaption(UIText(534));
    // Only plastic arts lists its specialities in ListComunidad. A click there reaches
    // PlasticArtsSpecialityClick through ListComunidadClick. Every other kind shows its speciality
    // lines directly in ListSel.
    if (!Arts.plasticArts()) {
        fillListSel(ArtsSpecialityLines(Arts.lines()));
        return;
    }
    PanelEstrellas->hide();
    ListComunidad->clear();
    // listSpecialities refreshes the stored names here, so specialityName later matches the row
    // the user clicks.
    for (const std::string& name : Arts.listSpecialities())
        ListComunidad->addItem(qtext(name));
    ListComunidad->show();
    ListComunidad->raise();
    ListComunidad->scrollToTop();
    // Nothing of the view before stays under this title: the list asks for a speciality.
    fillListSel({UIText(kChooseSpecialityPrompt)});
}

// For plastic arts, shows the region map with a prompt, and a map click then reaches
// PlasticArtsRegionClick through mapaClick. For the other kinds, lists their places taken from the
// lines already read.
void TForm1::BotArtesLugClick()
{
    const ArtsKind kind = Arts.shown();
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
        // Nothing of the view before stays under this title: the list asks for a region.
        fillListSel({UIText(kChooseRegionPrompt)});
        return;
    }
    // None has returned and plastic arts is handled above, so the final else can only be Drama.
    if (kind == ArtsKind::Music)
        fillListSel(MusicPlaceLines(Arts.lines()));
    else if (kind == ArtsKind::Dance)
        fillListSel(DancePlaceLines(Arts.lines()));
    else
        fillListSel(DramaPlaceLines(Arts.lines()));
    // The pointing hand marks the lines as clickable. ListSelMouseMove then shows a tooltip, and
    // ListSelDblClick opens lines that start with "http".
    ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::PlasticArtsRegionClick(int region)
{
    // region must lie in 1..kRegionCount; anything else, or a kind other than plastic arts, is
    // ignored.
    if (!Arts.plasticArts() || region < 1 || region > kRegionCount)
        return;
    PanelSelTit->setCaption(qtext(TrimTrailingBlanks(RegionName(region))));
    fillListSel(PlasticRegionLines(Arts.lines(), region));
    ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::PlasticArtsSpecialityClick(int speciality)
{
    // speciality is the 0-based ListComunidad row, checked against 0..kPlasticSpecialityLast. It
    // is also stored in SelectedDegree.
    if (!Arts.plasticArts() || speciality < 0 || speciality > kPlasticSpecialityLast)
        return;
    SelectedDegree = speciality;
    PanelSelTit->setCaption(qtext(TrimTrailingBlanks(Arts.specialityName(speciality))));
    const std::vector<std::string> lines =
        PlasticSpecialityCentreLines(Arts.lines(), speciality);
    // With no centres the list is emptied but the caption still names the speciality, and the
    // cursor keeps its previous shape.
    if (lines.empty()) {
        ListSel->clear();
        return;
    }
    // The fill sits between SlidePanel(PanelSel, 0) and SlidePanel(PanelSel, 1), the same pairing
    // used around the grid fills of the university and degree views.
    SlidePanel(PanelSel, 0);
    fillListSel(lines);
    SlidePanel(PanelSel, 1);
    ListSel->setCursor(Qt::PointingHandCursor);
}

}  // namespace tavrino
