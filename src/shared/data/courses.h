#pragma once
// The specialisation courses that the main window lists: the file "cursespe" of a language
// folder. Its first line is the file line on which the lower block starts; every block is a
// run of rows of three lines: a name line (characters 1-2 the professional family, 0 for
// none, the name from character 3), a text and a web address.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavrino {

inline constexpr int kCourseLineCapacity = 100;

struct CourseRow {
    std::int32_t family = 0;  // professional family, 0 when the row opens no family
    std::string name;
    std::string text;
    std::string web;
};

using CourseLineTable = std::array<std::string, kCourseLineCapacity + 1>;   // 1..100
using CourseRowTable = std::array<CourseRow, kCourseLineCapacity + 1>;      // 1..100

// The lines after the first, trimmed and converted; element 0 unused.
extern CourseLineTable CourseLines;
extern std::int32_t CourseLineCount;
// The number on the first line.
extern std::int32_t CourseSplitLine;
extern CourseRowTable UpperCourses;
extern CourseRowTable LowerCourses;
extern std::int32_t UpperCourseCount;
extern std::int32_t LowerCourseCount;

// Reads a file whose first line is a number: the number goes to CourseSplitLine and the
// further lines, trimmed and converted, to lines[1..]. Returns their count, or -1 when the
// file is missing or unusable (a first line that is no number, more than 100 further
// lines); the message has been shown then.
int ReadCountedLines(const std::filesystem::path& path, CourseLineTable& lines);

// Reads "cursespe" into CourseLines and cuts it into UpperCourses and LowerCourses. A file
// that is missing or unusable (also a split line outside the file, a name line whose family
// is no number) gets one message and leaves both course tables empty; returns false then.
bool LoadCourses(const std::filesystem::path& path);

}  // namespace tavrino
