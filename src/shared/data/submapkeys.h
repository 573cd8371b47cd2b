#pragma once
// The keys that tie the lines of centre lists 2 and 4 to the areas of the two regional maps,
// made when the higher-level window is created and read by the title browsers.
#include "shared/data/tabletypes.h"

#include <array>

namespace tavrino {

// One key per line of centre list 4 (Catalan map) and of centre list 2 (Madrid map): the
// line's first character and its former character 45; empty for a line of no area.
extern std::array<FixedText<2>, 1101> SubMapCKeys;
extern std::array<FixedText<2>, 1101> SubMapMKeys;

// Rewrites centre list 4 ("A" lines become "5"; from the first "5" line on, keys and a
// blank at character 45) and centre list 2 ("H" lines become "8"; from the first "8" line
// up to the line before the first "D" line). A list without the lines the rule needs keeps
// every key empty.
void BuildSubMapKeys();
// The province letter that line of centre list `list` has in its file, text being the line as
// the caller's copy of the list holds it: the rewriting above turns Madrid's north ("H") into
// "8" and Barcelona's comarcas ("A") into "5" in the shared lists; a copy read again from the
// file keeps its own letters.
char ProvinceLetterAsRead(int list, int line, const ListText& text);
// Blanks character 45 of list lines from the first line starting with "8" up to the line
// before the first line starting with "D" (the basic-level window's own copy of list 2). A
// list without both lines, or with the "D" line first, is left as it is.
void BlankMadridKeyColumn(ListTable& list, int count);

}  // namespace tavrino
