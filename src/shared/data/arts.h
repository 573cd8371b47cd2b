#pragma once
// The four arts lists of the language folder (plastic arts and design, music, dance, drama):
// reading, the titles, specialities and places they hold by marker and character position, and
// their printouts. Lists are kept in whole characters, each line padded to the width they are
// read at, so that nothing visible is lost to a byte capacity.
#include <filesystem>
#include <string>
#include <vector>

namespace tavrino {

enum class ArtsKind { None, PlasticArts, Music, Dance, Drama };

using ArtsLines = std::vector<std::string>;  // lines 1..n of a list at index 0..n-1

// Reads an arts list of the language folder: each line converted and padded to `width`
// characters. False when the file is missing or holds no text (readTextFile), with the
// message to show in message; lines are then empty.
bool ReadArtsList(const std::filesystem::path& path, int width, ArtsLines& lines,
                  std::string& message);

// Index of the first line at or after `from` whose first two characters are marker
// ("f1", "f2"); -1 when there is none.
int FindArtsMarker(const ArtsLines& lines, const char* marker, int from = 0);

// Every line before the first "f1" (all of them without "f1"), trailing blanks removed.
std::vector<std::string> ArtsTitleLines(const ArtsLines& lines);
// The lines between "f1" and "f2", both excluded (to the end without "f2"; none without "f1").
std::vector<std::string> ArtsSpecialityLines(const ArtsLines& lines);

// ---- Places ------------------------------------------------------------------------------------

// Music: a region number in characters 1-2 gives "- " + the region's name; a line with
// "http" at character q > 3 gives "  " + characters 3..q-1 and the address from q.
std::vector<std::string> MusicPlaceLines(const ArtsLines& lines);
// Dance: every line after "f2".
std::vector<std::string> DancePlaceLines(const ArtsLines& lines);
// Drama: the eight speciality names two lines after "f2"; from the eighth line after "f2"
// on, a "-" line is a centre (name and its specialities, telephone), an "http" line its
// address followed by an empty line.
std::vector<std::string> DramaPlaceLines(const ArtsLines& lines);

// Plastic arts: the centres after "f2", pairs of a centre line and its address line.
inline constexpr int kPlasticSpecialityLast = 16;
struct PlasticCentre {
    int region = 0;
    std::string name;
    std::string phone;
    std::string address;
    std::vector<int> specialities;  // 0..16, in the order of the line
};
std::vector<PlasticCentre> PlasticCentres(const ArtsLines& lines);
// Names of the specialities 0..16 (the 17 lines after "f1", from character 3).
std::vector<std::string> PlasticSpecialityNames(const ArtsLines& lines);
// The centres of a region: heading, one line per speciality, address, an empty line.
std::vector<std::string> PlasticRegionLines(const ArtsLines& lines, int region);
// The centres offering speciality s under their regions' names.
std::vector<std::string> PlasticSpecialityCentreLines(const ArtsLines& lines, int speciality);
// Every centre of every region for the printout, a region heading before each run of
// centres of one region.
std::vector<std::string> PlasticPrintLines(const ArtsLines& lines);

// The whole list printout after its title and an empty line: titles and specialities, then
// the places.
std::vector<std::string> ArtsPrintLines(ArtsKind kind, const ArtsLines& lines);

}  // namespace tavrino
