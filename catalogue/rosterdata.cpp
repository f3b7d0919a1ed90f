#include "rosterdata.h"

namespace vork {

// Entries 13 and 14 are characters of the club's stories, not members;
// entry 15 is the newcomer, who has not made up a character yet.
constexpr std::array<RosterEntry, kRosterSize> kRoster = {{
    // 0
    {.listName = u"Krapouchon",
     .biography = u"Cofondateur du VORK en 1991, Krapouchon en est aussi la mémoire vivante, ce qui tombe bien, car nul autre ne se souvient de rien. Il écrit depuis sept ans une seule et même saga d'heroic fantasy, Les Chroniques de la Hache Molle, dont le tome premier compte déjà quatorze volumes et dont le héros n'a toujours pas quitté son village natal. Ses manuscrits tiennent sur onze diskettes, numérotées à la main et rangées dans une boîte à chaussures qu'il nomme « les Archives ». Il se dresse en réunion pour réciter l'arbre généalogique de ses rois nains, et les plus anciens membres ont appris à dormir les yeux ouverts. Il tient le registre des séances, des fâcheries et des dettes de croissants, et il sait à quelle date Frelot a quitté le club pour les assurances, et ce qu'il avait mangé ce jour-là. Il n'envoie jamais plus de trois pages par e-mail, par pitié pour le modem de Pixouli. Devise : « Le chapitre suivant sera plus court. » Il ne l'a jamais été."},
    // 1
    {.listName = u"Brol",
     .biography = u"Cofondateur du VORK avec Krapouchon, Brol est son exact contraire : là où l'un écrit quatorze volumes, l'autre écrit quatorze mots, et trouve que c'est déjà bavard. Son chef-d'œuvre, Fin.txt, tient en un mot et pèse moins lourd que son nom de fichier. En réunion, il dit « Bof », « Mouais » ou rien, et l'on a mis trois ans à saisir que « Mouais » était un compliment. Il collectionne en revanche les diskettes avec un zèle de dragon : il en garde plus de quatre cents, toutes étiquetées, dont la plupart restent vides, parce qu'on ne sait jamais. Prêter une diskette à Brol, c'est lui en faire cadeau ; lui en demander une, c'est ouvrir une négociation de six semaines. Il a relu le manuscrit entier de Krapouchon et l'a résumé par « Long ». Sa biographie devait faire une ligne ; il a trouvé celle-ci trop longue."},
    // 2
    {.listName = u"Mandragoron",
     .biography = u"Mandragoron se présente comme mage de troisième cercle, diplômé par correspondance d'une académie dont il est le seul élève et le directeur. Selon sa propre légende, écrite par lui-même en neuf versions contradictoires, il fut trouvé bébé dans un chaudron par Gurdo, cuisinier troll, qui l'éleva à la soupe de cailloux et aux berceuses grognées. Il en a gardé un estomac de fer et une aversion pour les marmites. Ses textes parodient les écoles de magie : examens de lévitation ratés, professeurs de potions changés en crapauds, dortoirs hantés par un fantôme comptable. Il porte en réunion un chapeau pointu en carton et tente chaque mois de changer la limonade en hydromel. Son record actuel : une limonade tiède. Il signe ses e-mails d'un pentacle dessiné en astérisques."},
    // 3
    {.listName = u"Sire Bavouil",
     .biography = u"Sire Bavouil, chevalier autoproclamé de l'Ordre de la Table Pliante, s'est élu président à vie du VORK lors d'une séance où il était seul à voter, les autres étant partis chercher des frites. Il n'a jamais été destitué, faute de quorum. Son style est à la prose ce que l'armure est au pyjama : lourd, sonore et peu pratique pour dormir. Aucune de ses phrases ne compte moins de trois subordonnées, deux épithètes homériques et un « Oyez ». Il entame chaque réunion par un discours du trône, lu debout sur une chaise, et la termine par un second discours pour commenter le premier. Son grand œuvre, La Geste de Bavouil le Magnifique, raconte les exploits de Bavouil le Magnifique, écrits par Bavouil le Magnifique, à la gloire de qui vous savez. Il a adoubé Gromf d'une règle en plastique et tente d'anoblir la photocopieuse. Quand le BRAX sortira enfin, il en exige l'éditorial, la couverture et un portrait équestre. Il n'a pas de cheval, mais un vélo, qu'il appelle Destrier."},
    // 4
    {.listName = u"Elfounett",
     .biography = u"Elfounett écrit des romances elfiques où de longs princes aux cheveux d'argent soupirent sous la lune des chapitres entiers, ce qui fait ricaner Gromf et pleurer en cachette la moitié du club. Elle détient un record incontesté : elle est la seule, au VORK, à finir ses histoires. Toutes. Avec le mot Fin, une relecture et des marges nettes. Les autres la contemplent comme une licorne. Elle est aussi la correctrice du club, et c'est là qu'elle devient redoutable : armée d'un stylo rouge qui a fait plus de victimes que les batailles de Gromf, elle traque l'accent oublié, l'accord manqué et la virgule fugitive. Les manuscrits ressortent de chez elle plus rouges qu'ils n'y sont entrés. Sire Bavouil a voulu lui interdire de corriger ses discours ; elle a corrigé l'interdiction. On dit qu'elle a rendu à Krapouchon son tome premier avec la seule mention « Coupez ». Elle relira cette biographie, et nous en tremblons déjà."},
    // 5
    {.listName = u"Pixouli",
     .biography = u"Pixouli est le sorcier numérique du VORK, le seul à savoir ce que veut dire modem sans ouvrir de grimoire. C'est lui qui a mis le club sur le Web, avec une page d'accueil ornée d'un GRODAX clignotant et d'un compteur de visites affichant fièrement 37, dont 30 par lui. Il rédige le BRAX, notre bulletin, qui n'est pas encore en ligne mais le sera, jure-t-il, dès que sa mère lui rendra la ligne de téléphone. Il lit ses e-mails avant de se brosser les dents et répond à ceux de Plonk, qui n'en envoie jamais."},
    // 6
    {.listName = u"Gromf",
     .biography = u"Gromf écrit comme il cogne : fort, souvent et sans regarder où. Ses récits barbares se résument à une longue bataille, précédée d'une courte bataille et suivie d'une bataille de dessert. Son orthographe est un champ de ruines où les accents gisent au hasard et où le mot hache compte quatre variantes. Elfounett a usé trois stylos rouges sur un seul texte. Il prétend que c'est du dialecte barbare. Nul n'ose le contredire."},
    // 7
    {.listName = u"Sbroutz",
     .biography = u"Sbroutz écrit de la science-fiction, ce qui chez lui veut dire des limaces. Des limaces de l'espace, des limaces mutantes, des limaces impératrices galactiques et un croiseur interstellaire piloté par une colonie de limaces télépathes. Quand on lui demande pourquoi, il répond que l'univers est vaste et humide. Il laisse des traînées de bave dans le BRAX. Son prochain roman s'intitule Limaces II, le retour de la coquille."},
    // 8
    {.listName = u"Zandor",
     .biography = u"Zandor est le programmeur de ce logiciel, ce qui explique tout, y compris les bogues. Ses récits cyberpunk, où des pirates en imperméable noir s'introduisent dans des réseaux mondiaux avec un modem de 28 800 bauds, circulent sur diskettes dans des pochettes qu'il dessine à la main, au feutre. Il a dédié ce programme à VORIdododero et refuse mordicus d'expliquer pourquoi."},
    // 9
    {.listName = u"Plonk",
     .biography = u"Plonk est le membre fantôme du VORK. Personne ne l'a jamais vu en réunion, certains doutent qu'il existe, d'autres pensent qu'il est trois. Il envoie ses textes par la poste, dans des enveloppes kraft sans adresse d'expéditeur, tapés à la machine et tachés de café. Il ignore l'e-mail et le téléphone. Krapouchon tient néanmoins le registre de ses cotisations, toujours payées en timbres-poste."},
    // 10
    {.listName = u"Kroum",
     .biography = u"Kroum est le poète maudit du VORK, sombre comme une cave sans ampoule. Il compose des sonnets d'épouvante en alexandrins funèbres où les cimetières gémissent, où les corbeaux font la tête et où rôde toujours, à la dernière strophe, le GRODAX. Il en est obsédé : il l'aperçoit dans les nuages, dans l'écume du café, au fond des tiroirs. Il rêve de le rencontrer pour lui lire ses vers. Le GRODAX, dit-on, préfère encore dormir ; on le comprend."},
    // 11
    {.listName = u"Tsoin",
     .biography = u"Tsoin est le musicien du VORK et son fournisseur attitré de calembours. Il écrit des chansons à boire, des complaintes de taverne et l'hymne du club, « Il est frais mon VORK », qu'il chante faux mais avec ferveur, au kazoo, à chaque réunion."},
    // 12
    {.listName = u"Maître Tagliatel",
     .biography = u"Maître Tagliatel écrit de la fantasy culinaire où les dragons se cuisent à l'étouffée et les héros mènent des duels de soufflés. Il ne juge les textes qu'à leur cuisson."},
    // 13
    {.listName = u"Gurdo",
     .biography = u"Gurdo n'est pas membre du VORK, et pour cause : c'est un troll. Personnage du récit des origines de Mandragoron, ce cuisinier d'une taverne des montagnes trouva le futur mage dans un chaudron et l'éleva comme son fils, à la soupe de cailloux. Il a quatre dents, un tablier immense et un cœur grand comme une marmite."},
    // 14
    {.listName = u"Capitaine Pétoncle",
     .biography = u"Le Capitaine Pétoncle n'est pas membre du VORK mais le héros de sa vaste saga collective de pirates de l'espace, écrite à vingt mains sans plan. Il commande la Coquille Saint-Jacques, un vaisseau-coquille qui claque quand il accélère. Chaque auteur lui a collé une jambe de bois ; il en a onze. Son cri de guerre fait trembler la Voie lactée."},
    // 15
    {.listName = u"Bleu",
     .biography = u"Bleu vient tout juste de débarquer au VORK. Il n'a pas encore eu le temps de se trouver un personnage."},
}};

} // namespace vork
