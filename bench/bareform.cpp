// The floor the program's start-up is measured against: the main window's
// twelve controls, with their places, captions, fonts and grey, built with
// Qt Widgets and nothing else: no window services, no translation, no icon.
// Whatever start-up time and memory vork needs beyond this is its own.

#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds one fixed-size window from a constant table and runs the event loop until it is closed.
// Each row of the table gives a control's kind, caption, place in twips and face; main() turns the
// rows into child widgets in table order, converting places with toPixels() and choosing fonts
// with fontFor(). Once all exist, the buttons are lifted above the labels, because some places
// overlap.
enum class Kind { Label, Button };
enum class Face { Default, Comic, ComicTitle, SmallFonts };

struct Control {
    Kind kind;
    const char16_t *caption;
    vork::TwipsRect twips;
    Face face;
};

const Control kControls[] = {
    {Kind::Label, u"About VORK", {1080, 120, 5895, 1335}, Face::ComicTitle},
    {Kind::Button, u"Les héros du VORK", {240, 1920, 3015, 615}, Face::Comic},
    {Kind::Button, u"Quitter", {6000, 6240, 1695, 615}, Face::Comic},
    {Kind::Button, u"Les textes du VORK", {240, 2760, 3015, 615}, Face::Comic},
    {Kind::Button, u"Le BRAX", {240, 3600, 3015, 615}, Face::Comic},
    {Kind::Button, u"What is the VORK ?", {4560, 1920, 3015, 615}, Face::Comic},
    {Kind::Button, u"Les chiffres dont nous sommes fiers.", {4560, 2760, 3015, 615}, Face::Comic},
    {Kind::Label, u"pssst...", {0, 6840, 495, 255}, Face::SmallFonts},
    {Kind::Label, u"", {6000, 6000, 1695, 255}, Face::Default},
    {Kind::Label, u"", {6000, 6840, 1695, 135}, Face::Default},
    {Kind::Label, u"", {5760, 6000, 255, 975}, Face::Default},
    {Kind::Label, u"", {7680, 6000, 135, 975}, Face::Default},
};

// Takes the widget's own font by value and overrides only what the face needs, so Default returns
// it unchanged. Both Comic faces share a case and differ only in size: 8.25 points, or 48 for the
// title.
QFont fontFor(Face face, QFont font) {
    switch (face) {
    case Face::Default:
        break;
    case Face::Comic:
    case Face::ComicTitle:
        font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
        font.setStyleHint(QFont::Cursive);
        font.setPointSizeF(face == Face::Comic ? 8.25 : 48);
        font.setWeight(QFont::Bold);
        break;
    case Face::SmallFonts:
        font.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(6);
        font.setWeight(QFont::Normal);
        break;
    }
    return font;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tout ce que vous avez toujours voulu savoir sur le VORK !"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setGeometry(vork::toPixels(vork::TwipsRect{1185, 1515, 7830, 7005}));
    // No layout manages the children, so their places are absolute and the window must keep the
    // size just set.
    window.setFixedSize(window.size());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    for (const Control &control : kControls) {
        QWidget *widget = nullptr;
        const QString caption = QString::fromUtf16(control.caption);
        if (control.kind == Kind::Button) {
            auto *button = new QPushButton(caption, &window);
            button->setAutoDefault(false);
            widget = button;
        } else {
            auto *label = new QLabel(caption, &window);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A label paints no background of its own by default; filled, it takes the grey
            // inherited from the window's palette and hides what lies beneath it.
            label->setAutoFillBackground(true);
            widget = label;
        }
        widget->setGeometry(vork::toPixels(control.twips));
        widget->setFont(fontFor(control.face, widget->font()));
    }
    // Later siblings stack on top, and the empty labels come after the buttons. The one at top
    // 6000, height 255, reaches 6255, while "Quitter" starts at 6240: without raising, it would
    // cover the button's upper edge.
    for (QPushButton *button : window.findChildren<QPushButton *>())
        button->raise();

    window.show();
    return app.exec();
}
