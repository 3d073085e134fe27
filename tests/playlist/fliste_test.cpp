/*
 * Tests the play list window: adding files fills rows and loads the player, the timer ticks track
 * the current row and fill the status bar and player window, and the play, previous, next and play
 * mode commands act on the rows. Each test builds a fresh test context; the fixture takes the
 * context's list and its view by reference, so the context must be constructed before them. Files
 * are created by name in the context's folder, and the tests drive the handlers directly before
 * reading back rows, labels, menus and the scripted dialog log.
 */
#include "fakes/contexte_test.h"
#include "platform/list_view.h"
#include "player/finterface.h"
#include "player/module3.h"
#include "playlist/fliste.h"
#include "support/bytes.h"
#include "support/case_names.h"
#include "support/media.h"
#include "support/octets_lus.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tulvane;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using test::ScriptedDialogs;

namespace {

// Members initialize in declaration order, and `liste` and `vue` refer into `t`, so `t` must stay
// declared first.
class FListeTest : public testing::Test {
protected:
    test::ContexteDeTest t;
    playlist::FListe& liste = t.ctx().fListe();
    platform::ListView& vue = *liste.Liste;

    // Returns the full path, which tests compare against sub-item 6 of a row or the player's file
    // name.
    QString ajouter(const QString& nom)
    {
        const QString chemin = t.fichier(nom);
        liste.fnAjouterFichierLite(chemin);
        return chemin;
    }

    // Numbering starts at 1, so `remplir(3)` adds piste1.wav, piste2.wav and piste3.wav.
    void remplir(int n)
    {
        for (int i = 1; i <= n; ++i)
            ajouter(QString("piste%1.wav").arg(i));
    }
};

TEST_F(FListeTest, AddingToAnEmptyListLoadsRowOneWithoutPlaying)
{
    const QString chemin = ajouter("son.wav");
    ASSERT_EQ(vue.count(), 1);
    EXPECT_TRUE(vue.isSelected(1));
    EXPECT_EQ(t.piste().FileName(), chemin);
    EXPECT_EQ(t.piste().PlayState(), 0);
    EXPECT_EQ(t.ctx().vEtat, 0);
}

// The columns are 1 author, 2 title, 3 album, 4 genre, 5 bitrate, 6 path, 7 duration and 8
// comment; a WAV file with no tag or frame still shows "128 kbps" in column 5.
TEST_F(FListeTest, AFileWithoutTagOrFrameGetsEmptyCellsAnd128Kbps)
{
    const QString chemin = ajouter("son.wav");
    EXPECT_EQ(vue.text(1), "son.wav");
    for (int k : {1, 2, 3, 4, 7, 8})
        EXPECT_EQ(vue.subItem(1, k), "") << "sub-item " << k;
    EXPECT_EQ(vue.subItem(1, 5), "128 kbps");
    EXPECT_EQ(vue.subItem(1, 6), chemin);
}

TEST_F(FListeTest, ATaggedMp3FillsEveryColumn)
{
    const auto chemin = t.dossier() / "chanson.mp3";
    test::writeFile(chemin, test::mp3Tague(4000, "Artiste", "Titre"));
    liste.fnAjouterFichierLite(QString::fromStdString(chemin.string()));
    EXPECT_EQ(vue.text(1), "chanson.mp3");
    EXPECT_EQ(vue.subItem(1, 1), "Artiste");
    EXPECT_EQ(vue.subItem(1, 2), "Titre");
    EXPECT_EQ(vue.subItem(1, 3), "Album");
    EXPECT_EQ(vue.subItem(1, 4), "Rock");
    EXPECT_EQ(vue.subItem(1, 5), "128 kbps");
    EXPECT_EQ(vue.subItem(1, 7), "00:00");
    EXPECT_EQ(vue.subItem(1, 8), "Un commentaire");
}

TEST_F(FListeTest, AddingWhileAnotherRowIsCurrentKeepsThePlayersFile)
{
    const QString premier = ajouter("a.wav");
    ajouter("b.wav");
    EXPECT_EQ(t.piste().FileName(), premier);
    EXPECT_TRUE(vue.isBold(1));
    EXPECT_FALSE(vue.isBold(2));
}

// Marking compares paths, so both rows holding the path are painted, and `fnMarquerPiste` reports
// 2; the tick then tracks the first match, row 1.
TEST_F(FListeTest, TheSamePathTwiceGivesTwoRowsBothPaintedCurrent)
{
    const QString chemin = ajouter("a.wav");
    liste.fnAjouterFichierLite(chemin);
    ASSERT_EQ(vue.count(), 2);
    EXPECT_EQ(vue.subItem(2, 6), chemin);
    for (int i : {1, 2}) {
        EXPECT_TRUE(vue.isBold(i));
        EXPECT_EQ(vue.foreColor(i), 0xFF0000u);
    }
    EXPECT_EQ(t.ctx().module3().fnMarquerPiste(), 2);
    liste.Timer1_Timer();
    EXPECT_EQ(t.ctx().vIndexPiste, 1);
}

// With an empty author, Label11 shows the title alone with no " - " separator, and Label12 shows
// "R&B" as "RB", so the ampersand does not survive.
TEST_F(FListeTest, CurrentRowDetailsGoToThePlayerWindow)
{
    const auto chemin = t.dossier() / "chanson.mp3";
    test::writeFile(chemin, test::mp3Tague(4000, "", "Titre seul"));
    liste.fnAjouterFichierLite(QString::fromStdString(chemin.string()));
    vue.setSubItem(1, 3, "Album");
    vue.setSubItem(1, 4, "R&B");
    liste.Timer1_Timer();
    player::FInterface& f = t.ctx().fInterface();
    EXPECT_EQ(f.Label10->text(), "128 kbps - Joint Stereo");
    EXPECT_EQ(f.Label11->text(), "Titre seul");
    EXPECT_EQ(f.Label12->text(), "Album - RB");
}

// The tracking tick shows the current file's details ten times a second without reading the
// file again, until the file changes.
TEST_F(FListeTest, TheCurrentFileIsReadAgainOnlyWhenItChanged)
{
    // The larger file makes a fresh read of it cost far more than the 4096 bytes allowed for the
    // ten ticks.
    const auto chemin = t.dossier() / "chanson.mp3";
    test::writeFile(chemin, test::mp3Tague(60000, "Artiste", "Titre"));
    liste.fnAjouterFichierLite(QString::fromStdString(chemin.string()));
    player::FInterface& f = t.ctx().fInterface();
    liste.Timer1_Timer();
    ASSERT_EQ(f.Label10->text(), "128 kbps - Joint Stereo");

    // Reads are counted for the whole process, so only this window of ten ticks is measured.
    const std::uint64_t avant = test::octetsLusParLeProcessus();
    for (int tic = 0; tic < 10; ++tic)
        liste.Timer1_Timer();
    EXPECT_LT(test::octetsLusParLeProcessus() - avant, 4096u);
    EXPECT_EQ(f.Label10->text(), "128 kbps - Joint Stereo");

    // Overwriting the file with bytes that hold no frame changes it, so the next tick reads it
    // again and the label loses " - Joint Stereo".
    test::writeFile(chemin, test::filled(60000));
    liste.Timer1_Timer();
    EXPECT_EQ(f.Label10->text(), "128 kbps");
}

// The tick looks for the current row only when the list has changed, and then finds it
// where it went and shows its new texts.
TEST_F(FListeTest, TheCurrentRowIsFollowedThroughEditsAndInsertions)
{
    remplir(3);
    t.piste().setFileName(vue.subItem(2, 6));
    player::FInterface& f = t.ctx().fInterface();
    liste.Timer1_Timer();
    ASSERT_EQ(t.ctx().vIndexPiste, 2);
    // Files without tags give an empty Label11.
    EXPECT_EQ(f.Label11->text(), "");

    vue.setSubItem(2, 1, "Auteur");
    vue.setSubItem(2, 2, "Titre");
    liste.Timer1_Timer();
    EXPECT_EQ(f.Label11->text(), "Auteur - Titre");

    // Inserting a row at position 1 shifts the played row from 2 to 3; the counter is zero-padded
    // to three digits, giving "003 / 004".
    vue.add(1, "devant.wav");
    liste.Timer1_Timer();
    EXPECT_EQ(t.ctx().vIndexPiste, 3);
    EXPECT_EQ(f.vPistes->text(), "003 / 004");

    // Once the path no longer matches the player's file, no row is current and the index falls to
    // 0.
    vue.setSubItem(3, 6, vue.subItem(3, 6) + ".autre");
    liste.Timer1_Timer();
    EXPECT_EQ(t.ctx().vIndexPiste, 0);
}

// Tags and file names are shown as typed, never read as markup.
TEST_F(FListeTest, TagsAndNamesShowAsTypedOnThePlayerWindowAndTheStatusBar)
{
    const auto chemin = t.dossier() / "<b>Titre.mp3";
    test::writeFile(chemin, test::mp3Tague(4000, "<i>Auteur</i>", "<b>Titre</b>"));
    liste.fnAjouterFichierLite(QString::fromStdString(chemin.string()));
    vue.setSubItem(1, 3, "<u>Album</u>");
    vue.setSubItem(1, 4, "<s>Rock</s>");
    t.ctx().vNomListe = "<b>rock</b>";
    player::FInterface& f = t.ctx().fInterface();
    f.Timer1_Timer();
    liste.Timer1_Timer();

    EXPECT_EQ(f.Label2->text(), "<b>Titre.mp3");
    EXPECT_EQ(f.Label11->text(), "<i>Auteur</i> - <b>Titre</b>");
    EXPECT_EQ(f.Label12->text(), "<u>Album</u> - <s>Rock</s>");
    EXPECT_EQ(liste.Panels[0]->text(), "<b>rock</b>");
    EXPECT_EQ(liste.Panels[5]->text(), "<b>Titre.mp3");
    for (const QLabel* label : {f.Label2, f.Label10, f.Label11, f.Label12, liste.Panels[0], liste.Panels[5]})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    // The tooltip is read as rich text, so parsing it as HTML must give back the literal name with
    // its angle brackets.
    QTextDocument bulle;
    bulle.setHtml(f.Label2->toolTip());
    EXPECT_EQ(bulle.toPlainText(), "<b>Titre.mp3");
}

// A huge field shows no more than a label can show; the row keeps it whole.
TEST_F(FListeTest, AHugeFieldShowsOnThePlayerWindowAsMuchAsALabelCanShow)
{
    ajouter("a.wav");
    // 1 << 20 is 1,048,576 characters; the label may show at most 10,000 of them, and must show a
    // prefix of the field.
    const QString enorme(1 << 20, u'x');
    vue.setSubItem(1, 2, enorme);
    liste.Timer1_Timer();
    player::FInterface& f = t.ctx().fInterface();
    EXPECT_LE(f.Label11->text().size(), 10000);
    EXPECT_TRUE(enorme.startsWith(f.Label11->text()));
    EXPECT_EQ(vue.subItem(1, 2), enorme);
}

// ---- Timers and status bar ----

TEST_F(FListeTest, AnEmptyListShowsItsStateAndDisablesTheCommandsThatNeedRows)
{
    // Both timers run, so the status bar and the menu states are refreshed before they are
    // checked.
    liste.Timer1_Timer();
    liste.Timer2_Timer();
    EXPECT_EQ(liste.Panels[0]->text(), "Liste sans nom");
    EXPECT_EQ(liste.Panels[1]->text(), "0 fichier(s)");
    EXPECT_EQ(liste.Panels[2]->text(), "Etat : STOP");
    EXPECT_EQ(t.ctx().fInterface().vPistes->text(), "000 / 000");
    EXPECT_EQ(t.ctx().vIndexPiste, 0);
    EXPECT_FALSE(vue.hasCheckboxes());
    EXPECT_FALSE(liste.Picture1->isHidden());
    for (const char* nom : {"Enregistrer", "Enregistrer_sous", "Enregistrer_selection", "Fonctions"})
        EXPECT_FALSE(liste.menu(nom)->isEnabled()) << nom;
    EXPECT_TRUE(liste.menu("nouvelle")->isEnabled());
    EXPECT_TRUE(liste.menu("Ouvrir")->isEnabled());

    // After rows are added, the next ticks turn on checkboxes, hide Picture1 and enable the
    // commands that need rows.
    remplir(2);
    liste.Timer1_Timer();
    liste.Timer2_Timer();
    EXPECT_TRUE(vue.hasCheckboxes());
    EXPECT_TRUE(liste.Picture1->isHidden());
    EXPECT_TRUE(liste.menu("Enregistrer")->isEnabled());
    EXPECT_TRUE(liste.menu("Fonctions")->isEnabled());
}

// The state panel maps `vEtat` 0, 1 and 2 to STOP, PAUSE and LECT.; panels 3 and 4 copy Label4 and
// Label6 behind "D : " and "R : ", and the counter shows 7 of 42 as "007 / 042".
TEST_F(FListeTest, StatusBarPanelsAndCounterFollowThePlayer)
{
    remplir(42);
    t.piste().setFileName(vue.subItem(7, 6));
    t.ctx().vEtat = 1;
    t.ctx().vNomListe = "rock";
    player::FInterface& f = t.ctx().fInterface();
    f.Label2->setText("piste7.wav");
    f.Label4->setText("01:02");
    f.Label6->setText("02:03");
    liste.Timer1_Timer();
    EXPECT_EQ(liste.Panels[0]->text(), "rock");
    EXPECT_EQ(liste.Panels[1]->text(), "42 fichier(s)");
    EXPECT_EQ(liste.Panels[2]->text(), "Etat : PAUSE");
    EXPECT_EQ(liste.Panels[3]->text(), "D : 01:02");
    EXPECT_EQ(liste.Panels[4]->text(), "R : 02:03");
    EXPECT_EQ(liste.Panels[5]->text(), "piste7.wav");
    EXPECT_EQ(f.vPistes->text(), "007 / 042");
    EXPECT_EQ(t.ctx().vIndexPiste, 7);

    t.ctx().vEtat = 2;
    // An uppercased path matches no row, so the index becomes 0 and the counter "000 / 042".
    t.piste().setFileName(vue.subItem(7, 6).toUpper());  // letter case matters
    liste.Timer1_Timer();
    EXPECT_EQ(liste.Panels[2]->text(), "Etat : LECT.");
    EXPECT_EQ(t.ctx().vIndexPiste, 0);
    EXPECT_EQ(f.vPistes->text(), "000 / 042");
}

// ---- Play commands ----

TEST_F(FListeTest, PlayTakesTheSelectedRow)
{
    // Row 1 is selected on the first add, so it is unselected here to leave row 3 as the only
    // choice.
    remplir(3);
    vue.setSelected(1, false);
    vue.setSelected(3, true);
    liste.vcmd_d_Click();
    EXPECT_EQ(t.piste().FileName(), vue.subItem(3, 6));
    EXPECT_FALSE(t.piste().autoStart());
    EXPECT_EQ(t.ctx().vEtat, 2);
    EXPECT_EQ(t.piste().PlayState(), 2);
    EXPECT_TRUE(vue.isBold(3));
    EXPECT_FALSE(vue.isBold(1));
}

TEST_F(FListeTest, EnterAndDoubleClickOnAnEmptyListDoNothing)
{
    // Key code 13 (Enter) plays the row, while 32 (space) leaves the state at 0.
    liste.Liste_KeyPress(13);
    liste.Liste_DblClick();
    EXPECT_EQ(t.ctx().vEtat, 0);
    remplir(1);
    liste.Liste_KeyPress(32);
    EXPECT_EQ(t.ctx().vEtat, 0);
    liste.Liste_KeyPress(13);
    EXPECT_EQ(t.ctx().vEtat, 2);
}

// One case: the tracked row index before the command, whether it is next or previous, and the row
// expected to be loaded.
struct Voisine {
    int indexPiste;
    bool suivante;
    int attendue;
};

class PrecedentSuivant : public FListeTest, public testing::WithParamInterface<Voisine> {};

// On 4 rows, next from 4 gives 1 and previous from 1 gives 4; index 0 or an index past the end,
// such as 5 or 7, is treated as off the list, so previous lands on row 4 and next on row 1.
TEST_P(PrecedentSuivant, WrapsAroundTheList)
{
    remplir(4);
    t.ctx().vIndexPiste = GetParam().indexPiste;
    GetParam().suivante ? liste.vcmd_b_Click() : liste.vcmd_a_Click();
    EXPECT_EQ(t.piste().FileName(), vue.subItem(GetParam().attendue, 6));
    EXPECT_TRUE(vue.isBold(GetParam().attendue));
    EXPECT_EQ(t.ctx().vEtat, 0);  // stopped: the file is only loaded
    EXPECT_EQ(t.piste().PlayState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrecedentSuivant,
    testing::Values(Voisine{4, true, 1}, Voisine{1, false, 4}, Voisine{0, true, 1}, Voisine{0, false, 4},
                    Voisine{2, true, 3}, Voisine{2, false, 1},
                    // rows removed since the tracked row was found
                    Voisine{7, false, 4}, Voisine{5, false, 4}, Voisine{7, true, 1}),
    [](const auto& info) {
        // Builds case names such as "nextFrom4To1" from the three fields.
        const Voisine& v = info.param;
        return std::string(v.suivante ? "next" : "previous") + "From" + std::to_string(v.indexPiste) + "To"
            + std::to_string(v.attendue);
    });

// The tick between the two commands refreshes the tracked index; unlike the stopped cases above,
// moving on from here starts playing, with `vEtat` and PlayState both 2.
TEST_F(FListeTest, NextWhilePausedPlaysTheNextFile)
{
    remplir(2);
    liste.vcmd_d_Click();
    liste.vcmd_e_Click();
    liste.Timer1_Timer();
    liste.vcmd_b_Click();
    EXPECT_EQ(t.ctx().vEtat, 2);
    EXPECT_EQ(t.piste().FileName(), vue.subItem(2, 6));
    EXPECT_EQ(t.piste().PlayState(), 2);
}

TEST_F(FListeTest, PreviousAndNextOnAnEmptyListDoNothing)
{
    liste.vcmd_a_Click();
    liste.vcmd_b_Click();
    EXPECT_EQ(t.piste().FileName(), "");
}

TEST_F(FListeTest, ChoosingAPlayModeLeavesExactlyThatEntryChecked)
{
    // The modes are taken out of order so that each click must uncheck whichever entry was checked
    // before.
    for (int mode : {3, 1, 0, 2}) {
        liste.vModeLect_Click(mode);
        EXPECT_EQ(liste.modeLecture(), mode);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(liste.menu(QString("vModeLect%1").arg(i))->isChecked(), i == mode);
    }
}

TEST_F(FListeTest, MenusCarryTheirCaptionsAndShortcuts)
{
    // Captions are compared exactly, including their doubled and trailing spaces.
    EXPECT_EQ(liste.menu("Enregistrer")->text(), "Enregistrer  la Play-List");
    EXPECT_EQ(liste.menu("vcmd_g")->text(), "Avance rapide          ");
    EXPECT_EQ(liste.menu("vModeLect2")->shortcut(), QKeySequence("Ctrl+F3"));
    EXPECT_EQ(liste.menu("vcmd_h")->shortcut(), QKeySequence("Shift+F8"));
    EXPECT_EQ(liste.menu("voir_lecteur")->shortcut(), QKeySequence("F12"));
}

TEST_F(FListeTest, TheVolumeControlNotInstalledIsSaid)
{
    // The answer is queued before the click, because the command shows its message through the
    // scripted dialogs.
    t.dialogues().answer(MessageAnswer::Ok);
    liste.volumes_Click();
    ASSERT_EQ(t.dialogues().questions().size(), 1u);
    EXPECT_EQ(t.dialogues().questions()[0].title, "Annulation de procédure");
}

}  // namespace
