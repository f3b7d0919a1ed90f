#pragma once

// Every place and size in the program is written in twips, 1440 to the inch.
// At 96 dots per inch that is 15 twips to a logical pixel. twipsToPixels() is
// the one conversion: the windows, the tests and the benchmark all go
// through it.

#include <QPoint>
#include <QRect>

namespace vork {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect toPixels(TwipsRect r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

constexpr QPoint toPixels(int left, int top) {
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

} // namespace vork
