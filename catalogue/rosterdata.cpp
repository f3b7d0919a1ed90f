#include "rosterdata.h"

namespace vork {

// The club's texts are laid out by hand, a field a line, each text whole.
// clang-format off
// Entries 13 and 14 are characters of the club's stories, not members;
// entry 15 is the newcomer, who has not made up a character yet.
constexpr std::array<RosterEntry, kRosterSize> kRoster = {{
    // 0
    {.listName = u"Krapouchon",
     .biography = u"Cofondateur du VORK en avril 1991, dans le garage de ses parents, Krapouchon en est la mémoire vivante, et ça tombe bien : les autres oublient tout. Il tient le registre du club, où il consigne chaque séance du samedi et chaque dette de croissants, et il sait qui doit deux pains au chocolat à Gromf depuis l'hiver 1992. Les textes du club dorment, pour la plupart, dans une boîte à chaussures qu'il appelle « les Archives » : onze disquettes numérotées au stylo, brouillons et copies de copies compris, rangées par ordre de fâcherie. Seul à écrire durant le grand sommeil, il a nourri sa saga, Les Chroniques de la Hache Molle : quatorze tomes prévus, un tome premier de sept fichiers, et un héros, Godefroy, qui n'est pas sorti de son village, Bourg-Tiède. Tout est prêt : la gourde, les adieux, la tartine, un mouchoir. Tout, sauf lui ! Krapouchon jure que Godefroy part au fichier suivant. Il le jure depuis le premier, la main sur la carte de Vorkanie !"},
    // 1
    {.listName = u"Brol",
     .biography = u"Le samedi d'avril 1991 où Krapouchon proposa de fonder un club d'écrivains, Brol répondit « Mouais », et le VORK était né : c'est dire le poids de ses mots, lui qui en prononce trois par trimestre. Il fallut au club trois ans pour comprendre que ce mot-là est chez lui le plus grand des compliments, et que « Bof » vaut déjà une mention honorable. Ses nouvelles tiendraient sur une boîte d'allumettes, et il en garde encore la moitié en réserve pour plus tard. Brol possède quatre cent douze disquettes, toutes étiquetées, dont quatre cent neuf totalement vides, « au cas où ». Il n'en prête pas une seule ! Il a lu en entier le tome premier de Krapouchon et l'a résumé d'un seul mot : « Long ». Krapouchon, vexé, promet de riposter par un tome deux ; Brol en a déjà préparé le résumé, en deux mots : « Plus long »."},
    // 2
    {.listName = u"Mandragoron",
     .biography = u"Mandragoron se présente comme mage du troisième cercle, diplômé d'une école dont il est le directeur, le concierge et l'unique élève. Il a trouvé le VORK en novembre 1997, sur la page Web de Pixouli, en cherchant un sort pour réparer son vieux grille-pain. Sa légende existe en neuf versions, toutes incompatibles ; dans la plupart, Gurdo, cuisinier troll, le trouva bébé au fond d'un chaudron, juste avant d'y jeter les cailloux. Il lit l'avenir dans son marc de café : il y voit toujours du café. « Ça se confirme ! » Coiffé d'un chapeau pointu en carton, il tente, s'il passe, de changer la limonade en hydromel ; son record : une limonade tiédie, et Bleu, poli, l'a bue. Il signe ses e-mails d'un pentacle en astérisques qui, chez Pixouli, s'affiche en araignée écrasée."},
    // 3
    {.listName = u"Sire Bavouil",
     .biography = u"Sire Bavouil, chevalier autoproclamé de l'Ordre de la Table Pliante (celle du garage), est arrivé au VORK en octobre 1997, par Internet. À sa première réunion, pendant que les autres cherchaient des frites, il s'est élu président à vie, à l'unanimité d'une voix ; le quorum pour le destituer n'est jamais atteint. Quand il vient, il ouvre la séance, debout sur une chaise, d'un « Oyez, oyez ! » qui réveille toute la rue, et la clôt par un second discours, qui commente le premier. Sa prose est taillée comme une armure : lourde, bruyante, impossible à enlever, et elle grince aux jointures. Sauf quand il est vexé, ses phrases écrites ont rarement moins de trois subordonnées, deux épithètes, un titre de noblesse et sa devise. Il a adoubé Gromf d'un coup de règle en plastique et réclame déjà l'éditorial du BRAX, avec son portrait équestre à la une. Faute de destrier, il se rend au garage sur un vélo qu'il nomme Destrier et qu'il attache au portail d'une chaîne de forçat."},
    // 4
    {.listName = u"Elfounett",
     .biography = u"Elfounett, venue en octobre 1997, écrit des romances elfiques où de langoureux princes aux cheveux d'argent soupirent sous la lune pendant des chapitres entiers, ce qui fait ricaner Gromf et pleurer en cachette le reste de la bande. Mais le club la redoute surtout pour son stylo rouge ! Elle est notre correctrice, et elle ne pardonne rien : ni l'accent oublié, ni l'accord raté, ni la virgule en cavale. Les manuscrits ressortent de chez elle plus rouges qu'un dragon pudique. Sire Bavouil a voulu lui interdire de corriger ses mémoires ; elle a corrigé l'interdiction : trois fautes. Son autre talent est plus rare : elle sait finir. Quand une histoire du club piétine depuis des mois, on l'appelle ; elle lit tout, mord son stylo, écrit la fin. Mais voilà : ses coauteurs lui refusent souvent sa chute, et l'histoire reste en plan, les bras ballants. Elle tient la liste des refus : Sire Bavouil en occupe seul la moitié."},
    // 5
    {.listName = u"Pixouli",
     .biography = u"Pixouli est notre as de l'informatique, l'un des cinq fondateurs restants. En septembre 1997, il a réveillé le club en le mettant sur le Web : une page d'accueil avec un GRODAX qui clignote et un compteur de visites qui marque 37, dont 30 de lui. Sbroutz assure avoir vu passer le 38 : BOGUE !!! Le BRAX a déjà le titre, la date et les mots croisés ; manquent les articles. C'est Pixouli qui retape tous les manuscrits de Plonk, en devinant les lettres que la machine a mangées : « Ça, c'est un K. Ou un 8. »"},
    // 6
    {.listName = u"Gromf",
     .biography = u"Gromf, fondateur de 1991, écrit comme il cogne : fort, souvent et sans regarder où. Ses récits barbares sont une longue bataille, précédée d'une courte bataille et suivie d'une bataille au dessert. Son orthographe est un champ de ruines où les accents tombent au hasard, comme les ennemis. Quand on le corrige, il hurle « C'EST DU DIALECTE BARBARE !!! » et tape du poing pour clore le débat. La table plie. Elfounett, non !"},
    // 7
    {.listName = u"Sbroutz",
     .biography = u"Sbroutz, rescapé de 1991, écrit de la science-fiction, donc des limaces : limaces de l'espace, impératrices limaces, flotte de limaces télépathes. Pourquoi des limaces ? « L'univers est vaste et humide. » Il en glisse une dans tout ce qu'il cosigne ; on les traque, mais celle de cyberelf.rtf a fait des petits. Sa Guerre des Limaces en est à l'épisode IV ; le cinquième, promet-il, verra des escargots. Le club sort le sel."},
    // 8
    {.listName = u"Zandor",
     .biography = u"Zandor, venu en novembre 1997, a écrit ce programme. Dans ses récits cyberpunk, des pirates en imperméable noir forcent les réseaux en une nuit avec un modem de 28 800 bauds ; lui-même a mis trois semaines à dompter ce foutu bouton Quitter, qui crie encore ! Il décore ses disquettes au feutre ; ses bogues, il les fait main. Qui est VORIdododero ? Il ne le dira JAMAIS !!!"},
    // 9
    {.listName = u"Plonk",
     .biography = u"Plonk est le membre fantôme du VORK. Nul ne l'a jamais vu : certains doutent qu'il existe, d'autres pensent qu'il est trois. « Invisible, peut-être, dit Tsoin, mais timbré, ça, c'est sûr !!! » Ses enveloppes arrivent adressées « Au VORK, au garage », sans expéditeur : des fantômes tapés à la machine, tachés de café. Pour lui répondre, on met la lettre sur l'établi ; le lundi, elle a disparu."},
    // 10
    {.listName = u"Kroum",
     .biography = u"Kroum, arrivé en 1992 avec une cape noire et un cahier de sonnets, est le poète maudit du VORK. Il écrit à la cave, à la bougie, des alexandrins funèbres où gémissent les cimetières. Il fait tout rimer en « -ure » : sépulture, pourriture, et, faute de mieux, confiture. Il voit le GRODAX partout : dans les nuages, les taches d'encre, une fois dans la moustache de Sire Bavouil. Il rêve de lui lire ses vers ; le GRODAX en fait des cauchemars."},
    // 11
    {.listName = u"Tsoin",
     .biography = u"Tsoin, notre musicien depuis 1992, joue faux au kazoo l'hymne du club, « Il est frais mon VORK ». Ses calembours fusent : une élégie de Kroum ? « Un vers solitaire !!! » Un plat de Tagliatel ? « Un chef qui œuvre !!! » On le hue ; il salue !"},
    // 12
    {.listName = u"Maître Tagliatel",
     .biography = u"Maître Tagliatel, arrivé en décembre 1997, écrit en toque des épopées de cuisine et juge tout à la cuisson, même son gâteau du samedi : « TROP CUIT !!! » Il en reprend !"},
    // 13
    {.listName = u"Gurdo",
     .biography = u"Gurdo est un personnage, pas un membre : un troll cuisinier sorti de la légende de Mandragoron, où il tient une taverne de montagne. Il a quatre dents, un tablier grand comme une voile, une louche en granite et une seule recette, la soupe de cailloux. D'une version à l'autre, il change de montagne, pas de soupe !!!"},
    // 14
    {.listName = u"Capitaine Pétoncle",
     .biography = u"Pirate de l'espace, le capitaine Pétoncle n'est pas membre du VORK : c'est le héros d'un récit que Sbroutz, Sire Bavouil et Krapouchon écrivent à six mains et à trois volontés. Son vaisseau-coquillage, la Coquille Saint-Jacques, se referme en claquant à chaque accélération, équipage compris. Son perroquet tient le journal de bord en jurant."},
    // 15
    {.listName = u"Bleu",
     .biography = u"Bleu vient d'arriver et n'a pas encore inventé son personnage. Mandragoron lui en refile neuf, usagés."},
}};
// clang-format on

} // namespace vork
