#pragma once
// The interface texts: one slot per line of the language's "textos" file, each with its
// own byte capacity. Windows read them with UIText(n).
#include <string_view>

namespace tavrino {

inline constexpr int kUITextFirstLine = 2;
inline constexpr int kUITextLastLine = 749;
inline constexpr int kUITextSlotCount = 729;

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

}  // namespace tavrino
