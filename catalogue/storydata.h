#pragma once

// The club's story catalogue: one entry per story, in list order. The index
// is the key; the list is never sorted.

#include <QString>
#include <QStringView>

#include <array>

namespace vork {

struct StoryEntry {
    QStringView title;
    QStringView authors; // pen names joined by ", "
    QStringView category;
    QStringView files; // a count, or "Plein"
    QStringView state;
    QStringView size; // in ko, with a decimal comma
    QStringView comments;
    // A critique too long to keep in one literal goes on here; it is shown
    // straight after the first piece, with nothing in between.
    QStringView commentsContinued = {};

    // The critique as it is shown: both pieces, nothing between them.
    QString fullComments() const { return comments.toString().append(commentsContinued); }
};

inline constexpr int kStoryCount = 33;

extern const std::array<StoryEntry, kStoryCount> kStories;

} // namespace vork
