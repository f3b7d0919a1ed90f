#include "mainwindow.h"

#include "quitsequence.h"

#include <array>

namespace vork {

namespace {

constexpr WindowLayout kWindow = {
    "Form1", u"Tout ce que vous avez toujours voulu savoir sur le VORK !", {1185, 1515, 7830, 7005}};

// In tab order. The Quit button sits inside a frame of four caption-less
// strips that overlap its edges by 15 twips; the button lies above them.
// The lowest 90 twips of "pssst..." fall below the window's edge.
// clang-format off
constexpr std::array<ControlRow, 12> kControls = {{
    {"Label1", ControlKind::Label, u"About VORK", {1080, 120, 5895, 1335}, FontFace::ComicTitle},
    {"Command1", ControlKind::Button, u"Les héros du VORK", {240, 1920, 3015, 615}, FontFace::Comic},
    {"Command2", ControlKind::Button, u"Quitter", {6000, 6240, 1695, 615}, FontFace::Comic},
    {"Command3", ControlKind::Button, u"Les textes du VORK", {240, 2760, 3015, 615}, FontFace::Comic},
    {"Command4", ControlKind::Button, u"Le BRAX", {240, 3600, 3015, 615}, FontFace::Comic},
    {"Command5", ControlKind::Button, u"What is the VORK ?", {4560, 1920, 3015, 615}, FontFace::Comic},
    {"Command6", ControlKind::Button, u"Les chiffres dont nous sommes fiers.", {4560, 2760, 3015, 615}, FontFace::Comic},
    {"Label4", ControlKind::Label, u"pssst...", {0, 6840, 495, 255}, FontFace::SmallFonts},
    {"Label5", ControlKind::Label, {}, {6000, 6000, 1695, 255}}, // above the Quit button
    {"Label6", ControlKind::Label, {}, {6000, 6840, 1695, 135}}, // below
    {"Label7", ControlKind::Label, {}, {5760, 6000, 255, 975}},  // left
    {"Label8", ControlKind::Label, {}, {7680, 6000, 135, 975}},  // right
}};
// clang-format on

constexpr QStringView kVersionText =
    u"Version du 08/03/1998 par Zandor pour VORIdododero. Pour tous renseignements ou pour me "
    u"préciser des erreurs, mailer à: zandor@example.org";

} // namespace

MainWindow::MainWindow(WindowServices &services) : Form(services, WindowId::Form1, kWindow, kControls) {
    onClick("Command1", [this] { this->services().showWindow(WindowId::Form2); });
    onClick("Command3", [this] { this->services().showWindow(WindowId::Form3); });
    onClick("Command5", [this] { this->services().showWindow(WindowId::Form4); });
    onClick("Command6", [this] { this->services().showWindow(WindowId::Form5); });
    onClick("Command2", [this] { runQuitSequence(this->services()); });

    const auto joke = [this](QStringView text, QStringView title) {
        return [this, text, title] { this->services().messageBox(text, MessageStyle::Ok, title); };
    };
    onClick("Label1", joke(kVersionText, u"Version:"));
    onClick("Label4", joke(u"Non non rien...", u"Pssst..."));
    onClick("Command4", joke(u"Pas encore disponible. Attendez la prochaine version...", u"Patience..."));
    for (const char *strip : {"Label5", "Label6", "Label7", "Label8"})
        onClick(strip, joke(u"Même pas foutu de presser sur un bouton de cette taille !",
                            u"En plus on est lu par des myopathes."));
}

} // namespace vork
