/*
 * Reads the masters text and the degree descriptions, converting Latin-1 lines to UTF-8. A
 * description file holds blocks keyed by "<<" and a three-character code; descriptionStart finds a
 * block, HasDescription tests for it and DescriptionLines cuts it out, while ReadDegreeDescription
 * picks the file and checks the block before converting.
 */
#include "shared/data/degreetexts.h"

#include "shared/data/lists.h"
#include "shared/data/report.h"

#include <algorithm>
#include <cstdio>

namespace tavrino {

bool ReadMastersText(const std::filesystem::path& path, std::vector<std::string>& lines,
                     std::string& message)
{
    std::vector<std::string> raw;
    lines.clear();
    // Lines are converted even when the read fails; the result only reports whether the file was
    // read.
    const bool read = readTextFile(path, raw, message) == TextFileStatus::Read;
    for (const std::string& l : raw)
        lines.push_back(Latin1ToUtf8(l));
    return read;
}

// ---- Degree descriptions ------------------------------------------------------------------

const std::array<const char*, 10>& DescriptionHeadings()
{
    static const std::array<const char*, 10> headings{
        "Salidas Profesionales", "Qué estudiaré",   "Plan de Estudios",    "Perfil del Alumno",
        "Perfil",                "Sortides professionals", "Asignaturas", "Saídas profesionais",
        "Pla d'estudis",         "Salidas"};
    return headings;
}

bool IsDescriptionHeading(std::string_view line)
{
    const std::string t = Trimmed(std::string(line));
    // Any trimmed line beginning with "-" is a heading; otherwise the whole trimmed line must
    // equal one of the texts exactly.
    if (!t.empty() && t[0] == '-')
        return true;
    for (const char* h : DescriptionHeadings())
        if (t == h)
            return true;
    return false;
}

namespace {

// The line that opens the description of code; fileLines.size() when there is none.
std::size_t descriptionStart(const std::vector<std::string>& fileLines, int code)
{
    char key[16];
    // The code is right-aligned in three characters: 7 gives "<<  7", 123 gives "<<123"; the key
    // may sit anywhere in a line and the first match wins.
    std::snprintf(key, sizeof key, "<<%3d", code);
    std::size_t i = 0;
    while (i < fileLines.size() && fileLines[i].find(key) == std::string::npos)
        ++i;
    return i;
}

}  // namespace

bool HasDescription(const std::vector<std::string>& fileLines, int code)
{
    return descriptionStart(fileLines, code) < fileLines.size();
}

std::vector<std::string> DescriptionLines(const std::vector<std::string>& fileLines, int code)
{
    const std::size_t count = fileLines.size();
    const std::size_t i = descriptionStart(fileLines, code);
    if (i == count)
        return std::vector<std::string>(101, "  ");
    std::size_t e = i + 3;
    while (e < count && fileLines[e].find("<<") == std::string::npos)
        ++e;
    // A key in the last lines makes i + 3 pass the end; the clamp keeps the copy loop inside the
    // file.
    e = std::min(e, count);
    std::vector<std::string> lines;
    for (std::size_t k = i + 2; k < e; ++k)
        if (fileLines[k].rfind("<<", 0) != 0)
            lines.push_back(fileLines[k]);
    return lines;
}

bool ReadDegreeDescription(const std::filesystem::path& languageFile,
                           const std::filesystem::path& dataFile, int code,
                           std::vector<std::string>& lines, std::string& message)
{
    lines.clear();
    std::filesystem::path path = languageFile;
    std::vector<std::string> raw;
    TextFileStatus status = readTextFile(path, raw, message);
    if (status == TextFileStatus::Missing) {
        path = dataFile;
        status = readTextFile(path, raw, message);
        if (status == TextFileStatus::Missing)
            message = MissingFileMessage(languageFile.string());
    }
    // The key is searched in the unconverted lines; it is plain ASCII, so conversion cannot change
    // whether it is found.
    if (status == TextFileStatus::Read && !HasDescription(raw, code))
        message = dataErrorMessage(path.string(), 0,
                                   "no hay descripción del grado de código " + std::to_string(code));
    // Any message left by the read also counts as failure, even with status Read.
    if (status != TextFileStatus::Read || !message.empty())
        return false;
    std::vector<std::string> fileLines;
    fileLines.reserve(raw.size());
    for (const std::string& l : raw)
        fileLines.push_back(Latin1ToUtf8(l));
    lines = DescriptionLines(fileLines, code);
    return true;
}

}  // namespace tavrino
