/*
 * Drives Module3 against a fake file player, a second fake player, the play-list form and a
 * recorder of dialogues, all reached through one test context. The fixture fills six rows, loads
 * one row's file and lets the list's tick find it. The end-of-track cases then check which row
 * plays next in each play mode. Other cases check that commands are ignored while stopped, that
 * refusals stop playback with or without a message, that mute follows the file player, and how the
 * time labels round. In these checks vEtat reads 0 when stopped, 1 when paused and 2 when playing.
 */
#include "fakes/contexte_test.h"
#include "platform/list_view.h"
#include "player/finterface.h"
#include "player/module3.h"
#include "playlist/fliste.h"
#include "playlist/playlist_file.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include <climits>

using namespace tulvane;
using platform::MessageAnswer;
using test::FakeMediaPlayer;

namespace {

// Members initialise in declaration order, so t comes first: every reference after it binds into
// the context t owns and stays valid for the whole test.
class Module3Test : public testing::Test {
protected:
    test::ContexteDeTest t;
    app::Contexte& ctx = t.ctx();
    playlist::FListe& liste = ctx.fListe();
    player::Module3& m3 = ctx.module3();
    FakeMediaPlayer& piste = t.piste();

    // Six rows; the player holds row `courante`'s file, playing.
    void sixLignesEnLecture(int courante)
    {
        // Rows count from 1, so the six files become rows 1 to 6; each is given a length of 100
        // seconds before it is added.
        for (int i = 1; i <= 6; ++i) {
            const QString chemin = t.fichier(QString("p%1.wav").arg(i));
            piste.setDuration(chemin, 100);
            liste.fnAjouterFichierLite(chemin);
        }
        // The steps run in this order: load the row's file, play, then one tick of the list's
        // timer. This order lets the list match the player's file to its row, and the assertion
        // checks that vIndexPiste then names courante.
        piste.setFileName(liste.cheminLigne(courante));
        m3.fnLecture();
        liste.Timer1_Timer();
        ASSERT_EQ(ctx.vIndexPiste, courante);
    }
};

// One end-of-track case. A negative attendue means the file loaded before the call stays and plays
// again.
struct FinDePiste {
    int mode;
    int indexPiste;     // 0: the player's file is in no row
    int attendue;       // row whose file plays next, 0 for a stop
};

class EndOfTrack : public Module3Test, public testing::WithParamInterface<FinDePiste> {};

TEST_P(EndOfTrack, FollowsThePlayMode)
{
    const FinDePiste cas = GetParam();
    // Case 0 still plays row 1 first, since the fixture needs a real row; the player's file is
    // then swapped for one that is in no row.
    sixLignesEnLecture(cas.indexPiste == 0 ? 1 : cas.indexPiste);
    // Rows 2 and 5 are marked for mode 3. From row 3 it goes to 5; from row 5 there is no marked
    // row after, so it stops; from no row it starts at 2.
    liste.Liste->setChecked(2, true);
    liste.Liste->setChecked(5, true);
    if (cas.indexPiste == 0)
        piste.setFileName(t.fichier("ailleurs.wav"));
    // Forced to the case's start row, including 0 when the file matches no row.
    ctx.vIndexPiste = cas.indexPiste;
    // Kept to show that a stop, or mode 1, leaves the player's file as it was.
    const QString avant = piste.FileName();
    liste.vModeLect_Click(cas.mode);

    m3.fnPisteSuivante();

    // A stop resets the state, the position and the elapsed label, yet keeps the file loaded.
    if (cas.attendue == 0) {
        EXPECT_EQ(ctx.vEtat, 0);
        EXPECT_EQ(piste.CurrentPosition(), 0);
        EXPECT_EQ(ctx.fInterface().Label4->text(), "00:00");
        EXPECT_EQ(piste.FileName(), avant);
    } else {
        EXPECT_EQ(ctx.vEtat, 2);
        EXPECT_EQ(piste.PlayState(), 2);
        EXPECT_EQ(piste.FileName(), cas.attendue < 0 ? avant : liste.cheminLigne(cas.attendue));
        // Bold marks the row now playing; it is only checked when a new row was chosen.
        if (cas.attendue > 0) {
            EXPECT_TRUE(liste.Liste->isBold(cas.attendue));
        }
    }
}

// Mode 0 from row 3 goes to 4, and from row 6 wraps round to row 1. From a file in no row it
// starts at row 1.
INSTANTIATE_TEST_SUITE_P(Modes, EndOfTrack,
    testing::Values(FinDePiste{0, 3, 4}, FinDePiste{0, 6, 1}, FinDePiste{0, 0, 1},  // normal, round
                    FinDePiste{1, 3, -1},                                          // the same file again
                    FinDePiste{2, 3, 0},                                           // manual: stop
                    FinDePiste{3, 3, 5}, FinDePiste{3, 5, 0}, FinDePiste{3, 0, 2}),  // marked rows 2 and 5
    [](const auto& info) {
        // Names are built from the mode and the start row. Every pair below differs, so no two
        // names clash, and they hold only letters and digits as gtest requires.
        return "mode" + std::to_string(info.param.mode) + "FromRow" + std::to_string(info.param.indexPiste);
    });

TEST_F(Module3Test, NormalModeOnAnEmptyListDoesNothing)
{
    // The state is playing but there are no rows and no file. In normal mode there is nothing to
    // move to, so both the state and the empty file name stay.
    ctx.vEtat = 2;
    m3.fnPisteSuivante();
    EXPECT_EQ(ctx.vEtat, 2);
    EXPECT_EQ(piste.FileName(), "");
}

TEST_F(Module3Test, CommandsDoNothingWhileStoppedAndPlayNeedsRows)
{
    // Calls are cleared so the check sees only what the command itself asked of the player; with
    // no rows, play asks nothing and stays stopped.
    piste.clearCalls();
    m3.fnLecture();
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_TRUE(piste.calls().empty());

    // With one row but still stopped, pause, stop and both skips leave the state at 0 and call no
    // player method.
    liste.fnAjouterFichierLite(t.fichier("a.wav"));
    piste.clearCalls();
    m3.fnPause();
    m3.fnArret();
    m3.fnRetourRapide(3);
    m3.fnAvanceRapide(3);
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_TRUE(piste.calls().empty());
}

TEST_F(Module3Test, PauseStopAndSkips)
{
    sixLignesEnLecture(1);
    // Ten seconds in, +3 gives 13 and -6 gives 7; a step back of 60 from 7 leaves 7.
    piste.advance(10);
    m3.fnAvanceRapide(3);
    EXPECT_DOUBLE_EQ(piste.CurrentPosition(), 13);
    m3.fnRetourRapide(6);
    EXPECT_DOUBLE_EQ(piste.CurrentPosition(), 7);
    m3.fnRetourRapide(60);  // refused by the player, no error
    EXPECT_DOUBLE_EQ(piste.CurrentPosition(), 7);
    // Pause sets 1 in both the context and the player, and play resumes to 2. Stop returns to 0
    // and rewinds to position 0.
    m3.fnPause();
    EXPECT_EQ(ctx.vEtat, 1);
    EXPECT_EQ(piste.PlayState(), 1);
    m3.fnLecture();
    EXPECT_EQ(ctx.vEtat, 2);
    m3.fnArret();
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_EQ(piste.CurrentPosition(), 0);
}

TEST_F(Module3Test, AFileThatCannotBePlayedIsReportedAndStops)
{
    const QString chemin = t.fichier("casse.mp3");
    liste.fnAjouterFichierLite(chemin);
    // AtPlay makes the fake fail as soon as playback starts. The Ok answer is queued first because
    // the critical message is recorded as a question that takes an answer.
    piste.refuse(chemin, FakeMediaPlayer::Refusal::AtPlay);
    t.dialogues().answer(MessageAnswer::Ok);
    m3.fnLecture();
    EXPECT_EQ(ctx.vEtat, 0);
    ASSERT_EQ(t.dialogues().questions().size(), 1u);
    const auto& q = t.dialogues().questions()[0];
    EXPECT_EQ(q.text, "Le format du fichier est corrompu et ne peut être pris en charge !");
    EXPECT_EQ(q.title, "Annulation de procédure");
    EXPECT_EQ(q.icon, platform::MessageIcon::Critical);
}

TEST_F(Module3Test, AFailureFoundLaterEndsInTheSameHandling)
{
    const QString chemin = t.fichier("casse.mp3");
    liste.fnAjouterFichierLite(chemin);
    // Later lets playback start, so the state is 2 at first. The failure surfaces on the fake's
    // next advance, which is why the answer is queued before advancing 0.05 seconds.
    piste.refuse(chemin, FakeMediaPlayer::Refusal::Later);
    m3.fnLecture();
    EXPECT_EQ(ctx.vEtat, 2);
    t.dialogues().answer(MessageAnswer::Ok);
    piste.advance(0.05);
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_EQ(t.dialogues().questions().size(), 1u);
}

TEST_F(Module3Test, OtherFailuresStopSilently)
{
    const QString chemin = t.fichier("a.wav");
    liste.fnAjouterFichierLite(chemin);
    // A failure of kind Other stops playback the same way but asks nothing.
    piste.refuse(chemin, FakeMediaPlayer::Refusal::AtPlay, components::PlayError::Kind::Other);
    m3.fnLecture();
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_TRUE(t.dialogues().questions().empty());
}

TEST_F(Module3Test, MuteFollowsTheFilePlayerForBoth)
{
    // The second player starts muted while the file player does not. The first toggle mutes both
    // and shows the indicator, and the second clears all three, so only the file player's state
    // decides.
    t.piste2().setMute(true);
    m3.fnSilence();
    EXPECT_TRUE(piste.Mute());
    EXPECT_TRUE(t.piste2().Mute());
    EXPECT_TRUE(ctx.fInterface().silenceAffiche());
    m3.fnSilence();
    EXPECT_FALSE(piste.Mute());
    EXPECT_FALSE(t.piste2().Mute());
    EXPECT_FALSE(ctx.fInterface().silenceAffiche());
}

TEST_F(Module3Test, TimeLabels)
{
    player::FInterface& f = ctx.fInterface();
    const QString chemin = t.fichier("a.wav");
    // With a length of 239.7 s, the total and remaining labels read 04:00. After 59.2 s the
    // elapsed label reads 01:00 and the 180.5 s left read 03:01, so here each value is rounded up
    // to a whole second.
    piste.setDuration(chemin, 239.7);
    liste.fnAjouterFichierLite(chemin);
    const auto afficherTemps = [&] { m3.fnAfficherTemps(piste.CurrentPosition(), piste.Duration()); };
    // Seeded so the check can tell whether the stopped call writes the elapsed label.
    f.Label4->setText("xx");
    afficherTemps();
    EXPECT_EQ(f.Label4->text(), "xx");  // stopped: the elapsed time is left alone
    EXPECT_EQ(f.Label3->text(), "04:00");
    EXPECT_EQ(f.Label6->text(), "04:00");

    m3.fnLecture();
    piste.advance(59.2);
    afficherTemps();
    EXPECT_EQ(f.Label4->text(), "01:00");
    EXPECT_EQ(f.Label6->text(), "03:01");

    // A file with no length set in the fake gives a duration that the labels show as 00:00.
    piste.setFileName(t.fichier("flux.wav"));  // no known length
    afficherTemps();
    EXPECT_EQ(f.Label6->text(), "00:00");
    EXPECT_EQ(f.Label3->text(), "00:00");
}

}  // namespace

// A play-list field longer than any path the system opens names no file, whichever road
// would load it into the file player: the player is emptied, so its heartbeat and the
// tracking tick never carry the text.
struct CheminTropLong {
    const char* nom;
    // Puts the path into the program by one road; it runs inside the test body, after the context
    // is built.
    void (*charger)(test::ContexteDeTest& t, const QString& chemin);
};

class ATextLongerThanAnyPath : public testing::TestWithParam<CheminTropLong> {};

TEST_P(ATextLongerThanAnyPath, IsNeverLoadedIntoTheFilePlayer)
{
    test::ContexteDeTest t;
    app::Contexte& ctx = t.ctx();
    playlist::FListe& liste = ctx.fListe();
    // The file name alone is PATH_MAX characters plus the extension, so the whole path is longer
    // than PATH_MAX; no such file is created.
    const QString chemin = QDir(QString::fromStdString(t.dossier().path().string()))
                               .filePath(QString(PATH_MAX, u'x') + ".mp3");
    GetParam().charger(t, chemin);

    // Every road must leave the player empty. Both timer ticks then run, so the label, the row
    // index and the state are checked after the code that reads the player.
    EXPECT_EQ(t.piste().FileName(), "");
    ctx.fInterface().Timer1_Timer();
    liste.Timer1_Timer();
    EXPECT_EQ(ctx.fInterface().Label2->text(), "");
    EXPECT_EQ(ctx.vIndexPiste, 0);
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_TRUE(t.dialogues().questions().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ATextLongerThanAnyPath,
    testing::Values(
        CheminTropLong{"RowOneOfAnOpenedList",
                       [](test::ContexteDeTest& t, const QString& chemin) {
                           // A single row, written in the play-list file format with the long text
                           // in its seventh field, is then loaded as a saved list.
                           const playlist::TextesLigne ligne = {"x.mp3", "", "", "", "", "128 kbps",
                                                                chemin.toStdString(), "", ""};
                           const QString fichier = t.fichier("longue.tvl4");
                           QFile f(fichier);
                           // A fatal assertion here returns only from this lambda, so the test
                           // body still runs its checks afterwards.
                           ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                           f.write(QByteArray::fromStdString(playlist::ecrireFichierPlayList({&ligne})));
                           f.close();
                           t.ctx().fListe().fnChargerListe(fichier);
                       }},
        CheminTropLong{"AnAddedFile",
                       [](test::ContexteDeTest& t, const QString& chemin) {
                           t.ctx().fListe().fnAjouterFichierLite(chemin);
                       }},
        CheminTropLong{"TheNextRow",
                       [](test::ContexteDeTest& t, const QString& chemin) {
                           playlist::FListe& liste = t.ctx().fListe();
                           // A playable first row comes first and the long one second; the tick
                           // runs before fnSuivante moves on to the next row.
                           liste.fnAjouterFichierLite(t.fichier("a.wav"));
                           liste.fnAjouterFichierLite(chemin);
                           liste.Timer1_Timer();
                           t.ctx().module3().fnSuivante();
                       }},
        CheminTropLong{"TheRowPlayedFromTheList",
                       [](test::ContexteDeTest& t, const QString& chemin) {
                           playlist::FListe& liste = t.ctx().fListe();
                           liste.fnAjouterFichierLite(t.fichier("a.wav"));
                           liste.fnAjouterFichierLite(chemin);
                           // Row 1 is deselected so that only row 2, the long one, is selected
                           // when the play-from-list command runs.
                           liste.Liste->setSelected(1, false);
                           liste.Liste->setSelected(2, true);
                           liste.vcmd_d_Click();
                       }}),
    [](const auto& info) { return std::string(info.param.nom); });
