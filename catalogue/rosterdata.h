#pragma once

// The club's roster: one line of the list and one biography per entry, in
// list order. The index is the key; the list is never sorted.

#include <QStringView>

#include <array>

namespace vork {

struct RosterEntry {
    QStringView listName;
    QStringView biography;
};

inline constexpr int kRosterSize = 16;

extern const std::array<RosterEntry, kRosterSize> kRoster;

} // namespace vork
