#pragma once
// The texts of the degrees window read on demand from the data folder: the masters text
// ("master.txt") and the degree descriptions ("grados.txt").
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

// Every line of the masters text, converted. False when the file is missing or holds no
// text (readTextFile), with the message to show in message; lines are then empty.
bool ReadMastersText(const std::filesystem::path& path, std::vector<std::string>& lines,
                     std::string& message);

// ---- Degree descriptions ------------------------------------------------------------------

// The ten heading texts highlighted in a description.
const std::array<const char*, 10>& DescriptionHeadings();
// A line of a description that is a heading: one of the heading texts, or a "-" line.
bool IsDescriptionHeading(std::string_view line);
// The description of code in the lines of "grados.txt": from the second line after the key
// "<<" + code in 3 characters to the line before the next "<<" (the end of the file for the
// last block), without lines that begin with "<<". A code that is not there gives 101 lines
// of two blanks.
std::vector<std::string> DescriptionLines(const std::vector<std::string>& fileLines, int code);
// True when fileLines hold a description block for code.
bool HasDescription(const std::vector<std::string>& fileLines, int code);


// The description of the degree of code, converted: read from languageFile, or from dataFile
// when the language folder has none (a message then names languageFile when both are
// missing). False, with the message to show, when neither can be read or the file read holds
// no block for code; lines are then empty.
bool ReadDegreeDescription(const std::filesystem::path& languageFile,
                           const std::filesystem::path& dataFile, int code,
                           std::vector<std::string>& lines, std::string& message);

}  // namespace tavrino
