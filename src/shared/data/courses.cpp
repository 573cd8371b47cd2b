/*
 * Loads the specialisation course file. ReadCountedLines reads the first line as the file line
 * where the lower block begins and keeps the other lines, converted, in CourseLines. LoadCourses
 * checks that number and cuts each block into three-line rows in UpperCourses and LowerCourses.
 * Both row tables are cleared before loading and again after a failure, so readers see either a
 * full load or no courses.
 */
#include "shared/data/courses.h"

#include "shared/data/lists.h"
#include "shared/data/report.h"

#include <vector>

namespace tavrino {

CourseLineTable CourseLines;
std::int32_t CourseLineCount = 0;
std::int32_t CourseSplitLine = 0;
CourseRowTable UpperCourses;
CourseRowTable LowerCourses;
std::int32_t UpperCourseCount = 0;
std::int32_t LowerCourseCount = 0;

namespace {

void clearCourses()
{
    UpperCourses.fill(CourseRow{});
    LowerCourses.fill(CourseRow{});
    UpperCourseCount = 0;
    LowerCourseCount = 0;
}

// Cuts CourseLines[first..last] into rows of three lines; false at a name line whose family
// is no number (reported with its file line, one more than its element).
bool cutBlock(const std::string& path, int first, int last, CourseRowTable& rows,
              std::int32_t& count)
{
    // Row k covers elements first + 3(k - 1) to first + 3(k - 1) + 2; an empty range (first >
    // last) leaves count 0.
    count = 0;
    for (int l = first; l <= last; l += 3) {
        CourseRow& row = rows[std::size_t(++count)];
        // A block whose length is not a multiple of three ends in a row whose missing text or web
        // line is empty.
        auto line = [&](int i) { return i <= last ? CourseLines[std::size_t(i)] : std::string(); };
        const std::string name = line(l);
        row = CourseRow{};
        // An empty name line leaves family 0 and an empty name; otherwise characters 1-2 must
        // parse as a number, and the name is everything from byte 2 on.
        if (!name.empty()) {
            if (!parseInteger(columns(name, 1, 2), row.family)) {
                ShowDataMessage(dataErrorMessage(path, l + 1,
                                                 "la familia profesional no es un número"));
                return false;
            }
            row.name = name.size() > 2 ? name.substr(2) : std::string();
        }
        row.text = line(l + 1);
        row.web = line(l + 2);
    }
    return true;
}

}  // namespace

int ReadCountedLines(const std::filesystem::path& path, CourseLineTable& lines)
{
    std::vector<std::string> raw;
    std::string message;
    if (readTextFile(path, raw, message) != TextFileStatus::Read) {
        ShowDataMessage(message);
        return -1;
    }
    std::int32_t split = 0;
    if (raw.empty() || !parseInteger(TrimControls(raw[0]), split)) {
        ShowDataMessage(dataErrorMessage(path.string(), 1, "la primera línea no es un número"));
        return -1;
    }
    const int count = linesInUse(raw) - 1;
    if (count > kCourseLineCapacity) {
        ShowDataMessage(dataErrorMessage(path.string(), kCourseLineCapacity + 2,
                                         tooManyLines(kCourseLineCapacity)));
        return -1;
    }
    // CourseSplitLine is set only once the file has proved usable.
    CourseSplitLine = split;
    for (int i = 1; i <= count; ++i)
        lines[std::size_t(i)] = Latin1ToUtf8(TrimControls(raw[std::size_t(i)]));
    return count;
}

bool LoadCourses(const std::filesystem::path& path)
{
    clearCourses();
    const int count = ReadCountedLines(path, CourseLines);
    if (count < 0)
        return false;
    CourseLineCount = count;
    // The lower block starts on file line CourseSplitLine, which is element CourseSplitLine - 1;
    // it may start right after the first line or just past the end (an empty block).
    if (CourseSplitLine < 2 || CourseSplitLine > count + 2) {
        ShowDataMessage(dataErrorMessage(
            path.string(), 1,
            "el bloque inferior empieza en la línea " + std::to_string(CourseSplitLine) +
                ", fuera del fichero (de 2 a " + std::to_string(count + 2) + ")"));
        return false;
    }
    const std::string where = path.string();
    if (!cutBlock(where, 1, CourseSplitLine - 2, UpperCourses, UpperCourseCount) ||
        !cutBlock(where, CourseSplitLine - 1, count, LowerCourses, LowerCourseCount)) {
        // The upper block may already be filled when the lower one fails.
        clearCourses();
        return false;
    }
    return true;
}

}  // namespace tavrino
