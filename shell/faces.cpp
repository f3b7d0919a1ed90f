#include "faces.h"

#include <QStringList>

namespace vork {

namespace {

// DejaVu Sans comes with the program's dependencies. At 7.5 points (10
// pixels at 96 dots per inch) it is as wide as the face the boxes were drawn
// for, and every text of every box fits its place; at 9 points, the
// toolkit's usual default here, "Pas vraiment agréé VORK" does not.
const QString kPlainSans = QStringLiteral("DejaVu Sans");
constexpr qreal kDefaultPoints = 7.5;

QFont face(QStringList families, qreal points, QFont::Weight weight) {
    QFont font;
    // A sans-serif hint: with the cursive one, fontconfig answers a missing
    // family with a calligraphic italic.
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(weight);
    // Set outright, so that nothing of the desktop's font shows through.
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStretch(QFont::Unstretched);
    return font;
}

} // namespace

QFont fontForFace(FontFace f) {
    switch (f) {
    case FontFace::Default:
        break;
    case FontFace::Comic:
    case FontFace::ComicTitle:
        // Comic Neue stands in where the original face is not installed.
        return face({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), kPlainSans},
                    f == FontFace::Comic ? 8.25 : 48, QFont::Bold);
    case FontFace::SmallFonts:
        return face({QStringLiteral("Small Fonts"), kPlainSans}, 6, QFont::Normal);
    }
    return face({kPlainSans}, kDefaultPoints, QFont::Normal);
}

} // namespace vork
