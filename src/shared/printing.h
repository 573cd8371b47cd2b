#pragma once
// Printing a list of lines: one column a page in portrait (PrintLines) or three columns
// a page in landscape (PrintColumns), each page under a framed header.
//
// A window fills PrintBuffer (element 0 = title, lines 1..PrintLineCount) and BoldLines,
// then:
//     if (RunPrintDialog(this))
//         PrintColumns(PrintBuffer, PrintLineCount, false);
// BoldLines is cleared after every job and when the dialog is cancelled.
#include "shared/data/tabletypes.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QWidget;

namespace tavrino {

class HardCopy;
class PageSurface;

// Shows the print dialog for the program's printer. True when the user confirmed;
// when cancelled BoldLines is cleared and false returned.
bool RunPrintDialog(QWidget* parent);

// Prints lines 1..count of table in portrait, element 0 as the title of the first page's
// header; "Courier New" when courier is set, "Arial" otherwise, at fontSize points
// (51 lines a page at 12, 71 at other sizes). Lines count+1 .. 1500 of table are emptied.
// False (after a message) when the printer could not start the job or a page, or the
// printout did not reach it (a file that could not be written, left as it was).
bool PrintLines(PrintLineTable& table, int count, bool courier, int fontSize);

// Prints lines 1..count of table: fewer than 75 through PrintLines in "Courier New" 10;
// otherwise in three columns a page in landscape, numbered pages above 150 lines.
bool PrintColumns(PrintLineTable& table, int count, bool courier);

// The framed headers of the two layouts; page 0 prints no page number.
void PrintPageHeader(HardCopy& hc, const QString& title);
void PrintColumnsHeader(HardCopy& hc, const QString& title, int page);

// The title of a printout (line 0 of PrintBuffer, 65 bytes): name followed by " (" + addition +
// ")" when the whole fits; otherwise name alone, and a name too long for the line is cut after
// its last whole word that fits, never inside a word or a character.
std::string PrintTitleWith(std::string_view name, std::string_view addition);
// The same with lead + ": " before name ("Dobles grados: Historia").
std::string PrintTitleAfter(std::string_view lead, std::string_view name);

// A text as print lines: a text that does not fit one line of PrintBuffer (65 bytes) goes on
// over the next lines, broken after the last blank that fits (inside a word only when none
// does), at whole characters; the lines after the first keep the text's indent.
std::vector<std::string> PrintLinePieces(std::string_view text);

// Appends text to PrintBuffer after PrintLineCount as PrintLinePieces does; returns the number
// of its first line, 0 when the buffer is full.
int AppendWrappedPrintLine(std::string_view text);

// Running text given line by line as paragraphs, each one line: the lines of a paragraph are
// joined with one blank. A paragraph ends at a blank line (kept as an empty one), at a heading
// (isHeading, or a short line after a blank line that ends without punctuation: a title), and
// where the indent changes: a line less or equally indented than an indented paragraph starts
// an item of its own, a more indented one goes on with it.
std::vector<std::string> JoinParagraphs(const std::vector<std::string>& lines,
                                        const std::function<bool(std::string_view)>& isHeading);

// Appends a paragraph to PrintBuffer as AppendWrappedPrintLine does, and marks its print lines
// after the first as going on from the line before: the printer joins them again and wraps the
// whole paragraph to the width of its column, so that no line of it ends short. Returns the
// number of its first line, 0 when the buffer is full. The marks hold for the next print job.
int AppendParagraph(std::string_view text);

// A row of two columns as print lines: first padded with blanks to width characters, then
// second. A first of width characters or more is not cut: it takes lines of its own and
// second, unless blank, follows under its column.
std::vector<std::string> TwoColumnPrintLines(std::string_view first, int width,
                                             std::string_view second);

// While a PrintSession lives, the jobs printed go into one document: the first job begins it,
// each later one goes on with a new page in its own orientation, and the document ends with
// the session. A report printed in two parts thus reaches a PDF file whole instead of its
// second part being written over the first. Without a session every job is a document.
// After a job of the session failed, its later jobs print nothing and return false.
class PrintSession {
public:
    PrintSession();
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // Ends the session's document now. True when every job of the session reached the device;
    // false after a failure (reported in a message). Later calls return the same.
    bool end();

private:
    bool ended_ = false;
    bool result_ = false;
};

// The surface jobs are drawn on: the program's printer unless a test installed its own
// (nullptr restores the printer).
PageSurface& PrintSurface();
void SetPrintSurface(PageSurface* surface);

}  // namespace tavrino
