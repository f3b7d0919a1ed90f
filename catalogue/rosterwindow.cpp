/*
 * Fills a list with the roster's names and shows the biography of the row selected. The
 * constructor creates the controls from one table and connects them; load() then appends one row
 * per entry, in order, so a row's number is also its index in kRoster.
 */
#include "rosterwindow.h"

#include "rosterdata.h"

namespace vork {

namespace {

constexpr WindowLayout kWindow = {WindowId::Form2, u"Les héros du VORK.", {1875, 2280, 6645, 5925}};

enum Control : std::size_t { List1, Command1, Text1 };
constexpr std::tuple kControls = {
    ListRow{"List1", {120, 120, 2295, 2790}, u"Membres du VORK"},
    ButtonRow{"Command1", u"Quitter", {2640, 120, 3855, 2775}, FontFace::ComicTitle},
    TextBoxRow{"Text1", {120, 3120, 6375, 2655}, u"Biographie"},
};
// A row added to the table without its enumerator stops the build here.
static_assert(std::tuple_size_v<decltype(kControls)> == Text1 + 1);

} // namespace

RosterWindow::RosterWindow(WindowServices &services) : Form(services, kWindow) {
    const auto controls = createControls(kControls);
    m_names = std::get<List1>(controls);
    m_biography = std::get<Text1>(controls);
    onSelectionChange(m_names, [this] { showSelectedBiography(); });
    onClick(std::get<Command1>(controls), [this] {
        // this-> is needed: the constructor's parameter hides the method of the same name.
        this->services().unloadWindow(WindowId::Form2);
        this->services().showWindow(WindowId::Form1);
    });
}

void RosterWindow::load() {
    for (const RosterEntry &entry : kRoster)
        appendItem(m_names, entry.listName);
}

void RosterWindow::showSelectedBiography() {
    const int index = selectedIndex(m_names);
    // An index outside 0 to 15 leaves the box as it was.
    if (index >= 0 && index < kRosterSize)
        setText(m_biography, kRoster[index].biography);
}

} // namespace vork
