#include "storywindow.h"

#include "storydata.h"

#include <QString>

namespace vork {

namespace {

constexpr WindowLayout kWindow = {"Form3", u"Les textes du VORK.", {1140, 1515, 7875, 6945}};

// In tab order; each box is named after the caption that stands beside it.
constexpr std::array<ControlRow, 15> kControls = {{
    {"List1", ControlKind::List, {}, {120, 120, 3375, 2400}, FontFace::Default, u"Textes du VORK"},
    {"Label1", ControlKind::Label, u"Auteurs:", {3720, 120, 735, 255}, FontFace::Comic},
    {"Text1", ControlKind::TextBox, {}, {4800, 120, 2175, 855}, FontFace::Default, u"Auteurs"},
    {"Label2", ControlKind::Label, u"Catégorie:", {3720, 1200, 855, 255}, FontFace::Comic},
    {"Text2", ControlKind::TextLine, {}, {4800, 1200, 2175, 285}, FontFace::Default, u"Catégorie"},
    {"Label3", ControlKind::Label, u"Fichiers:", {3720, 1680, 735, 255}, FontFace::Comic},
    {"Text3", ControlKind::TextLine, {}, {4800, 1680, 495, 285}, FontFace::Default, u"Fichiers"},
    {"Label4", ControlKind::Label, u"Etat:", {3720, 2160, 495, 255}, FontFace::Comic},
    {"Text4", ControlKind::TextLine, {}, {4800, 2160, 1695, 285}, FontFace::Default, u"Etat"},
    {"Label5", ControlKind::Label, u"Commentaires:", {120, 2880, 1215, 255}, FontFace::Comic},
    {"Text5", ControlKind::TextBox, {}, {120, 3240, 7695, 3615}, FontFace::Default, u"Commentaires"},
    {"Command1", ControlKind::Button, u"Pouche toukit", {6600, 1680, 1215, 1335}, FontFace::Comic},
    {"Label6", ControlKind::Label, u"Taille:", {3720, 2760, 615, 255}, FontFace::Comic},
    {"Text6", ControlKind::TextLine, {}, {4800, 2760, 1215, 285}, FontFace::Default, u"Taille en ko"},
    {"Label7", ControlKind::Label, u"ko", {6120, 2760, 255, 255}, FontFace::Comic},
}};

} // namespace

StoryWindow::StoryWindow(WindowServices &services) : Form(services, WindowId::Form3, kWindow, kControls) {
    onSelectionChange("List1", [this] { showSelectedStory(); });
    onClick("Command1", [this] { this->services().unloadWindow(WindowId::Form3); });
}

void StoryWindow::load() {
    for (const StoryEntry &story : kStories)
        appendItem("List1", story.title);
}

void StoryWindow::showSelectedStory() {
    const int index = selectedIndex("List1");
    if (index < 0 || index >= kStoryCount)
        return;
    const StoryEntry &story = kStories[index];
    setText("Text1", story.authors);
    setText("Text2", story.category);
    setText("Text3", story.files);
    setText("Text4", story.state);
    setText("Text5", story.comments.toString().append(story.commentsContinued));
    setText("Text6", story.size);
}

} // namespace vork
