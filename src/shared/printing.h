#pragma once
// Printing a list of lines: one column a page in portrait (PrintLines) or three columns
// a page in landscape (PrintColumns), each page under a framed header.
//
// A window fills PrintBuffer (element 0 = title, lines 1..PrintLineCount) and BoldLines,
// then:
//     if (RunPrintDialog(this))
//         PrintColumns(PrintBuffer, PrintLineCount, false);
// BoldLines is cleared after every job and when the dialog is cancelled.
#include "shared/data/comunes.h"

#include <QString>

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
// False (after a message) when the printer could not start the job or a page.
bool PrintLines(PrintLineTable& table, int count, bool courier, int fontSize);

// Prints lines 1..count of table: fewer than 75 through PrintLines in "Courier New" 10;
// otherwise in three columns a page in landscape, numbered pages above 150 lines.
bool PrintColumns(PrintLineTable& table, int count, bool courier);

// The framed headers of the two layouts; page 0 prints no page number.
void PrintPageHeader(HardCopy& hc, const QString& title);
void PrintColumnsHeader(HardCopy& hc, const QString& title, int page);

// The surface jobs are drawn on: the program's printer unless a test installed its own
// (nullptr restores the printer).
PageSurface& PrintSurface();
void SetPrintSurface(PageSurface* surface);

}  // namespace tavrino
