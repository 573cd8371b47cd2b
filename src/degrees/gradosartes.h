#pragma once
// The arts list the degrees window shows: which kind is open and its lines as read, with the
// plastic-arts speciality names listed last.
#include "shared/data/arts.h"

#include <string>
#include <vector>

namespace tavrino {

class ArtsSection {
public:
    // The kind on show, None while no arts list is open.
    ArtsKind shown() const { return kind_; }
    bool isOpen() const { return kind_ != ArtsKind::None; }
    bool plasticArts() const { return kind_ == ArtsKind::PlasticArts; }

    // Opens kind and reads its list from the language folder. False when the file is missing
    // or unusable, with the message to show; the list is then empty and the kind stays open.
    bool open(ArtsKind kind, std::string& message);
    void close() { kind_ = ArtsKind::None; }

    const ArtsLines& lines() const { return lines_; }

    // Plastic arts: the names of the specialities 0..kPlasticSpecialityLast, kept for the
    // speciality clicked next.
    const std::vector<std::string>& listSpecialities();
    // The name listed for speciality s, "" when none was.
    std::string specialityName(int s) const;

private:
    ArtsKind kind_ = ArtsKind::None;
    ArtsLines lines_;
    std::vector<std::string> specialityNames_;
};

}  // namespace tavrino
