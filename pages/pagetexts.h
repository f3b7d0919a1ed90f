#pragma once

// The texts of the two information pages.

#include <QStringView>

#include <array>

namespace vork {

// The presentation is kept in four pieces and shown as one text, the pieces
// joined with nothing between them.
extern const std::array<QStringView, 4> kPresentationPieces;

extern const QStringView kFiguresText;

} // namespace vork
