/*
 * Builds the home window from a constant table of controls and connects its buttons and labels to
 * their handlers. The constructor hands the layout to Form, gets the widgets back as a tuple in
 * table order, and picks them out by the enum's indices. The handlers reach the rest of the
 * program through the window services: they show a window, put up a message box or run the quit
 * sequence.
 */
#include "mainwindow.h"

#include "quitsequence.h"

#include <tuple>

namespace vork {

namespace {

constexpr WindowLayout kWindow = {
    WindowId::Form1, u"Tout ce que vous avez toujours voulu savoir sur le VORK !", {1185, 1515, 7830, 7005}};

// In tab order. The Quit button sits inside a frame of four caption-less
// strips that overlap its edges by 15 twips; the button lies above them.
// The lowest 90 twips of "pssst..." fall below the window's edge.
enum Control : std::size_t {
    // Each value is the index of its row in kControls: Label1 is 0 and Label8 is 11, so the
    // assertion below wants 12 rows. It checks the count alone; two buttons swapped in one place
    // and not in the other still compile, and trade handlers.
    Label1,
    Command1,
    Command2,
    Command3,
    Command4,
    Command5,
    Command6,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8
};
// clang-format off
constexpr std::tuple kControls = {
    LabelRow{"Label1", u"About VORK", {1080, 120, 5895, 1335}, FontFace::ComicTitle},
    ButtonRow{"Command1", u"Les héros du VORK", {240, 1920, 3015, 615}, FontFace::Comic},
    ButtonRow{"Command2", u"Quitter", {6000, 6240, 1695, 615}, FontFace::Comic},
    ButtonRow{"Command3", u"Les textes du VORK", {240, 2760, 3015, 615}, FontFace::Comic},
    ButtonRow{"Command4", u"Le BRAX", {240, 3600, 3015, 615}, FontFace::Comic},
    ButtonRow{"Command5", u"What is the VORK ?", {4560, 1920, 3015, 615}, FontFace::Comic},
    ButtonRow{"Command6", u"Les chiffres dont nous sommes fiers.", {4560, 2760, 3015, 615}, FontFace::Comic},
    LabelRow{"Label4", u"pssst...", {0, 6840, 495, 255}, FontFace::SmallFonts},
    LabelRow{"Label5", {}, {6000, 6000, 1695, 255}}, // above the Quit button
    LabelRow{"Label6", {}, {6000, 6840, 1695, 135}}, // below
    LabelRow{"Label7", {}, {5760, 6000, 255, 975}},  // left
    LabelRow{"Label8", {}, {7680, 6000, 135, 975}},  // right
};
// clang-format on
static_assert(std::tuple_size_v<decltype(kControls)> == Label8 + 1);

constexpr QStringView kVersionText =
    u"Version du 08/03/1998 par Zandor pour VORIdododero. Pour tous renseignements ou pour me "
    u"préciser des erreurs, mailer à: zandor@example.org";

} // namespace

MainWindow::MainWindow(WindowServices &services) : Form(services, kWindow) {
    const auto controls = createControls(kControls);
    // The id is captured by value, since the handler runs after the constructor has returned.
    const auto show = [this](WindowId id) { return [this, id] { this->services().showWindow(id); }; };
    onClick(std::get<Command1>(controls), show(WindowId::Form2));
    onClick(std::get<Command3>(controls), show(WindowId::Form3));
    onClick(std::get<Command5>(controls), show(WindowId::Form4));
    onClick(std::get<Command6>(controls), show(WindowId::Form5));
    onClick(std::get<Command2>(controls), [this] { runQuitSequence(this->services()); });

    // The handler copies the views, not their characters, so the text must outlive the window, as
    // these literals do.
    const auto joke = [this](QStringView text, QStringView title) {
        return [this, text, title] { this->services().messageBox(text, MessageStyle::Ok, title); };
    };
    onClick(std::get<Label1>(controls), joke(kVersionText, u"Version:"));
    onClick(std::get<Label4>(controls), joke(u"Non non rien...", u"Pssst..."));
    onClick(std::get<Command4>(controls),
            joke(u"Pas encore disponible. Attendez la prochaine version...", u"Patience..."));
    const auto missed =
        joke(u"Même pas foutu de presser sur un bouton de cette taille !", u"En plus on est lu par des myopathes.");
    // A click on the 15-twip overlap goes to the button, which createControls() has raised above
    // the strips.
    for (ClickableLabel *strip : {std::get<Label5>(controls), std::get<Label6>(controls), std::get<Label7>(controls),
                                  std::get<Label8>(controls)})
        onClick(strip, missed);
}

} // namespace vork
