#pragma once
// String helpers and the loaders of the text files of the data folder.
//
// Every file is read as bytes: a line ends with CR LF or LF (the end is not part of the
// line), the last line may have no end, and columns count bytes of the Latin-1 line.
// A file that cannot be opened gives the missing-file message and sets StartupFailed; a
// file that is present but unusable gives one message naming the file and the line and
// sets StartupFailed. No loader writes past a table.
#include "shared/data/tabletypes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

// ---- String helpers -------------------------------------------------------------------

// Every byte from 128 up becomes the two bytes 0xC0 | b >> 6 and 0x80 | b & 0x3F.
std::string Latin1ToUtf8(std::string_view s);
// The parts of s between the separators: n separators give n + 1 parts.
std::vector<std::string> SplitString(std::string_view s, char sep);
// n - 1 copies of the character ch (empty when n <= 1), at most 80 of them.
std::string RepeatChar(int n, std::string_view ch);
// s without its trailing blanks (character 32 only).
std::string TrimTrailingBlanks(std::string_view s);
// s without blanks at either end.
std::string Trimmed(std::string_view s);
// s without blanks and control characters at either end.
std::string_view TrimControls(std::string_view s);
// Byte n (1-based) of s; a blank past its end, as the files pad their columns with blanks.
char CharAt(std::string_view s, std::size_t n);
// True when s is empty or blanks only.
bool IsBlank(std::string_view s);
// The first degree d in 1..DegreeCount whose description code (field 10) is code; 0 if none.
std::int32_t FindDegreeByCode(std::int32_t code);

// ---- Reading support shared by the loaders --------------------------------------------

// How reading a whole file went: Missing when there is no such file, Unreadable when it is
// there but cannot be read (a folder, no permission, a loop of links...).
enum class FileRead { Read, Missing, Unreadable };
// Reads the bytes of a file; reason gets the system's reason when it is unreadable.
FileRead readFileBytes(const std::filesystem::path& path, std::string& bytes, std::string& reason);
// The missing-file message, or one that says the file cannot be read and why.
std::string fileReadMessage(const std::filesystem::path& path, FileRead result,
                            const std::string& reason);
// Reads the raw lines of a file; false when it cannot be read (nothing reported).
bool readDataLines(const std::filesystem::path& path, std::vector<std::string>& lines);
// How a text file of the data folder was read.
enum class TextFileStatus { Read, Missing, Unusable };
// The longest line a text file of the data folder may hold.
inline constexpr std::size_t kDataLineCapacity = 4096;
// Reads the raw lines of a text file and checks that they are text: a file with no line that
// is not blank, a control character other than the tab or a line longer than
// kDataLineCapacity bytes make it unusable. A file is Latin-1 or UTF-8: one that is
// well-formed UTF-8 with multi-byte characters is read as UTF-8 and its lines are handed on
// in Latin-1 (a character that Latin-1 does not have makes it unusable); in a Latin-1 file,
// a well-formed UTF-8 sequence (a line saved by another editor) is read as its character;
// a file that is neither (bytes 128-159, or UTF-8 cut inside its last character) is unusable. A file that is
// there but cannot be read is unusable too, with the system's reason. message gets the missing-file message or one that
// names the file and the line; nothing is shown. lines is left empty unless the file is read.
// With emptyAllowed a file with no text is read (its loader's counts decide).
TextFileStatus readTextFile(const std::filesystem::path& path, std::vector<std::string>& lines,
                            std::string& message, bool emptyAllowed = false);
// Reads a text file the program cannot do without: a file that is missing or no text is
// shown to the user and marks the start as failed, and the answer is false.
bool readRequiredTextFile(const std::filesystem::path& path, std::vector<std::string>& lines);
// The same, keeping the first capacity lines; a line that is not blank after them is reported.
bool readRequiredTextFile(const std::filesystem::path& path, std::vector<std::string>& lines,
                          int capacity);
// True when s holds nothing but blanks, tabs and carriage returns.
bool isBlankLine(std::string_view s);
// The number of lines up to the last one that is not blank: the empty lines an editor
// leaves at the end of a file are no data.
int linesInUse(const std::vector<std::string>& lines);
// True when a line that is not blank lies after the first capacity lines.
bool overflows(const std::vector<std::string>& lines, int capacity);
// Strict integer: optional blanks, optional sign, decimal digits, optional blanks; it must
// fit in 32 bits. Anything else, the empty text included, is false.
bool parseInteger(std::string_view s, std::int32_t& value);
// Bytes from..to (1-based, inclusive) of line, clipped to the line.
std::string_view columns(std::string_view line, std::size_t from, std::size_t to);
// s converted, padded with width - 1 blanks and cut to its first width characters.
std::string padToWidth(std::string_view latin1, int width);
// "Error en el fichero " + path + ", línea " + line + ": " + what (no line when line <= 0)
std::string dataErrorMessage(const std::string& path, long line, const std::string& what);
// "demasiadas líneas (como máximo " + capacity + ")"
std::string tooManyLines(int capacity);

// Reports the first data error of one file (later ones are counted, not shown) and sets
// StartupFailed. Nothing is shown when the start has already failed on the file or on one
// of the others the message names (ShowStartupFault).
class DataErrorReport {
public:
    explicit DataErrorReport(std::string path, std::vector<std::string> others = {})
        : path_(std::move(path)), others_(std::move(others))
    {
    }
    void error(long line, const std::string& what);
    bool any() const { return errors_ > 0; }

private:
    std::string path_;
    std::vector<std::string> others_;
    int errors_ = 0;
};

// A list and the file that holds one record (or block) per line of it disagree: the list
// has `lines` lines and the records file holds `held` (`unit`: "registros", "bloques"...;
// `what` says how the records count the lines). The shorter one is named first: a list cut
// short, or a records file that is empty ("el fichero está vacío") or cut short, from line
// `nextLine` (its first line after the records; 0: held + 1).
void reportListAndRecords(const std::string& list, int lines, const std::string& records,
                          int held, const std::string& unit, const std::string& what,
                          long nextLine = 0);

// ---- List loaders (the count is written only when the file was read) ------------------------

bool LoadListFile(const std::filesystem::path& path, ListTable& table, std::int32_t& count,
                  int width);
bool LoadListFile75(const std::filesystem::path& path, ListTable75& table, std::int32_t& count,
                    int width);
bool LoadListFileRaw(const std::filesystem::path& path, ListTable& table, std::int32_t& count);
bool LoadListHeadings(const std::filesystem::path& path, ListTable& table, std::int32_t& count,
                      int width, HeadingLines& headingLines);
bool LoadInfoLines(const std::filesystem::path& path, InfoLineTable& table, std::int32_t& count,
                   int width);
bool LoadCertificateDetails(const std::filesystem::path& path, CertificateDetailTable& table,
                            std::int32_t& count);
// "carrenue": NewDegreeNotes, NewDegreeNoteCount.
bool LoadNewDegreeNotes(const std::filesystem::path& path);
// "lugar": UniversityNames, UniversityWebs, UniversityRegion, UniversityCount.
bool LoadUniversities(const std::filesystem::path& path);
// "comuint": RegionWebAddresses, RegionWebAddressCount.
bool LoadRegionWebAddresses(const std::filesystem::path& path);
// "dobles": the double-degree tables and DoubleUniversityCount. Needs DegreeRecords.
bool LoadDoubleDegrees(const std::filesystem::path& path);
// "asignafp", "asignagm", "asignaba": blocks of a heading and 25 subject lines.
bool LoadSubjectsFile(const std::filesystem::path& path, SubjectTable& table);
// "asignaot": blocks of a heading and 50 subject lines into OtherSubjects.
bool LoadOtherSubjectsFile(const std::filesystem::path& path);
// "comarcas": the SubMapC tables and SubMapCAreaCount.
bool LoadComarcas(const std::filesystem::path& path, int width);
// "comarcasm": the SubMapM tables and SubMapMAreaCount.
bool LoadComarcasM(const std::filesystem::path& path, int width);

}  // namespace tavrino
