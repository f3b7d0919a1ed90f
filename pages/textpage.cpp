/*
 * Builds two pages that behave alike and differ in text, caption, place and control order. A
 * static function constructs the page with its text, and build() then creates the controls and
 * connects the button. load() puts the text in the box, so it must come after build(), which sets
 * m_box.
 */
#include "textpage.h"

#include "pagetexts.h"

namespace vork {

namespace {

constexpr TwipsRect kTextPlace = {120, 120, 6375, 5175};
constexpr TwipsRect kButtonPlace = {120, 5400, 6375, 375};

// The figures stand 90 twips right of and 210 twips below the presentation.
constexpr WindowLayout kPresentationWindow = {
    WindowId::Form4, u"Alors c'est quoi le VORK ???", {1755, 1785, 6645, 5925}};
constexpr WindowLayout kFiguresWindow = {WindowId::Form5, u"Tout plein de nombres à la con.", {1845, 1995, 6645, 5925}};

// The presentation opens with the focus on its button, the figures in the text.
constexpr std::tuple kPresentationControls = {
    ButtonRow{"Command1", u"Ah bon c'est ça le VORK...", kButtonPlace, FontFace::Comic},
    TextBoxRow{"Text1", kTextPlace, u"Présentation du VORK", ScrollBar::Vertical},
};
constexpr std::tuple kFiguresControls = {
    TextBoxRow{"Text1", kTextPlace, u"Les chiffres du VORK"},
    ButtonRow{"Command1", u"On s'en fout !!!", kButtonPlace, FontFace::Comic},
};

} // namespace

TextPage *TextPage::presentation(WindowServices &services) {
    // build() returns the page itself, so the new object goes straight to the caller.
    return (new TextPage(services, kPresentationWindow, presentationText()))->build(kPresentationControls);
}

TextPage *TextPage::figures(WindowServices &services) {
    return (new TextPage(services, kFiguresWindow, kFiguresText.toString()))->build(kFiguresControls);
}

TextPage::TextPage(WindowServices &services, const WindowLayout &layout, QString text)
    : Form(services, layout), m_text(std::move(text)) {}

template <class Table> TextPage *TextPage::build(const Table &table) {
    const auto controls = createControls(table);
    // Found by type, since the two tables list box and button in opposite orders. This compiles
    // only while a table has exactly one of each.
    m_box = std::get<QPlainTextEdit *>(controls);
    // id() makes the one handler serve both pages, closing Form4 or Form5.
    onClick(std::get<QPushButton *>(controls), [this] { services().unloadWindow(id()); });
    return this;
}

void TextPage::load() {
    setText(m_box, m_text);
}

} // namespace vork
