#pragma once

// The texts of the two information pages.

#include <QString>
#include <QStringView>

#include <array>

namespace vork {

// The presentation is kept in four pieces and shown as one text, the pieces
// joined with nothing between them.
extern const std::array<QStringView, 4> kPresentationPieces;

inline QString presentationText() {
    QString text;
    for (QStringView piece : kPresentationPieces)
        text += piece;
    return text;
}

extern const QStringView kFiguresText;

} // namespace vork
