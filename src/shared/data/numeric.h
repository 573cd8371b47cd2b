#pragma once
// Loaders of the files of integers separated by ";", one record a line. Each reads the
// whole file into SharedLines first. A missing file gives the missing-file message; a
// field that is not an integer, a line shorter than its record or its count, a value that
// does not fit its table or a file shorter than the counts it is read against gives one
// message naming the file and the line. Both set StartupFailed; a bad line is skipped and
// its row keeps what it held. Blank lines at the end of a file are no records (they are
// dropped from SharedLines), and lines after the blocks that the counts ask for are not
// read; records beyond a table's capacity are an error. A file whose records are counted by
// a list must hold as many as the list says.
#include "shared/data/tabletypes.h"

#include <cstdint>
#include <filesystem>

namespace tavrino {

// Reads the raw lines of path into SharedLines[1..count] (at most 4400). A file that
// cannot be opened or holds no text (readTextFile) is reported, leaves count 0 and
// SharedLines empty, and gives false; a longer file is reported and its first 4400 lines
// are kept.
bool ReadTextLines(const std::filesystem::path& path, std::int32_t& count);
// True when v is one of values[1..n] (n at most 15).
bool ContainsInt(const std::array<std::int32_t, 16>& values, std::int32_t v, int n);

// After a loader of this file has read it: the records it held (SharedLineCount, blank lines
// at the end left out) must number from least to most (the items of the list the records
// belong to); otherwise a message names the file and StartupFailed is set.
bool CheckRecordCount(const std::filesystem::path& path, int least, int most,
                      const std::string& what);
// The same for a record file that holds one record per line of a list: a count that differs
// is reported as the list and its records disagreeing, the list named first.
bool CheckRecordCount(const std::filesystem::path& path, const std::filesystem::path& list,
                      int listLines);

// "cuestiocua", "cuestioint", "cuestioeso": line r fills row r.
bool LoadQuestionTable(const std::filesystem::path& path, QuestionTable& table);
// "datgradosphp": DegreeRecords.
bool LoadDegreeRecords(const std::filesystem::path& path);
// "datfpsphp": HigherTitleRecords.
bool LoadHigherTitleRecords(const std::filesystem::path& path);
// "datfpmphp": MediumTitleRecords.
bool LoadMediumTitleRecords(const std::filesystem::path& path);
// "datcarnphp": DegreeUniversities, DegreeCutoffMarks, DegreeNewNotes, DegreeNewNoteSet.
// Needs DegreeCount; a file whose lines are not three per line of the degree list (named
// degreeList) is reported as the two disagreeing, the list first.
bool LoadDegreeUniversities(const std::filesystem::path& path,
                            const std::filesystem::path& degreeList = {});
// "datluggsphp", "datluggmphp", "datlugbasphp": one block per centre list 1..4.
// Needs CentreCount1 .. CentreCount4; a file with more or fewer lines than the four lists
// together is reported as the lists and the file disagreeing, the lists first.
bool LoadPlaceBlocks(const std::filesystem::path& path, PlaceTitleTables& tables);

}  // namespace tavrino
