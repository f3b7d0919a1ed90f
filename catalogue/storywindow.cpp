/*
 * Shows a catalogue of stories as a list of titles and a card of boxes for the one selected. The
 * constructor creates the controls from a table and keeps pointers to those it fills later; load()
 * appends the titles in catalogue order. After that, a selection change copies one entry into the
 * card, the row's number serving as the index into kStories.
 */
#include "storywindow.h"

#include "storydata.h"

namespace vork {

namespace {

constexpr WindowLayout kWindow = {WindowId::Form3, u"Les textes du VORK.", {1140, 1515, 7875, 6945}};

// In tab order; each box is named after the caption that stands beside it.
enum Control : std::size_t {
    // These are positions in kControls, used with std::get, so the order here must be that of the
    // rows below.
    List1,
    Label1,
    Text1,
    Label2,
    Text2,
    Label3,
    Text3,
    Label4,
    Text4,
    Label5,
    Text5,
    Command1,
    Label6,
    Text6,
    Label7
};
// clang-format off
constexpr std::tuple kControls = {
    ListRow{"List1", {120, 120, 3375, 2400}, u"Textes du VORK"},
    LabelRow{"Label1", u"Auteurs:", {3720, 120, 735, 255}, FontFace::Comic},
    TextBoxRow{"Text1", {4800, 120, 2175, 855}, u"Auteurs"},
    LabelRow{"Label2", u"Catégorie:", {3720, 1200, 855, 255}, FontFace::Comic},
    TextLineRow{"Text2", {4800, 1200, 2175, 285}, u"Catégorie"},
    LabelRow{"Label3", u"Fichiers:", {3720, 1680, 735, 255}, FontFace::Comic},
    TextLineRow{"Text3", {4800, 1680, 495, 285}, u"Fichiers"},
    LabelRow{"Label4", u"Etat:", {3720, 2160, 495, 255}, FontFace::Comic},
    TextLineRow{"Text4", {4800, 2160, 1695, 285}, u"Etat"},
    LabelRow{"Label5", u"Commentaires:", {120, 2880, 1215, 255}, FontFace::Comic},
    TextBoxRow{"Text5", {120, 3240, 7695, 3615}, u"Commentaires"},
    ButtonRow{"Command1", u"Pouche toukit", {6600, 1680, 1215, 1335}, FontFace::Comic},
    LabelRow{"Label6", u"Taille:", {3720, 2760, 615, 255}, FontFace::Comic},
    TextLineRow{"Text6", {4800, 2760, 1215, 285}, u"Taille en ko"},
    LabelRow{"Label7", u"ko", {6120, 2760, 255, 255}, FontFace::Comic},
};
// clang-format on
static_assert(std::tuple_size_v<decltype(kControls)> == Label7 + 1);

} // namespace

StoryWindow::StoryWindow(WindowServices &services) : Form(services, kWindow) {
    const auto controls = createControls(kControls);
    m_titles = std::get<List1>(controls);
    m_authors = std::get<Text1>(controls);
    m_category = std::get<Text2>(controls);
    m_files = std::get<Text3>(controls);
    m_state = std::get<Text4>(controls);
    m_comments = std::get<Text5>(controls);
    // The size is in Text6, after the comments in Text5, so the box numbers do not follow the
    // order of the fields in StoryEntry.
    m_size = std::get<Text6>(controls);
    onSelectionChange(m_titles, [this] { showSelectedStory(); });
    onClick(std::get<Command1>(controls), [this] { this->services().unloadWindow(WindowId::Form3); });
}

void StoryWindow::load() {
    for (const StoryEntry &story : kStories)
        appendItem(m_titles, story.title);
}

void StoryWindow::showSelectedStory() {
    const int index = selectedIndex(m_titles);
    // With an index such as -1 or 33 the card keeps what it last showed.
    if (index < 0 || index >= kStoryCount)
        return;
    const StoryEntry &story = kStories[index];
    setText(m_authors, story.authors);
    setText(m_category, story.category);
    setText(m_files, story.files);
    setText(m_state, story.state);
    // story.comments alone would cut short a critique kept in two pieces.
    setText(m_comments, story.fullComments());
    setText(m_size, story.size);
}

} // namespace vork
