#pragma once
// UTF-8 text of the data layer as a QString.
#include <QString>
#include <string_view>

namespace tavrino {

inline QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace tavrino
