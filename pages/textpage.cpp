#include "textpage.h"

#include "pagetexts.h"

namespace vork {

namespace {

constexpr TwipsRect kTextPlace = {120, 120, 6375, 5175};
constexpr TwipsRect kButtonPlace = {120, 5400, 6375, 375};

// The figures stand 90 twips right of and 210 twips below the presentation.
constexpr WindowLayout kPresentationWindow = {"Form4", u"Alors c'est quoi le VORK ???", {1755, 1785, 6645, 5925}};
constexpr WindowLayout kFiguresWindow = {"Form5", u"Tout plein de nombres à la con.", {1845, 1995, 6645, 5925}};

// The presentation opens with the focus on its button, the figures in the text.
constexpr std::array<ControlRow, 2> kPresentationControls = {{
    {"Command1", ControlKind::Button, u"Ah bon c'est ça le VORK...", kButtonPlace, FontFace::Comic},
    {"Text1", ControlKind::ScrolledTextBox, {}, kTextPlace, FontFace::Default, u"Présentation du VORK"},
}};
constexpr std::array<ControlRow, 2> kFiguresControls = {{
    {"Text1", ControlKind::TextBox, {}, kTextPlace, FontFace::Default, u"Les chiffres du VORK"},
    {"Command1", ControlKind::Button, u"On s'en fout !!!", kButtonPlace, FontFace::Comic},
}};

QString presentationText() {
    QString text;
    for (QStringView piece : kPresentationPieces)
        text += piece;
    return text;
}

} // namespace

TextPage *TextPage::presentation(WindowServices &services) {
    return new TextPage(services, WindowId::Form4, kPresentationWindow, kPresentationControls, presentationText());
}

TextPage *TextPage::figures(WindowServices &services) {
    return new TextPage(services, WindowId::Form5, kFiguresWindow, kFiguresControls, kFiguresText.toString());
}

TextPage::TextPage(WindowServices &services, WindowId id, const WindowLayout &window,
                   std::span<const ControlRow> controls, QString text)
    : Form(services, id, window, controls), m_text(std::move(text)) {
    onClick("Command1", [this] { this->services().unloadWindow(this->id()); });
}

void TextPage::load() {
    setText("Text1", m_text);
}

} // namespace vork
