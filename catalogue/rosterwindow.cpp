#include "rosterwindow.h"

#include "rosterdata.h"

namespace vork {

namespace {

constexpr WindowLayout kWindow = {"Form2", u"Les héros du VORK.", {1875, 2280, 6645, 5925}};

constexpr std::array<ControlRow, 3> kControls = {{
    {"List1", ControlKind::List, {}, {120, 120, 2295, 2790}, FontFace::Default, u"Membres du VORK"},
    {"Command1", ControlKind::Button, u"Quitter", {2640, 120, 3855, 2775}, FontFace::ComicTitle},
    {"Text1", ControlKind::TextBox, {}, {120, 3120, 6375, 2655}, FontFace::Default, u"Biographie"},
}};

} // namespace

RosterWindow::RosterWindow(WindowServices &services) : Form(services, WindowId::Form2, kWindow, kControls) {
    onSelectionChange("List1", [this] { showSelectedBiography(); });
    onClick("Command1", [this] {
        this->services().unloadWindow(WindowId::Form2);
        this->services().showWindow(WindowId::Form1);
    });
}

void RosterWindow::load() {
    for (const RosterEntry &entry : kRoster)
        appendItem("List1", entry.listName);
}

void RosterWindow::showSelectedBiography() {
    const int index = selectedIndex("List1");
    if (index >= 0 && index < kRosterSize)
        setText("Text1", kRoster[index].biography);
}

} // namespace vork
