// The station list, the player window's radio mode, tuning and the radio status.
#include "components/station_cipher.h"
#include "fakes/contexte_test.h"
#include "platform/list_view.h"
#include "platform/shown_text.h"
#include "player/controle_image.h"
#include "player/finterface.h"
#include "player/fsys.h"
#include "player/module3.h"
#include "player/radios.h"
#include "playlist/fliste.h"
#include "support/bytes.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace tulvane;
using test::FakeMediaPlayer;

namespace {

using Stations = std::vector<components::EntreeRadio>;

// The stations as the program ships them: enciphered in "Radios.sys".
void ecrireRadiosSys(const test::TempFolder& dossier, const Stations& stations)
{
    // Enciphers the stations with chiffrerListeRadios and kCleListeRadios before writing them, so
    // loading has to go through the deciphering path rather than the readable Radios.tmp one.
    test::writeFile(dossier / "Radios.sys", components::chiffrerListeRadios(stations, components::kCleListeRadios));
}

// Entries 0 and 2 share the name "Alpha" but have different addresses; the tuning test uses this
// to show that a name always tunes to its first station.
const Stations kStations = {
    {"Alpha", "http://alpha.test/1", "http://alpha.test/2"},
    {"Beta", "http://beta.test/1", "http://beta.test/2"},
    {"Alpha", "http://autre-alpha.test/1", "http://autre-alpha.test/2"},
};

// ---- The readable list ----

TEST(StationsDesLignes, TakesThreeLinesPerStationAndLeavesOutOneCutShort)
{
    // Seven lines make two whole stations plus a lone "C".
    const QStringList sept = {"A", "a1", "a2", "B", "b1", "b2", "C"};
    // Each case pairs some lines with the number of stations expected. A station takes three
    // lines, and a last group of fewer than three is dropped. Two lines give 0 stations and three
    // give 1. With the seven lines of sept, "C" is dropped, giving 2; adding "c1" still gives 2.
    // Adding an empty line as well makes "C" whole, giving 3, so an empty third line still
    // completes a station.
    const std::vector<std::pair<QStringList, qsizetype>> cas = {
        {{}, 0}, {sept.mid(0, 2), 0}, {sept.mid(0, 3), 1}, {sept, 2}, {sept + QStringList{"c1"}, 2},
        {sept + QStringList{"c1", ""}, 3},
    };
    for (const auto& [lignes, attendu] : cas)
        EXPECT_EQ(player::stationsDesLignes(lignes).size(), attendu) << lignes.join('|').toStdString();
    // Station 1 is built from the lines "B", "b1" and "b2", in the order name, channel 1, channel
    // 2.
    EXPECT_EQ(player::stationsDesLignes(sept).value(1), (player::StationRadio{"B", "b1", "b2"}));
}

class ChargementRadios : public testing::Test {
protected:
    // Runs the window's load and then one tick of the system form's Timer2. The lists are only
    // checked after both steps, which is when the stations are expected to be in place.
    void demarrer()
    {
        f.Form_Load();
        ctx.fSYS().Timer2_Timer();
    }

    // Reads the captions of the list box Combo1 row by row, which is the text the user actually
    // sees.
    QStringList nomsListe() const
    {
        QStringList noms;
        for (int i = 0; i < f.Combo1->count(); ++i)
            noms << f.Combo1->item(i)->text();
        return noms;
    }

    test::ContexteDeTest t;
    app::Contexte& ctx = t.ctx();
    player::FInterface& f = ctx.fInterface();
    // The readable copy of the list. After loading, every test expects it to be gone.
    std::filesystem::path tmp_ = t.dossier() / "Radios.tmp";
};

TEST_F(ChargementRadios, TheStationsComeInFileOrderAndTheReadableFileGoes)
{
    // Beta is written before Alpha, so the expected order Beta, Alpha shows that stations keep
    // their file order and are not sorted.
    ecrireRadiosSys(t.dossier(), {kStations[1], kStations[0]});
    demarrer();
    // The ListView rows start at 1. Column 0 holds the name, and sub-items 1 and 2 hold the two
    // channel addresses.
    const platform::ListView& table = *ctx.fSYS().ListeRadios;
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table.text(1), "Beta");
    EXPECT_EQ(table.subItem(1, 1), "http://beta.test/1");
    EXPECT_EQ(table.subItem(1, 2), "http://beta.test/2");
    EXPECT_EQ(table.text(2), "Alpha");
    EXPECT_EQ(table.subItem(2, 2), "http://alpha.test/2");
    // A selected item of 0 means no row is selected yet; tuning later moves it to a station's row.
    EXPECT_EQ(table.selectedItem(), 0);
    EXPECT_EQ(nomsListe(), (QStringList{"Beta", "Alpha"}));
    // stationSurlignee gives -1 when no entry of the list box is highlighted.
    EXPECT_EQ(player::stationSurlignee(*f.Combo1), -1);
    EXPECT_FALSE(std::filesystem::exists(tmp_));
    EXPECT_TRUE(std::filesystem::exists(t.dossier() / "Radios.sys"));
}

TEST_F(ChargementRadios, WithoutAStationListTheProgramStartsWithNone)
{
    // No Radios.sys and no Radios.tmp are written, so start-up has no list to read.
    demarrer();
    EXPECT_EQ(ctx.fSYS().ListeRadios->count(), 0);
    EXPECT_EQ(f.Combo1->count(), 0);
    EXPECT_TRUE(f.isVisible());
    // A missing list is not reported: no dialogue is asked.
    EXPECT_TRUE(t.dialogues().questions().empty());
}

// A readable list left by a process that died before deleting it, with its last station
// cut short: the stations read whole are kept, and the file goes.
TEST_F(ChargementRadios, AReadableListCutShortGivesTheStationsReadWhole)
{
    // The five lines hold all three lines of "Un" but only two of "Deux", so only "Un" is read.
    // The file is still removed.
    test::writeFile(tmp_, test::bytesOf("Un\r\nhttp://un/1\r\nhttp://un/2\r\nDeux\r\nhttp://deux/1\r\n"));
    demarrer();
    EXPECT_EQ(nomsListe(), QStringList{"Un"});
    EXPECT_FALSE(std::filesystem::exists(tmp_));
}

// A name of a megabyte is laid out by no window: the list box and the status line show it
// cut short, as a cell does, while the table keeps it whole and tuning finds its station.
TEST_F(ChargementRadios, AHugeStationNameIsShownCutShortAndStillTunes)
{
    // The name is 1,000,003 characters long.
    const std::string enorme = std::string(1000000, 'n') + "fin";  // the station list holds 1 MiB
    ecrireRadiosSys(t.dossier(), {kStations[1], {enorme, "http://enorme/1", "http://enorme/2"}});
    demarrer();
    EXPECT_EQ(ctx.fSYS().ListeRadios->text(2), QString::fromStdString(enorme));
    // What the list box shows: the first kShownTextLength characters of the name.
    const QString montre = QString::fromStdString(enorme.substr(0, platform::kShownTextLength));
    EXPECT_EQ(nomsListe(), (QStringList{"Beta", montre}));

    // Enters radio mode, highlights row 1 (the huge station) and tunes it. The Timer3 tick then
    // writes the status line using the same shortened caption, while the address comes from the
    // table's full entry.
    f.BTN9_Click();
    f.Combo1->setCurrentRow(1);
    f.Combo1_DblClick();
    EXPECT_EQ(t.piste2().FileName(), "http://enorme/1");
    f.Timer3_Timer();
    EXPECT_EQ(f.Label23->text(), "Connecté sur : " + montre);
}

// ---- Radio mode ----

class RadioTest : public testing::Test {
protected:
    // Loads all three kStations. Table rows 1 to 3 and list box rows 0 to 2 both read Alpha, Beta,
    // Alpha.
    RadioTest()
    {
        ecrireRadiosSys(t.dossier(), kStations);
        f.Form_Load();
        ctx.fSYS().Timer2_Timer();
    }

    // The station list box's entry `index` highlighted, as a click leaves it.
    void choisir(int index) { f.Combo1->setCurrentRow(index); }

    // Whether the radio panel is what shows over the display.
    bool panneauDevant() const
    {
        // childAt gives the topmost widget under the centre of Picture4. The panel counts as in
        // front only when that widget is Picture4 or one of its children, so a covered or hidden
        // panel reads false.
        const QWidget* dessus = f.childAt(f.Picture4->geometry().center());
        return dessus == f.Picture4 || f.Picture4->isAncestorOf(dessus);
    }

    test::ContexteDeTest t;
    app::Contexte& ctx = t.ctx();
    player::FInterface& f = ctx.fInterface();
    playlist::FListe& liste = ctx.fListe();
    FakeMediaPlayer& piste = t.piste();
    FakeMediaPlayer& piste2 = t.piste2();
    platform::ListView& table = *ctx.fSYS().ListeRadios;
};

TEST_F(RadioTest, ThePanelStartsWithItsDesignTexts)
{
    EXPECT_EQ(f.Label24->text(), "Radio On-line");
    EXPECT_EQ(f.Label23->text(), "Veuillez choisir une station");
    EXPECT_EQ(f.Option1[0]->text(), "Canal 1");
    EXPECT_EQ(f.Option1[1]->text(), "Canal 2");
    EXPECT_TRUE(f.Option1[0]->isChecked());
    EXPECT_FALSE(f.Timer3.isActive());
    // Timer3 is set to 50 ms but stays stopped until radio mode starts it.
    EXPECT_EQ(f.Timer3.interval(), 50);
    EXPECT_FALSE(f.ImgCache3->isVisibleTo(&f));
    EXPECT_FALSE(panneauDevant());
}

TEST_F(RadioTest, TheRadioButtonTurnsTheModeOnAndOff)
{
    // Puts a track playing in the main player and shows the play-list window. Entering radio mode
    // can then be seen to stop the track (state 0, position 0) and hide the list. piste2's calls
    // are cleared so that only the calls made by radio mode remain.
    const QString chemin = t.fichier("a.wav");
    piste.setDuration(chemin, 100);
    liste.fnAjouterFichierLite(chemin);
    piste.setFileName(chemin);
    ctx.module3().fnLecture();
    liste.show();
    piste2.clearCalls();

    f.BTN9_Click();
    EXPECT_TRUE(ctx.vModeRadio);
    EXPECT_TRUE(f.Timer3.isActive());
    EXPECT_FALSE(f.Label5->isVisible());
    EXPECT_FALSE(liste.isVisible());
    EXPECT_EQ(f.BTN1->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(f.BTN7->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_TRUE(panneauDevant());
    EXPECT_FALSE(f.Timer1.isActive());
    EXPECT_EQ(ctx.vEtat, 0);
    EXPECT_EQ(piste.CurrentPosition(), 0);
    EXPECT_TRUE(f.ImgCache3->isVisible());
    EXPECT_FALSE(f.Image4->isVisible());
    EXPECT_FALSE(f.Image2->isHidden());  // the volume knob stays
    // No station has been tuned, so entering radio mode sends nothing to the radio player.
    EXPECT_TRUE(piste2.calls().empty());  // never tuned: nothing plays

    f.BTN9_Click();
    EXPECT_FALSE(ctx.vModeRadio);
    EXPECT_FALSE(f.Timer3.isActive());
    EXPECT_TRUE(f.Label5->isVisible());
    EXPECT_TRUE(f.Timer1.isActive());
    EXPECT_EQ(f.BTN1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(f.BTN7->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(f.Image4->isVisible());
    // Leaving radio mode sends exactly one Pause to the radio player, even when it was never
    // tuned.
    EXPECT_EQ(piste2.calls(), std::vector<std::string>{"Pause"});
    EXPECT_FALSE(panneauDevant());
    EXPECT_FALSE(f.ImgCache3->isVisible());
}

// The station tuned before leaving stays loaded but paused. Coming back sends only Play, with no
// new address.
TEST_F(RadioTest, LeavingAndEnteringAgainResumesTheLastStationWithoutANewTuning)
{
    f.BTN9_Click();
    choisir(1);
    f.Combo1_DblClick();
    f.BTN9_Click();
    EXPECT_EQ(piste2.PlayState(), FakeMediaPlayer::Paused);
    EXPECT_EQ(piste2.FileName(), "http://beta.test/1");
    piste2.clearCalls();

    f.BTN9_Click();
    EXPECT_EQ(piste2.calls(), std::vector<std::string>{"Play"});
    EXPECT_EQ(piste2.PlayState(), FakeMediaPlayer::Playing);
}

TEST_F(RadioTest, CdModeAndRadioModeShutEachOtherOut)
{
    // While CD mode is on, the radio button leaves radio mode off and Timer1 running.
    ctx.vModeCD = true;
    f.BTN9_Click();
    EXPECT_FALSE(ctx.vModeRadio);
    EXPECT_FALSE(f.Timer3.isActive());
    EXPECT_TRUE(f.Timer1.isActive());
    ctx.vModeCD = false;

    // The play-list button does nothing in radio mode.
    f.BTN9_Click();
    // BTN1 is the play-list button; in radio mode it leaves the list hidden.
    f.BTN1_Click();
    EXPECT_FALSE(liste.isVisible());
}

TEST_F(RadioTest, TuningTakesTheFirstStationOfTheNameOnTheChosenChannel)
{
    f.BTN9_Click();
    // entree is the highlighted list box row and canal2 picks Option1[1]. ligne is the table row
    // expected to be selected (starting at 1), and adresse is the address expected to be loaded.
    const struct {
        int entree;
        bool canal2;
        int ligne;
        const char* adresse;
    } cas[] = {
        {1, false, 2, "http://beta.test/1"},
        {2, false, 1, "http://alpha.test/1"},  // the second "Alpha" tunes the first
        {0, true, 1, "http://alpha.test/2"},
        {1, true, 2, "http://beta.test/2"},
    };
    for (const auto& c : cas) {
        // Cleared on each round so that "Connexion avec le serveur..." must have been written by
        // this round's tuning.
        f.Label23->setText("");
        choisir(c.entree);
        f.Option1[c.canal2 ? 1 : 0]->setChecked(true);
        f.Combo1_DblClick();
        EXPECT_EQ(f.Label23->text(), "Connexion avec le serveur...") << c.entree;
        EXPECT_EQ(piste2.FileName(), c.adresse) << c.entree;
        EXPECT_EQ(table.selectedItem(), c.ligne) << c.entree;
    }
    // No play command: the radio player starts by itself as the address loads.
    EXPECT_EQ(std::count(piste2.calls().begin(), piste2.calls().end(), "Play"), 0);
    // The fake player reports Playing only because loading a file name starts it.
    EXPECT_EQ(piste2.PlayState(), FakeMediaPlayer::Playing);
}

TEST_F(RadioTest, WithNoStationHighlightedTuningDoesNothing)
{
    f.BTN9_Click();
    f.Combo1_DblClick();
    EXPECT_EQ(f.Label23->text(), "Veuillez choisir une station");
    EXPECT_TRUE(piste2.calls().empty());
    // Tuning with nothing highlighted leaves the table selection at 0.
    EXPECT_EQ(table.selectedItem(), 0);
}

TEST_F(RadioTest, InRadioModeThePlayButtonTunesAndTheOthersKeepTheirCommands)
{
    f.BTN9_Click();
    choisir(1);
    // Command 0 tunes the highlighted station (Beta) instead of playing a track, so the play state
    // stays 0.
    f.BTNcmd_Click(0);
    EXPECT_EQ(piste2.FileName(), "http://beta.test/1");
    EXPECT_EQ(ctx.vEtat, 0);

    // Command 5 mutes both the track player and the radio player.
    f.BTNcmd_Click(5);
    EXPECT_TRUE(piste.Mute());
    EXPECT_TRUE(piste2.Mute());
}

TEST_F(RadioTest, TheStatusShowsTheBufferThenTheStation)
{
    f.BTN9_Click();
    ctx.vVolume = 7;
    f.Timer3_Timer();
    // One Timer3 tick passes the volume to the radio player: a setting of 7 gives -1680.
    EXPECT_EQ(piste2.volume(), -1680);
    EXPECT_EQ(f.Label23->text(), "Veuillez choisir une station");  // not playing: kept

    // The buffering progress is set before tuning. While it is below 100 the status shows the
    // percentage; at 100 it shows the station's name.
    piste2.setBufferingProgress(45);
    choisir(2);
    f.Combo1_DblClick();
    f.Timer3_Timer();
    EXPECT_EQ(f.Label23->text(), "Mise en mémoire cache : 45%");
    piste2.setBufferingProgress(100);
    f.Timer3_Timer();
    EXPECT_EQ(f.Label23->text(), "Connecté sur : Alpha");

    // Once the stream is paused, a lower buffering progress no longer changes the status, which
    // keeps "Connecté sur".
    piste2.Pause();
    piste2.setBufferingProgress(10);
    f.Timer3_Timer();
    EXPECT_EQ(f.Label23->text(), "Connecté sur : Alpha");
}

TEST_F(RadioTest, StoppingAllTheMusicFromTheTrayPausesTheStreamAndKeepsTheMode)
{
    f.BTN9_Click();
    choisir(0);
    f.Combo1_DblClick();
    f.Timer3_Timer();
    ASSERT_EQ(f.Label23->text(), "Connecté sur : Alpha");

    // The tray's "Arrêter" pauses the stream and stops the CD device, but radio mode stays on.
    ctx.fSYS().menu("Arrêter")->trigger();
    EXPECT_EQ(piste2.PlayState(), FakeMediaPlayer::Paused);
    EXPECT_EQ(static_cast<test::FakeCdDevice&>(ctx.cd()).calls().back(), "Stop");
    EXPECT_TRUE(ctx.vModeRadio);
    f.Timer3_Timer();
    EXPECT_EQ(f.Label23->text(), "Connecté sur : Alpha");
}

}  // namespace
