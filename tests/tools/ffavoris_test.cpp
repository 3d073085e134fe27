// The favourites manager: its rows, "Favoris.dat" and the favourites menu.
#include "fakes/contexte_test.h"
#include "platform/list_view.h"
#include "platform/twips.h"
#include "playlist/fliste.h"
#include "support/bytes.h"
#include "tools/ffavoris.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace tulvane;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using test::ScriptedDialogs;

namespace {

using Lignes = std::vector<std::pair<QString, QString>>;

class Favoris : public testing::Test {
protected:
    // Each test gets a fresh context: its folder is where fichier() puts Favoris.dat, and its
    // scripted dialogs answer, in queue order, the questions the dialog asks.
    test::ContexteDeTest t;
    // Declared after t so that the context exists when the reference is bound, since members are
    // built in declaration order; the tests read this list's menu after the dialog closes.
    playlist::FListe& liste = t.ctx().fListe();

    // Tests write this file before building the dialog, because the dialog reads it when it is
    // constructed, as the reopening test shows.
    std::filesystem::path fichier() const { return t.dossier() / "Favoris.dat"; }
    // The bytes go to disk exactly as given, so the "\r\n" line ends in each test are the ones the
    // dialog reads.
    void ecrire(const std::string& texte) { test::writeFile(fichier(), test::bytesOf(texte)); }
    std::string lu() const
    {
        // The raw bytes come back unchanged, so comparisons check the "\r\n" line ends as well as
        // the names and paths.
        const test::Bytes octets = test::readFile(fichier());
        return {octets.begin(), octets.end()};
    }

    // What the window's menu holds: the entries after the separator (caption and path), and
    // whether "(aucun Favoris)" shows.
    Lignes menu() const
    {
        Lignes entrees;
        // Index 3 skips the menu's first three actions. The last of them is the separator, so only
        // the favourite entries are gathered, each with its caption and the path held in its data.
        const QList<QAction*> actions = liste.menu("Playlist")->menu()->actions();
        for (qsizetype i = 3; i < actions.size(); ++i)
            entrees.emplace_back(actions[i]->text(), actions[i]->data().toString());
        return entrees;
    }
    // The action named "liste_favoris0" is the placeholder; the favourites themselves follow as
    // "liste_favoris1", "liste_favoris2" and so on.
    bool aucun() const { return liste.menu("liste_favoris0")->isVisible(); }

    static Lignes lignes(const tools::FFavoris& d)
    {
        Lignes l;
        // Rows are numbered from 1. Column 1 holds the name, and sub-item 1 holds the path shown
        // under "Emplacement".
        for (int i = 1; i <= d.ListView1->count(); ++i)
            l.emplace_back(d.ListView1->text(i), d.ListView1->subItem(i, 1));
        return l;
    }

    static ScriptedDialogs::Question message(const QString& texte, const QString& titre, MessageIcon icone,
                                             MessageButtons boutons = MessageButtons::Ok)
    {
        // Only the fields a message box fills are set. The rest keep their defaults, so the result
        // compares equal to what ScriptedDialogs records for a message.
        return {.text = texte, .title = titre, .icon = icone, .buttons = boutons};
    }

    // The two questions of "&Ajouter", as the dialog puts them.
    static std::vector<ScriptedDialogs::Question> questionsAjout()
    {
        // mustExist is false on the Open question, which is why a play list not yet on disk can
        // still be added.
        return {{.kind = ScriptedDialogs::Kind::Open,
                 .title = "Ajouter une Play-List",
                 .defaultText = "",
                 .filter = "Play-List Tulvane (*.tvl4)|*.tvl4",
                 .mustExist = false},
                {.kind = ScriptedDialogs::Kind::InputBox,
                 .text = "Veuillez affecter un nom à la Play-List choisie :",
                 .title = "Ajouter une liste",
                 .defaultText = ""}};
    }
};

TEST_F(Favoris, TheDialogAsDrawn)
{
    tools::FFavoris d(t.ctx());
    EXPECT_EQ(d.windowTitle(), " Gestion de la liste des favoris    ");
    // The size is given in twips and converted with the same helper the dialog uses, so the check
    // does not depend on the screen's resolution.
    EXPECT_EQ(d.size(), QSize(platform::twipsEnPixels(7650), platform::twipsEnPixels(5970)));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(d.isModal());
    // With no close, min/max or system-menu hint, the window is closed through its buttons or
    // Escape.
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));
    // The check holds only once the dialog has been centred on the screen's available area, so it
    // runs before anything moves it.
    EXPECT_EQ(d.frameGeometry().center(), d.screen()->availableGeometry().center());

    EXPECT_EQ(d.Label1->text(), "Les favoris de Play-List permettent l'accès direct à toutes vos listes de fichiers "
                                "musicaux préférés. Il vous suffit d'ajouter des fichiers Tulvane de types TVL de votre "
                                "choix.");
    EXPECT_EQ(d.Image1->pixmap().size(), QSize(32, 32));
    ASSERT_EQ(d.ListView1->columnCount(), 2);
    EXPECT_EQ(d.ListView1->columnCaption(1), "Nom");
    EXPECT_EQ(d.ListView1->columnCaption(2), "Emplacement");
    EXPECT_EQ(d.ListView1->columnWidth(1), platform::twipsEnPixels(2300));
    EXPECT_EQ(d.ListView1->columnWidth(2), platform::twipsEnPixels(8000));

    // The buttons along the bottom, left to right.
    const std::vector<std::pair<QPushButton*, QString>> boutons = {
        {d.Command2, "&Ajouter"}, {d.Command3, "&Supprimer"}, {d.Command4, "&Renommer"}, {d.Command1, "&Fermer"}};
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        EXPECT_EQ(boutons[i].first->text(), boutons[i].second);
        // Each button must sit inside the dialog. Each must also start to the right of the
        // previous one's right edge, so none overlap and the order matches the vector.
        EXPECT_LE(boutons[i].first->geometry().bottom(), d.height());
        if (i > 0) {
            EXPECT_GT(boutons[i].first->x(), boutons[i - 1].first->geometry().right());
        }
    }
    // Only "&Supprimer" starts disabled; "&Renommer" changes only when a timer tick sees no rows.
    EXPECT_FALSE(d.Command3->isEnabled()) << "disabled until the timer sees a row";
    EXPECT_TRUE(d.Command4->isEnabled());
    EXPECT_TRUE(d.Timer1.isActive());
    EXPECT_EQ(d.Timer1.interval(), 100);
    // With no Favoris.dat present, opening asks nothing.
    EXPECT_TRUE(t.dialogues().questions().empty());
}

TEST_F(Favoris, OpeningShowsThePairsWithANameAndNothingElse)
{
    // The seven lines pair up as (Rock, /m/rock.tvl4), ("", /m/sans_nom.tvl4), (" Jazz & co ",
    // /m/jazz.tvl4) and ("Seul", nothing). The pair with an empty name is dropped, the blanks
    // around a name are kept, and a name left without a path line gets an empty path.
    ecrire("Rock\r\n/m/rock.tvl4\r\n\r\n/m/sans_nom.tvl4\r\n Jazz & co \r\n/m/jazz.tvl4\r\nSeul");
    tools::FFavoris d(t.ctx());
    EXPECT_EQ(lignes(d), (Lignes{{"Rock", "/m/rock.tvl4"}, {" Jazz & co ", "/m/jazz.tvl4"}, {"Seul", ""}}));
}

TEST_F(Favoris, TheTimerEnablesRemoveAndRenameWhileThereAreRows)
{
    ecrire("Rock\r\n/m/rock.tvl4\r\n");
    tools::FFavoris d(t.ctx());
    // The slot is called directly instead of waiting the 100 ms interval, so the test does not
    // depend on timing.
    d.Timer1_Timer();
    EXPECT_TRUE(d.Command3->isEnabled());
    EXPECT_TRUE(d.Command4->isEnabled());
    // Once the rows are emptied, the next tick disables both buttons again.
    d.ListView1->clear();
    d.Timer1_Timer();
    EXPECT_FALSE(d.Command3->isEnabled());
    EXPECT_FALSE(d.Command4->isEnabled());
}

struct CasAjout {
    const char* nom;
    QStringList fichier;  // none: the file dialog cancelled
    const char* saisi;    // nullptr: the input box is not reached
    bool ajoute;
};

TEST_F(Favoris, AddingTakesAFileThenAName)
{
    const QString chemin = QString::fromStdString((t.dossier() / "rock.tvl4").string());
    const std::vector<CasAjout> cas = {
        {"a file and a name", {chemin}, "Mon rock", true},
        {"a file not there yet", {"/nulle/part/future.tvl4"}, "Future", true},
        {"the file dialog cancelled", {}, nullptr, false},
        {"the name cancelled or left empty", {chemin}, "", false},
    };
    for (const CasAjout& c : cas) {
        // Each case uses its own context and dialog, so one case's recorded questions and rows
        // never reach the next.
        test::ContexteDeTest ct;
        tools::FFavoris d(ct.ctx());
        // Answers are queued before the click because the scripted dialogs hand them out as the
        // questions come.
        ct.dialogues().answerOpen(c.fichier);
        if (c.saisi)
            ct.dialogues().answerText(c.saisi);
        d.Command2_Click();
        std::vector<ScriptedDialogs::Question> attendues = questionsAjout();
        // When the file dialog is cancelled, no name is asked, so the expected input-box question
        // is dropped.
        if (!c.saisi)
            attendues.pop_back();
        EXPECT_EQ(ct.dialogues().questions(), attendues) << c.nom;
        // value(0) would give an empty path for the cancelled case, but that branch is taken only
        // when a row is expected, and then a file was always chosen.
        const Lignes attendu =
            c.ajoute ? Lignes{{QString::fromUtf8(c.saisi), c.fichier.value(0)}} : Lignes{};
        EXPECT_EQ(lignes(d), attendu) << c.nom;
    }
}

TEST_F(Favoris, APlayListWhoseNameIsNotUtf8IsNotAddedAndNoNameIsAsked)
{
    tools::FFavoris d(t.ctx());
    t.dialogues().answerOpen({t.fichierNonUtf8("f\xEAte.tvl4").chemin});
    // This Ok answers the message shown in place of the name question.
    t.dialogues().answer(platform::MessageAnswer::Ok);
    d.Command2_Click();
    // Two questions means the Open question and the message; the input box never comes.
    ASSERT_EQ(t.dialogues().questions().size(), 2u);
    EXPECT_TRUE(t.dialogues().questions()[1].text.startsWith("Un fichier a été laissé de côté"));
    EXPECT_EQ(lignes(d), Lignes{});
}

// The file keeps a path on one line: a path cut in two would later name no file.
TEST_F(Favoris, APlayListWhosePathHoldsALineBreakIsRefusedAndNoNameIsAsked)
{
    // Each path is tried in a fresh context, so the expected list below is the whole of what that
    // path caused.
    for (const QString chemin : {"/m/deux\nlignes.tvl4", "/m/retour\r/rock.tvl4"}) {
        test::ContexteDeTest ct;
        tools::FFavoris d(ct.ctx());
        ct.dialogues().answerOpen({chemin});
        ct.dialogues().answer(MessageAnswer::Ok);
        d.Command2_Click();
        // Only the Open question and one critical message are recorded. The name is never asked,
        // and no row is added.
        EXPECT_EQ(ct.dialogues().questions(),
                  std::vector({questionsAjout()[0],
                               message("Le chemin de cette Play-List contient un retour à la ligne, que la liste des "
                                       "favoris ne peut pas garder.\nRenommez le fichier ou son dossier pour "
                                       "l'ajouter aux favoris.",
                                       "Annulation de procédure", MessageIcon::Critical)}));
        EXPECT_EQ(lignes(d), Lignes{});
    }
}

TEST_F(Favoris, TheSameListCanBeAddedTwiceAfterTheOthers)
{
    ecrire("Rock\r\n/m/rock.tvl4\r\n");
    tools::FFavoris d(t.ctx());
    // The second identical pair is added like any other: there is no check for a name or a path
    // already present.
    for (const char* nom : {"Jazz", "Jazz"}) {
        t.dialogues().answerOpen({"/m/jazz.tvl4"});
        t.dialogues().answerText(nom);
        d.Command2_Click();
    }
    // New rows go after the ones read from the file, in the order they were added.
    EXPECT_EQ(lignes(d), (Lignes{{"Rock", "/m/rock.tvl4"}, {"Jazz", "/m/jazz.tvl4"}, {"Jazz", "/m/jazz.tvl4"}}));
}

TEST_F(Favoris, RemovingAsksAndTakesOnlyTheSelectedRowOnYes)
{
    ecrire("A\r\n/a\r\nB\r\n/b\r\nC\r\n/c\r\n");
    tools::FFavoris d(t.ctx());
    // With no row selected, "&Supprimer" returns without a question.
    d.Command3_Click();
    EXPECT_TRUE(t.dialogues().questions().empty()) << "nothing selected, nothing asked";

    // Row 2 is B, since rows are numbered from 1.
    d.ListView1->setSelected(2, true);
    t.dialogues().answer(MessageAnswer::No);
    d.Command3_Click();
    // A No answer leaves all three rows.
    EXPECT_EQ(lignes(d).size(), 3u);
    t.dialogues().answer(MessageAnswer::Yes);
    d.Command3_Click();
    EXPECT_EQ(lignes(d), (Lignes{{"A", "/a"}, {"C", "/c"}}));
    const auto question = message("Souhaitez-vous réellement supprimer la sélection ?", "Suppression",
                                  MessageIcon::Critical, MessageButtons::YesNo);
    // Two identical questions: one for the No, one for the Yes. The first click, with nothing
    // selected, added none.
    EXPECT_EQ(t.dialogues().questions(), std::vector({question, question}));
}

TEST_F(Favoris, RenamingEditsTheSelectedNameInPlace)
{
    ecrire("A\r\n/a\r\nB\r\n/b\r\n");
    tools::FFavoris d(t.ctx());
    // The dialog is shown and exposed so that the in-place editor can take the focus that the
    // hasFocus check below needs.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.Command4_Click();
    // The in-place editor is a QLineEdit child of the dialog; with no selected row, none is
    // created.
    EXPECT_EQ(d.findChild<QLineEdit*>(), nullptr) << "no selected row, no edit";

    d.ListView1->setSelected(2, true);
    d.Command4_Click();
    // Row 2 is B, the row whose name the editor now holds.
    auto* edition = d.findChild<QLineEdit*>();
    ASSERT_NE(edition, nullptr);
    EXPECT_TRUE(edition->hasFocus());
    edition->setText("Blues du soir");
    QTest::keyClick(edition, Qt::Key_Return);
    // The editor confirms through a posted call, and the list answers through another.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(lignes(d), (Lignes{{"A", "/a"}, {"Blues du soir", "/b"}}));

    // A name still being typed when the user presses "&Fermer" is kept: the press takes the
    // focus from the editor, which confirms it before the button's release.
    d.ListView1->setSelected(1, true);
    d.Command4_Click();
    edition = d.findChild<QLineEdit*>();
    ASSERT_NE(edition, nullptr);
    edition->setText("Ambiance");
    QTest::mousePress(d.Command1, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(d.Command1, Qt::LeftButton);
    // Accepted shows the button's click ran to the end after the edit was confirmed. The file then
    // holds A renamed "Ambiance", with the earlier rename of B still in place.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lu(), "Ambiance\r\n/a\r\nBlues du soir\r\n/b\r\n");
}

// "&Ajouter" is not the default button: Enter on the list asks for no play list.
TEST_F(Favoris, EnterOnTheListAddsNothing)
{
    ecrire("A\r\n/a\r\nB\r\n/b\r\n");
    tools::FFavoris d(t.ctx());
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.ListView1->setSelected(1, true);
    d.ListView1->setFocus();
    // Keys go to whichever widget has the focus, as a user's keys would. Return and keypad Enter
    // are both tried, because a default button would answer either one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(t.dialogues().questions().empty());
    EXPECT_EQ(lignes(d), (Lignes{{"A", "/a"}, {"B", "/b"}}));
    // The dialog stays open, so neither key accepted or closed it.
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Favoris, ClosingWritesTheRowsAndRebuildsTheMenu)
{
    // The menu is first filled from this file, so the checks after closing show it rebuilt rather
    // than filled for the first time.
    ecrire("A\r\n/a\r\n\r\n/sans_nom\r\nB\r\n/b\r\nC\r\n/c\r\n");
    liste.fnChargerFavoris();
    tools::FFavoris d(t.ctx());
    // Row 2 holds B and not the nameless pair, because that pair never became a row.
    d.ListView1->setSelected(2, true);  // B
    t.dialogues().answer(MessageAnswer::Yes);
    d.Command3_Click();
    t.dialogues().answerOpen({"/autre/c.tvl4"});
    t.dialogues().answerText("C");
    // A second "C" with another path is added after the rows kept from the file.
    d.Command2_Click();
    // "&Fermer" writes the rows to the file, then rebuilds the menu from them.
    d.Command1_Click();

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lu(), "A\r\n/a\r\nC\r\n/c\r\nC\r\n/autre/c.tvl4\r\n") << "the pair without a name is gone";
    EXPECT_EQ(menu(), (Lignes{{"A", "/a"}, {"C", "/c"}, {"C", "/autre/c.tvl4"}}));
    // Entries are named from 1 in row order, so "liste_favoris3" is the third row, the newly added
    // C.
    EXPECT_EQ(liste.menu("liste_favoris3")->data().toString(), "/autre/c.tvl4");
    EXPECT_FALSE(aucun());
}

TEST_F(Favoris, AnEmptyListClosedLeavesAnEmptyFileAndThePlaceholder)
{
    ecrire("A\r\n/a\r\n");
    liste.fnChargerFavoris();
    tools::FFavoris d(t.ctx());
    d.ListView1->setSelected(1, true);
    t.dialogues().answer(MessageAnswer::Yes);
    d.Command3_Click();
    d.Command1_Click();
    // Removing the only row and closing leaves a file of zero bytes, not a missing file.
    EXPECT_EQ(lu(), "");
    EXPECT_TRUE(menu().empty());
    EXPECT_TRUE(aucun());
}

TEST_F(Favoris, ClosingAnyOtherWayKeepsFileAndMenuAndTheNextOpeningRereadsTheFile)
{
    ecrire("A\r\n/a\r\n");
    liste.fnChargerFavoris();
    {
        tools::FFavoris d(t.ctx());
        t.dialogues().answerOpen({"/b.tvl4"});
        t.dialogues().answerText("B");
        d.Command2_Click();
        d.show();
        // Escape rejects the dialog, so the B added above is neither written nor put in the menu.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(lu(), "A\r\n/a\r\n");
    EXPECT_EQ(menu(), (Lignes{{"A", "/a"}}));
    // A new dialog reads the file again and so shows A alone, not the B that was added.
    tools::FFavoris suivant(t.ctx());
    EXPECT_EQ(lignes(suivant), (Lignes{{"A", "/a"}}));
}

TEST_F(Favoris, WithoutTheFileTheListStartsEmptyAndClosingMakesIt)
{
    // With no Favoris.dat present, the list starts empty and no error message is shown.
    tools::FFavoris d(t.ctx());
    EXPECT_TRUE(lignes(d).empty());
    EXPECT_TRUE(t.dialogues().questions().empty());
    t.dialogues().answerOpen({"/m/rock.tvl4"});
    t.dialogues().answerText("Rock");
    d.Command2_Click();
    d.Command1_Click();
    // Closing creates the file, with one name line and one path line per row.
    EXPECT_EQ(lu(), "Rock\r\n/m/rock.tvl4\r\n");
    EXPECT_EQ(menu(), (Lignes{{"Rock", "/m/rock.tvl4"}}));
}

// A file that cannot be written: the old file, the menu and the rows all stay, and the user
// is told why, with the dialog still open to try again.
TEST_F(Favoris, AFailedWriteKeepsEverythingAndTheDialogOpen)
{
    ecrire("A\r\n/a\r\n");
    liste.fnChargerFavoris();
    // Read-only for owner and group makes the write on close fail.
    std::filesystem::permissions(fichier(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    tools::FFavoris d(t.ctx());
    d.show();
    t.dialogues().answerOpen({"/b.tvl4"});
    t.dialogues().answerText("B");
    d.Command2_Click();
    // This Ok answers the error message that the failed close shows.
    t.dialogues().answer(MessageAnswer::Ok);
    d.Command1_Click();

    const QString chemin = QString::fromStdString(fichier().string());
    EXPECT_EQ(t.dialogues().questions().back(),
              message("Impossible d'enregistrer le fichier '" + chemin + "' : il est en lecture seule.\n"
                      "Les favoris n'ont pas été enregistrés ; vos modifications restent dans la liste.",
                      "Annulation de procédure", MessageIcon::Critical));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(lignes(d), (Lignes{{"A", "/a"}, {"B", "/b.tvl4"}}));
    // After the failed write the file still holds only A, and the menu still shows only A, while
    // the rows keep B.
    EXPECT_EQ(lu(), "A\r\n/a\r\n");
    EXPECT_EQ(menu(), (Lignes{{"A", "/a"}}));

    // With write permission given back to the owner, the same close succeeds and writes the rows
    // kept through the failure.
    std::filesystem::permissions(fichier(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    d.Command1_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(lu(), "A\r\n/a\r\nB\r\n/b.tvl4\r\n");
    EXPECT_EQ(menu(), (Lignes{{"A", "/a"}, {"B", "/b.tvl4"}}));
}

TEST_F(Favoris, AFileThatCannotBeReadIsToldAndTheListStartsEmpty)
{
    // A folder at the file's path makes the read fail.
    std::filesystem::create_directory(fichier());
    // The answer is queued before construction because the read, and its message, happen in the
    // constructor.
    t.dialogues().answer(MessageAnswer::Ok);
    tools::FFavoris d(t.ctx());
    const QString chemin = QString::fromStdString(fichier().string());
    EXPECT_EQ(t.dialogues().questions(),
              std::vector({message("Impossible de lire le fichier '" + chemin + "'.\nLa liste des favoris s'ouvre vide.",
                                   "Erreur d'ouverture", MessageIcon::Exclamation)}));
    EXPECT_TRUE(lignes(d).empty());
}

TEST_F(Favoris, TheMenuEntryOpensTheDialogModallyAndItGoesAtClose)
{
    ecrire("A\r\n/a\r\n");
    // A QPointer becomes null when its object is deleted, which is how the test sees the dialog
    // destroyed at close.
    QPointer<tools::FFavoris> ouvert;
    bool modal = false;
    // trigger() below blocks while the modal dialog runs. This zero-delay call runs inside that
    // dialog's event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        ouvert = dynamic_cast<tools::FFavoris*>(QApplication::activeModalWidget());
        if (!ouvert)
            return;
        modal = ouvert->isModal() && ouvert->isVisible();
        t.dialogues().answerOpen({"/b.tvl4"});
        t.dialogues().answerText("B");
        ouvert->Command2->click();
        // Adding B and then pressing "&Fermer" writes the file and ends the modal loop, so
        // trigger() returns.
        ouvert->Command1->click();
    });
    liste.menu("Ajouter_Favoris")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(ouvert.isNull()) << "destroyed at close";
    // The menu holds B after the dialog has gone, so the close wrote the file and rebuilt the menu
    // before the dialog was destroyed.
    EXPECT_EQ(menu(), (Lignes{{"A", "/a"}, {"B", "/b.tvl4"}}));
}

}  // namespace
