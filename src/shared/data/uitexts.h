#pragma once
// The interface texts: one slot per line of the language's "textos" file, each with its
// own byte capacity. Windows read them with UIText(n).
#include "shared/data/tabletypes.h"

#include <filesystem>
#include <string_view>

namespace tavrino {

inline constexpr int kUITextFirstLine = 2;
inline constexpr int kUITextLastLine = 849;

// Capacity in bytes of the slot of line n; 0 when line n has no slot.
int UITextCapacity(int n);

// Text of line n as NUL-terminated UTF-8; "" for a line without a slot or not yet assigned.
// Converts implicitly to QString. Compare contents (std::string_view or QString), not pointers.
const char* UIText(int n);

// Stores text in the slot of line n, cut to the slot's capacity at whole characters.
// A line without a slot is ignored.
void AssignUIText(int n, std::string_view text);

// Empties every slot.
void ClearUITexts();

// Reads "textos" into table: element 0 := path, lines 1..n (at most 1100) converted to
// UTF-8 without trailing blanks, cut to 75 bytes; UITextCount := n. A file that cannot be
// read gets the missing-file message, sets StartupFailed and changes nothing else; a file of
// more than 1100 lines, or of fewer than kUITextLastLine, is a data error (message,
// StartupFailed; the lines present are kept).
bool LoadUITexts(const std::filesystem::path& path, ListTable75& table);

// Copies lines 1..UITextCount of UITextTable into their slots; every other slot is emptied.
void AssignUITexts();

}  // namespace tavrino
