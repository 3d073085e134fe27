// "Favoris.dat" and the favourites menu.
#include "fenetre_liste.h"
#include "playlist/favoris.h"
#include "platform/shown_text.h"
#include "playlist/playlist_file.h"
#include "support/bytes.h"

#include <QAction>
#include <QMenu>

using namespace tulvane;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using playlist::Favori;
using playlist::FavoriLu;

namespace {

// texte is the file content. favoris lists the favourites expected as (entry number, name, path),
// and paires is the number of line pairs read.
struct CasLecture {
    const char* texte;
    std::vector<std::tuple<int, std::string, std::string>> favoris;
    int paires;
};

TEST(LectureFavoris, PairsOfLinesWithTheirNumbers)
{
    const std::vector<CasLecture> cas = {
        {"", {}, 0},
        {"Rock\r\n/m/rock.tvl4\r\n", {{1, "Rock", "/m/rock.tvl4"}}, 1},
        {"\r\n/m/vide.tvl4\r\nJazz\r\n/m/jazz.tvl4\r\n", {{2, "Jazz", "/m/jazz.tvl4"}}, 2},
        {"A\n/a\nB\r/b\r", {{1, "A", "/a"}, {2, "B", "/b"}}, 2},
        {" blanc \r\n chemin \r\n", {{1, " blanc ", " chemin "}}, 1},
        {"A\r\n/a\r\nSeul", {{1, "A", "/a"}, {2, "Seul", ""}}, 2},
        {"\r\n\r\n", {}, 1},
    };
    for (const CasLecture& c : cas) {
        const playlist::LectureFavoris lecture = playlist::lireFavoris(c.texte);
        std::vector<std::tuple<int, std::string, std::string>> lus;
        for (const FavoriLu& f : lecture.favoris)
            lus.emplace_back(f.entree, f.favori.nom, f.favori.chemin);
        EXPECT_EQ(lus, c.favoris) << c.texte;
        EXPECT_EQ(lecture.paires, c.paires) << c.texte;
    }
}

TEST(EcritureFavoris, TwoLinesEachAnEmptyNameKeptAndNoLineBreakInside)
{
    // A line break inside a name or path is written as a space, an empty name is written as an
    // empty line, and no favourites give empty text.
    const std::vector<Favori> favoris = {{"Rock", "/m/rock.tvl4"}, {"", "/m/vide.tvl4"}, {"a\nb", "/m/c\r.tvl4"}};
    EXPECT_EQ(playlist::ecrireFavoris(favoris), "Rock\r\n/m/rock.tvl4\r\n\r\n/m/vide.tvl4\r\na b\r\n/m/c .tvl4\r\n");
    EXPECT_EQ(playlist::ecrireFavoris({}), "");
}

class Favoris : public test::FenetreListe {
protected:
    // The favourites menu is the submenu of the "Playlist" action.
    QMenu& menuFavoris() { return *liste.menu("Playlist")->menu(); }

    // The captions after the separator, with the data of each entry.
    std::vector<std::pair<QString, QString>> entrees()
    {
        // Actions 0 to 2 are the manager, the separator and "(aucun Favoris)", so favourites start
        // at index 3.
        std::vector<std::pair<QString, QString>> e;
        const QList<QAction*> actions = menuFavoris().actions();
        for (qsizetype i = 3; i < actions.size(); ++i)
            e.emplace_back(actions[i]->text(), actions[i]->data().toString());
        return e;
    }

    // Entry 0 is the disabled "(aucun Favoris)" placeholder, shown only when there are no
    // favourites.
    QAction& aucun() { return *liste.menu("liste_favoris0"); }

    // Writes Favoris.dat and then reloads the menu from it.
    void charger(const std::string& texte)
    {
        test::writeFile(t.dossier() / "Favoris.dat", test::bytesOf(texte));
        liste.fnChargerFavoris();
    }

    // Writes a play-list file with one row per path and returns its full path.
    QString liste4(const QString& nom, const std::vector<std::string>& chemins)
    {
        std::vector<playlist::TextesLigne> lignes;
        for (const std::string& c : chemins)
            lignes.push_back({"n", "", "", "", "", "128 kbps", c, "", ""});
        std::vector<const playlist::TextesLigne*> pointeurs;
        for (const auto& l : lignes)
            pointeurs.push_back(&l);
        const auto chemin = t.dossier() / nom.toStdString();
        test::writeFile(chemin, test::bytesOf(playlist::ecrireFichierPlayList(pointeurs)));
        return QString::fromStdString(chemin.string());
    }
};

TEST_F(Favoris, WithoutTheFileOnlyTheManagerAndNoFavouriteShow)
{
    const QList<QAction*> actions = menuFavoris().actions();
    ASSERT_EQ(actions.size(), 3);
    // The caption keeps its trailing spaces.
    EXPECT_EQ(actions[0]->text(), "Gestion de la liste des favoris          ");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2], &aucun());
    EXPECT_EQ(aucun().text(), "(aucun Favoris)");
    EXPECT_TRUE(aucun().isVisible());
    EXPECT_FALSE(aucun().isEnabled());
    charger("");
    EXPECT_TRUE(entrees().empty());
    EXPECT_TRUE(aucun().isVisible());
}

TEST_F(Favoris, TheFileInTheProgramFolderIsReadWhenTheWindowLoads)
{
    // A second context, so that Favoris.dat exists before its list window is built and is read
    // when that window loads.
    test::ContexteDeTest autre;
    test::writeFile(autre.dossier() / "Favoris.dat", test::bytesOf("R&ock\r\n/m/rock.tvl4\r\n\r\n/x\r\nJazz\r\n/j\r\n"));
    playlist::FListe& fenetre = autre.ctx().fListe();
    EXPECT_FALSE(fenetre.menu("liste_favoris0")->isVisible());
    // An ampersand in the name is kept as it is in the caption.
    EXPECT_EQ(fenetre.menu("liste_favoris1")->text(), "R&ock");  // the ampersand marks the access key
    EXPECT_EQ(fenetre.menu("liste_favoris1")->data().toString(), "/m/rock.tvl4");
    // Pair 2 has no name, so no action is made for entry 2, and Jazz keeps entry number 3.
    EXPECT_EQ(fenetre.menu("liste_favoris2"), nullptr);
    EXPECT_EQ(fenetre.menu("liste_favoris3")->text(), "Jazz");
    EXPECT_TRUE(fenetre.menu("liste_favoris3")->isEnabled());
}

TEST_F(Favoris, MoreThanFiftyFavouritesAreAllThere)
{
    std::string texte;
    for (int i = 1; i <= 60; ++i)
        texte += "F" + std::to_string(i) + "\r\n/m/" + std::to_string(i) + ".tvl4\r\n";
    charger(texte);
    // Loading twice still gives 60 entries: the old ones are replaced, not added to.
    charger(texte);  // loading again replaces the entries
    ASSERT_EQ(entrees().size(), 60u);
    EXPECT_EQ(entrees()[59], std::make_pair(QString("F60"), QString("/m/60.tvl4")));
    EXPECT_EQ(liste.menu("liste_favoris60")->text(), "F60");
}

// A menu costs the square of its length to build: a long list goes by blocks of 1,000 into
// submenus, each filled when it first opens; entry k is still favourite k.
TEST_F(Favoris, ALongListGoesIntoSubmenusOfAThousandFilledWhenTheyOpen)
{
    std::string texte;
    // Pair 1500 has no name, which leaves 2499 favourites.
    for (int i = 1; i <= 2500; ++i)
        texte += (i == 1500 ? std::string() : "F" + std::to_string(i)) + "\r\n/m/" + std::to_string(i) + ".tvl4\r\n";
    charger(texte);
    std::vector<QString> blocs;
    for (const auto& [legende, chemin] : entrees())
        blocs.push_back(legende);
    // Each submenu holds 1000 favourites and its caption gives pair numbers. The second block runs
    // to 2001 because pair 1500 is missing; the third holds the last 499.
    ASSERT_EQ(blocs, (std::vector<QString>{"Favoris 1 à 1000", "Favoris 1001 à 2001", "Favoris 2002 à 2500"}))
        << "pair 1500 has no name";
    EXPECT_EQ(liste.menu("liste_favoris1200"), nullptr) << "made when its submenu opens";
    EXPECT_FALSE(aucun().isVisible());

    // Action 3 is the first block, so action 4 is the second.
    QMenu& deuxieme = *menuFavoris().actions()[4]->menu();
    deuxieme.popup(QPoint(0, 0));
    const QList<QAction*> actions = deuxieme.actions();
    ASSERT_EQ(actions.size(), 1000);
    EXPECT_EQ(actions.front()->text(), "F1001");
    EXPECT_EQ(actions.back()->text(), "F2001");
    // F1001 is at 0, so F1200 is at 199.
    EXPECT_EQ(liste.menu("liste_favoris1200"), actions[199]);
    EXPECT_EQ(actions[199]->data().toString(), "/m/1200.tvl4");
    deuxieme.hide();
    deuxieme.popup(QPoint(0, 0));
    EXPECT_EQ(deuxieme.actions().size(), 1000) << "filled once";
    deuxieme.hide();

    // Answering No opens nothing. Entry 2400 sits in a submenu that was never opened, yet clicking
    // it by number still finds its name for the question.
    t.dialogues().answer(MessageAnswer::No);
    liste.menu("liste_favoris1200")->trigger();
    t.dialogues().answer(MessageAnswer::No);
    liste.liste_favoris_Click(2400);  // an entry whose submenu never opened
    EXPECT_EQ(t.dialogues().questions(),
              std::vector({message("Souhaitez-vous ouvrir la liste : F1200 ?", "Attention", MessageIcon::Question,
                                   MessageButtons::YesNo),
                           message("Souhaitez-vous ouvrir la liste : F2400 ?", "Attention", MessageIcon::Question,
                                   MessageButtons::YesNo)}));

    // Saved back short, the menu is flat again and the long list's entries are gone.
    ASSERT_TRUE(liste.fnEnregistrerFavoris(std::vector<Favori>{{"Seul", "/m/seul.tvl4"}}).ok());
    EXPECT_EQ(entrees(), (std::vector<std::pair<QString, QString>>{{"Seul", "/m/seul.tvl4"}}));
    EXPECT_EQ(liste.menu("liste_favoris1200"), nullptr);
}

// Qt lays out a caption whole each time the menu opens: a huge name shows bounded like a cell,
// in the menu and in the questions; the path stays whole.
TEST_F(Favoris, AHugeNameShowsBoundedAndItsPathStaysWhole)
{
    // The name and the path are both longer than kShownTextLength; only the name is cut short.
    const std::string nom = "Enorme" + std::string(platform::kShownTextLength, 'x');
    const std::string chemin = "/m/" + std::string(platform::kShownTextLength, 'y') + ".tvl4";
    charger(nom + "\r\n" + chemin + "\r\n");
    const QString legende = QString::fromStdString(nom).left(platform::kShownTextLength);
    QAction& entree = *liste.menu("liste_favoris1");
    EXPECT_EQ(entree.text(), legende);
    EXPECT_EQ(entree.data().toString(), QString::fromStdString(chemin));

    // Yes to opening, then OK to the error, because the path does not exist.
    t.dialogues().answer(MessageAnswer::Yes);
    t.dialogues().answer(MessageAnswer::Ok);
    entree.trigger();
    ASSERT_EQ(t.dialogues().questions().size(), 2u);
    EXPECT_EQ(t.dialogues().questions()[0].text, "Souhaitez-vous ouvrir la liste : " + legende + " ?");
    EXPECT_EQ(t.dialogues().questions()[1].text, "La liste '" + legende + "' que vous tentez d'ouvrir n'existe pas !");
}

TEST_F(Favoris, SavingWritesTheFileWholeAndRebuildsTheMenuFromIt)
{
    charger("Ancien\r\n/a\r\n");
    std::vector<Favori> favoris;
    for (int i = 1; i <= 55; ++i)
        favoris.push_back({"F" + std::to_string(i), "/m/" + std::to_string(i) + ".tvl4"});
    // When the file is loaded, a pair with an empty name is dropped. After a save, the menu still
    // gives the empty-named favourite an entry with an empty caption.
    favoris[1].nom = "";
    ASSERT_TRUE(liste.fnEnregistrerFavoris(favoris).ok());
    const test::Bytes ecrit = test::readFile(t.dossier() / "Favoris.dat");
    EXPECT_EQ(std::string(ecrit.begin(), ecrit.end()), playlist::ecrireFavoris(favoris));
    ASSERT_EQ(entrees().size(), 55u);
    EXPECT_EQ(entrees()[1].first, "") << "the manager's rows keep their entries";
    EXPECT_FALSE(aucun().isVisible());

    // Saving an empty list empties the menu and brings back the placeholder.
    ASSERT_TRUE(liste.fnEnregistrerFavoris({}).ok());
    EXPECT_TRUE(entrees().empty());
    EXPECT_TRUE(aucun().isVisible());
}

TEST_F(Favoris, AFailedSaveLeavesTheOldFileAndTheMenuAndSaysWhy)
{
    charger("Ancien\r\n/a\r\n");
    // A folder in place of the file makes the write fail.
    std::filesystem::remove(t.dossier() / "Favoris.dat");
    std::filesystem::create_directory(t.dossier() / "Favoris.dat");
    const platform::TextWrite resultat = liste.fnEnregistrerFavoris(std::vector<Favori>{{"Nouveau", "/n"}});
    EXPECT_FALSE(resultat.ok());
    EXPECT_TRUE(resultat.error.contains("Favoris.dat")) << resultat.error.toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(t.dossier() / "Favoris.dat"));
    // The failed save leaves the menu as the earlier load built it.
    EXPECT_EQ(entrees(), (std::vector<std::pair<QString, QString>>{{"Ancien", "/a"}}));
    EXPECT_FALSE(aucun().isVisible());
}

TEST_F(Favoris, OpeningAFavouriteAsksFirst)
{
    // A play list holding two paths, which opening the favourite should load.
    const QString chemin = liste4("rock.tvl4", {"/m/1.mp3", "/m/2.mp3"});
    charger("Mon rock\r\n" + chemin.toStdString() + "\r\n");
    const auto question = message("Souhaitez-vous ouvrir la liste : Mon rock ?", "Attention", MessageIcon::Question,
                                  MessageButtons::YesNo);
    // No leaves the list empty and its name unset.
    t.dialogues().answer(MessageAnswer::No);
    liste.menu("liste_favoris1")->trigger();
    EXPECT_EQ(vue.count(), 0);
    EXPECT_EQ(t.ctx().vNomListe, "");
    t.dialogues().answer(MessageAnswer::Yes);
    liste.menu("liste_favoris1")->trigger();
    EXPECT_EQ(t.dialogues().questions(), std::vector({question, question}));
    EXPECT_EQ(chemins(), QStringList({"/m/1.mp3", "/m/2.mp3"}));
    EXPECT_EQ(t.ctx().vAdresseListe, chemin);
    // The list's name is the file name without its extension.
    EXPECT_EQ(t.ctx().vNomListe, "rock");
}

TEST_F(Favoris, AFavouriteWhoseFileIsGoneIsSaidAndStays)
{
    // Two rows that opening a missing favourite must leave in place.
    remplir(2);
    charger("Disparue\r\n/nulle/part.tvl4\r\n");
    t.dialogues().answer(MessageAnswer::Yes);
    t.dialogues().answer(MessageAnswer::Ok);
    liste.liste_favoris_Click(1);
    EXPECT_EQ(t.dialogues().questions().back(),
              message("La liste 'Disparue' que vous tentez d'ouvrir n'existe pas !", "Erreur d'ouverture",
                      MessageIcon::Exclamation));
    EXPECT_EQ(vue.count(), 2);
    EXPECT_NE(liste.menu("liste_favoris1"), nullptr);
}

}  // namespace
