#pragma once
// Tool tips of data texts.
#include <QString>

namespace tavrino {

// A tool tip that shows text as it is: tool tips guess rich text, data texts are plain.
// Line breaks (LF) stay line breaks.
QString PlainToolTip(const QString& text);

}  // namespace tavrino
