/*
 * Puts the questions one after another, each waiting for its answer, then says goodbye and unloads
 * the windows. The texts and the unloading order sit in constant tables, and no state is kept
 * between runs, so a later attempt starts again at the first question.
 */
#include "quitsequence.h"

#include "windowservices.h"

#include <QStringView>

#include <array>

namespace vork {

namespace {

// The views own no text; they point into string literals, which last as long as the program.
struct Step {
    QStringView text;
    QStringView title;
};

constexpr std::array<Step, 5> kQuestions = {{
    {u"Allez, vous allez pas partir déjà, quand même ! Si ?", u"Ca va pas non ?"},
    {u"Je vous laisse encore une chance. Voulez-vous toujours partir ?", u"J'le crois pas !!!"},
    {u"Je suis sûr que vous blaguez. Répétez un peu que vous voulez quitter ce mâââââgnifique "
     u"programme ?!",
     u"Mais c'est qu'il le ferait, hein."},
    {u"Vous devez avoir de la fièvre. Je préconise une saignée de huit litres et un bon sandwitch "
     u"au pain. Ca y est ? Vous l'avez fait ? Alors maintenant, à tête reposée, vous... Euh... "
     u"Vous voulez vraiment partir ?",
     u"Essayons la méthode douce..."},
    {u"MAIS C'EST PAS POSSIBLE DES CONS PAREILS ! ON SE CASSE LE CUL A PONDRE UN PROGRAMME "
     u"ADMIRABLE ET ILS TROUVENT ENCORE LE MOYEN DE PAS ETRE SATISFAITS !!! JE VOUS LAISSE UNE "
     u"DERNIERE CHANCE, APRES JE LACHE LE GRODAX. EST-CE QUE OUI OU NON VOUS ETES DECIDE (DE "
     u"VOTRE PLEIN GRE) A QUITTER ???",
     u"Mais ilékon lui !!!"},
}};

constexpr Step kFarewell = {u"Bon. Ben c'était pas la peine de s'énerver, hein. Et n'oubliez pas "
                            u"que LA FORCE DU VORK EST FORTE !!!",
                            u"Bon. Bon. Bon."};

// The main window goes first, although this runs in its own click handler.
constexpr std::array<WindowId, 5> kUnloadOrder = {WindowId::Form1, WindowId::Form2, WindowId::Form3, WindowId::Form4,
                                                  WindowId::Form5};

} // namespace

void runQuitSequence(WindowServices &services) {
    for (const Step &question : kQuestions) {
        // Any answer but Yes ends the run: a No to the third question means three boxes, no
        // farewell and no window unloaded.
        if (services.messageBox(question.text, MessageStyle::YesNo, question.title) != MessageAnswer::Yes)
            return;
    }
    services.messageBox(kFarewell.text, MessageStyle::Ok, kFarewell.title);
    // This loop uses nothing of the window whose click started it, since that window is the first
    // to be unloaded.
    for (WindowId id : kUnloadOrder)
        services.unloadWindow(id);
}

} // namespace vork
