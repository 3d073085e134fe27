// The seven settings: written at quit, read at the end of the start-up.
#include "components/station_cipher.h"
#include "fakes/contexte_test.h"
#include "platform/list_view.h"
#include "player/finterface.h"
#include "player/fsys.h"
#include "player/parametres_registre.h"
#include "player/radios.h"
#include "playlist/fliste.h"
#include "support/bytes.h"
#include "support/environnement.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tulvane;

namespace {

// Full settings key: the kCleParametres prefix followed by the setting's name. It is used both to
// seed the fake settings and to read back what was saved.
QString valeur(const char* nom)
{
    return QString::fromLatin1(player::kCleParametres) + QString::fromLatin1(nom);
}

// A program folder with two stations, a play list of three files elsewhere, and the start
// of the program up to the tray form's start-up step, which reads the settings.
class Demarrage {
public:
    // The stations file is written, enciphered with the list key, before Form_Load, so Alpha is
    // station 0 and Beta station 1. By default reels leaves both the players and the settings as
    // fakes.
    explicit Demarrage(test::ContexteDeTest::Reels reels = {}) : t(reels)
    {
        test::writeFile(t.dossier() / "Radios.sys",
                        components::chiffrerListeRadios({{"Alpha", "http://a/1", "http://a/2"},
                                                         {"Beta", "http://b/1", "http://b/2"}},
                                                        components::kCleListeRadios));
        ctx.fInterface().Form_Load();
    }

    // The settings are read on this timer of the tray form, so each test seeds its values before
    // calling it.
    void lireParametres() { ctx.fSYS().Timer2_Timer(); }

    // Declared before the references, which bind into the context it owns.
    test::ContexteDeTest t;
    app::Contexte& ctx = t.ctx();
    player::FInterface& f = ctx.fInterface();
    playlist::FListe& liste = ctx.fListe();
};

// Three files and the play list that holds them, in their own folder.
class ListeDeTrois {
public:
    // A short-lived context writes three 2000-byte files, adds them as rows 1 to 3 and saves the
    // list. Only the folder and the list file outlive the constructor.
    ListeDeTrois()
    {
        test::ContexteDeTest t;
        for (const char* nom : {"un.mp3", "deux.mp3", "trois.mp3"}) {
            const auto fichier = dossier / nom;
            test::writeFile(fichier, test::filled(2000));
            t.ctx().fListe().fnAjouterFichierLite(QString::fromStdString(fichier.string()));
        }
        t.dialogues().answer(platform::MessageAnswer::Ok);  // "enregistrée avec succès"
        t.ctx().fListe().fnEnregistrerListe(chemin);
    }

    QString fichier(const char* nom) const { return QString::fromStdString((dossier / nom).string()); }

    // Declared before chemin, which is built from it.
    test::TempFolder dossier;
    QString chemin = QString::fromStdString((dossier / "soirée.tvl4").string());
};

// ---- Conversions of the stored texts ----

TEST(ConversionsParametres, BooleansAreTheLocalesWordsAndReadBackInBothLanguagesAndAsNumbers)
{
    // setDefault is process-wide, so the locale in force is kept here and put back at the end for
    // the tests that follow.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(player::texteBooleen(true), "Vrai");
    EXPECT_EQ(player::texteBooleen(false), "Faux");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(player::texteBooleen(true), "True");
    EXPECT_EQ(player::texteBooleen(false), "False");
    // A German locale also gets the English words.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(player::texteBooleen(true), "True");
    QLocale::setDefault(avant);

    // Reading accepts both languages' words in any case, and it accepts numbers. Zero is false and
    // any other value is true, including comma decimals and text with spaces around it. An empty
    // or unknown text gives no value.
    const std::vector<std::pair<QString, std::optional<bool>>> cas = {
        {"Vrai", true}, {"vrai", true}, {"TRUE", true}, {"Faux", false}, {"false", false}, {"0", false},
        {"-1", true}, {"2,5", true}, {" 0 ", false}, {"", std::nullopt}, {"oui", std::nullopt},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(player::booleenDuTexte(texte), attendu) << texte.toStdString();
}

TEST(ConversionsParametres, WholeNumbersRoundHalvesToEvenWithinSixteenBits)
{
    // 2.5 gives 2 and 3,5 gives 4, so halves go to the even neighbour. 32767 is kept, while 32768
    // and -32769 give no value. Exponent notation is read, so 1e3 becomes 1000.
    const std::vector<std::pair<QString, std::optional<int>>> cas = {
        {"3", 3},       {"-1", -1},          {"2.5", 2},         {"3,5", 4},     {"32767", 32767},
        {"32768", {}},  {"-32769", {}},      {"", {}},           {"deux", {}},   {"1e3", 1000},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(player::entier16DuTexte(texte), attendu) << texte.toStdString();
}

// ---- Reading ----

TEST(LireParametres, AFirstRunStartsInTheDesignState)
{
    // With nothing saved: the form is shown, there is no list address and no rows, no station is
    // highlighted and the form is not on top. The three bar checks are on with their bars shown,
    // and no message appears.
    Demarrage d;
    d.lireParametres();
    EXPECT_TRUE(d.f.isVisible());
    EXPECT_EQ(d.ctx.vAdresseListe, "");
    EXPECT_EQ(d.liste.nombreLignes(), 0);
    EXPECT_EQ(player::stationSurlignee(*d.f.Combo1), -1);
    EXPECT_FALSE(d.liste.menu("toujour_premier_plan")->isChecked());
    EXPECT_FALSE(d.f.windowFlags() & Qt::WindowStaysOnTopHint);
    for (const char* entree : {"choix_affichage0", "choix_affichage1", "choix_affichage2"})
        EXPECT_TRUE(d.liste.menu(entree)->isChecked()) << entree;
    EXPECT_FALSE(d.liste.Toolbar1->isHidden());
    EXPECT_FALSE(d.liste.Picture6->isHidden());
    EXPECT_FALSE(d.liste.StatusBar1->isHidden());
    EXPECT_TRUE(d.t.dialogues().questions().empty());
}

TEST(LireParametres, OnlyVraiOrTrueExactlyPutsThePlayerOnTop)
{
    // This read is stricter than booleenDuTexte. vrai, TRUE and -1, which booleenDuTexte reads as
    // true, leave the player off top here. Both menus and the window flag follow the result.
    const std::pair<const char*, bool> cas[] = {
        {"Vrai", true}, {"True", true}, {"vrai", false}, {"TRUE", false}, {"Faux", false}, {"-1", false},
    };
    for (const auto& [texte, dessus] : cas) {
        // A fresh start for each case, since each start reads the settings once.
        Demarrage d;
        d.t.reglages().ecrireValeur(valeur("PremierPlan"), texte);
        d.lireParametres();
        EXPECT_EQ(d.liste.menu("toujour_premier_plan")->isChecked(), dessus) << texte;
        EXPECT_EQ(d.ctx.fSYS().menu("toujour_premier_plan")->isChecked(), dessus) << texte;
        EXPECT_EQ(bool(d.f.windowFlags() & Qt::WindowStaysOnTopHint), dessus) << texte;
    }
}

TEST(LireParametres, TheSavedStationIsHighlightedOnlyWhenItIsInTheList)
{
    // With two stations, only 0 and 1 are in the list. 2, -7, 99999 and x leave nothing
    // highlighted, and -1 also means none.
    const std::pair<const char*, int> cas[] = {{"1", 1}, {"0", 0}, {"-1", -1}, {"2", -1}, {"-7", -1},
                                               {"99999", -1}, {"x", -1}};
    for (const auto& [texte, entree] : cas) {
        Demarrage d;
        d.t.reglages().ecrireValeur(valeur("Radio"), texte);
        d.lireParametres();
        EXPECT_EQ(player::stationSurlignee(*d.f.Combo1), entree) << texte;
        EXPECT_TRUE(d.t.piste2().calls().empty()) << texte;  // highlighted, not tuned
    }
}

TEST(LireParametres, TheSavedRowIsLoadedNotPlayedAndARowOutsideTheListGivesRowOne)
{
    // 2.9 selects row 2, where rounding would give 3. 0, 4, -2, an empty text and a word all fall
    // back to row 1.
    const ListeDeTrois trois;
    const std::pair<const char*, int> cas[] = {{"2", 2}, {"3", 3}, {"2.9", 2}, {"0", 1}, {"4", 1},
                                               {"-2", 1}, {"", 1}, {"rien", 1}};
    for (const auto& [texte, ligne] : cas) {
        Demarrage d;
        d.t.reglages().ecrireValeur(valeur("ListeAdresse"), trois.chemin);
        d.t.reglages().ecrireValeur(valeur("ListePose"), texte);
        d.lireParametres();
        EXPECT_EQ(d.ctx.vAdresseListe, trois.chemin) << texte;
        ASSERT_EQ(d.liste.nombreLignes(), 3) << texte;
        // The saved row's file is loaded, selected alone and made bold, yet Play is never called
        // and the state stays 0.
        EXPECT_EQ(d.t.piste().FileName(), d.liste.cheminLigne(ligne)) << texte;
        EXPECT_EQ(d.liste.Liste->selectedItem(), ligne) << texte;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(d.liste.Liste->isSelected(i), i == ligne) << texte << " row " << i;
        EXPECT_TRUE(d.liste.Liste->isBold(ligne)) << texte;
        const auto& appels = d.t.piste().calls();
        EXPECT_EQ(std::count(appels.begin(), appels.end(), "Play"), 0) << texte;
        EXPECT_EQ(d.ctx.vEtat, 0) << texte;
    }
}

TEST(LireParametres, ASavedListThatIsGoneLeavesTheListEmptyAndIsWrittenBackUnchanged)
{
    // A list file that does not exist: no rows, nothing loaded and no message. Saving keeps the
    // address text as it was read and writes ListePose 0, since no row is loaded.
    const QString disparue = "/nulle-part/ancienne liste.tvl4";
    Demarrage d;
    d.t.reglages().ecrireValeur(valeur("ListeAdresse"), disparue);
    d.t.reglages().ecrireValeur(valeur("ListePose"), "2");
    d.lireParametres();
    EXPECT_EQ(d.ctx.vAdresseListe, disparue);
    EXPECT_EQ(d.liste.nombreLignes(), 0);
    EXPECT_EQ(d.t.piste().FileName(), "");
    EXPECT_TRUE(d.t.dialogues().questions().empty());

    player::fnSauverParametres(d.ctx);
    EXPECT_EQ(d.t.reglages().lireValeur(valeur("ListeAdresse")), disparue);
    EXPECT_EQ(d.t.reglages().lireValeur(valeur("ListePose")), "0");
}

TEST(LireParametres, TheBarsFollowTheirSavedChecks)
{
    Demarrage d;
    // Three spellings of false, a French word, a number and an English word, each hide their bar.
    d.t.reglages().ecrireValeur(valeur("Affichage1"), "Faux");
    d.t.reglages().ecrireValeur(valeur("Affichage2"), "0");
    d.t.reglages().ecrireValeur(valeur("Affichage3"), "False");
    d.lireParametres();
    for (const char* entree : {"choix_affichage0", "choix_affichage1", "choix_affichage2"})
        EXPECT_FALSE(d.liste.menu(entree)->isChecked()) << entree;
    EXPECT_TRUE(d.liste.Toolbar1->isHidden());
    EXPECT_TRUE(d.liste.Picture6->isHidden());
    EXPECT_TRUE(d.liste.StatusBar1->isHidden());
}

// Qt gives the station list a current row as soon as it has the keyboard focus, as it has
// at every start: that row is no choice, neither for the play button nor for "Radio".
TEST(SauverParametres, TheSavedStationIsTheOneTheUserChoseNotTheOneTheFocusGives)
{
    Demarrage d;
    d.lireParametres();
    // The window must be active before setFocus can give the station list the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.f));
    d.f.BTN9_Click();
    QListWidget& stations = *d.f.Combo1;
    stations.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(stations.hasFocus());
    ASSERT_EQ(stations.currentRow(), 0) << "Qt's own current row";

    // Play with only Qt's current row: the status line asks for a station, the radio player is
    // untouched and Radio saves as -1.
    d.f.BTNcmd_Click(0);
    EXPECT_EQ(d.f.Label23->text(), "Veuillez choisir une station");
    EXPECT_TRUE(d.t.piste2().calls().empty());
    player::fnSauverParametres(d.ctx);
    EXPECT_EQ(d.t.reglages().valeurs().value(valeur("Radio")), "-1");

    // A real click on Beta, row 1, counts as a choice: play tunes Beta's first address and Radio
    // saves as 1.
    QTest::mouseClick(stations.viewport(), Qt::LeftButton, {}, stations.visualItemRect(stations.item(1)).center());
    d.f.BTNcmd_Click(0);
    EXPECT_EQ(d.t.piste2().FileName(), "http://b/1");
    player::fnSauverParametres(d.ctx);
    EXPECT_EQ(d.t.reglages().valeurs().value(valeur("Radio")), "1");

    // A double click is a click, then the double click.
    const QPoint alpha = stations.visualItemRect(stations.item(0)).center();
    // The click before the double click selects Alpha, and the double click tunes Alpha's first
    // address.
    QTest::mouseClick(stations.viewport(), Qt::LeftButton, {}, alpha);
    QTest::mouseDClick(stations.viewport(), Qt::LeftButton, {}, alpha);
    EXPECT_EQ(d.t.piste2().FileName(), "http://a/1");
}

// ---- Writing, then a restart, through a real settings file ----

class ParametresReels : public testing::Test {
protected:
    // Points the settings file into a temporary folder, the one fichierReglages names.
    ParametresReels() { environnement.definir("XDG_CONFIG_HOME", config.path().string()); }

    QString fichierReglages() const
    {
        return QString::fromStdString((config / "Tulvane Adv 4.2.conf").string());
    }

    test::TempFolder config;
    test::Environnement environnement;
    // A real settings store with fake players.
    const test::ContexteDeTest::Reels reels{.lecteurs = false, .reglages = true};
};

TEST_F(ParametresReels, WhatTheQuitWritesTheNextStartRestores)
{
    const ListeDeTrois trois;
    {
        // The braces end this first run, quit included, before the file is read and a second start
        // begins.
        Demarrage d(reels);
        d.lireParametres();
        d.liste.fnChargerListe(trois.chemin);
        // The player's file, deux.mp3, is row 2 of the loaded list, which the quit saves as
        // ListePose=2.
        d.t.piste().setFileName(trois.fichier("deux.mp3"));
        d.liste.toujour_premier_plan_Click();
        d.f.Combo1->setCurrentRow(1);
        // Display choice 2 hides the status bar and is saved as Affichage3 false.
        d.liste.choix_affichage_Click(2);
        ASSERT_TRUE(d.liste.StatusBar1->isHidden());

        // A Yes is queued for the dialogue the quit raises.
        d.t.dialogues().answer(platform::MessageAnswer::Yes);
        d.f.BTN11_Click();
    }

    QFile fichier(fichierReglages());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(fichier.readAll());
    // The expected words come from texteBooleen, so the check holds in whatever locale the test
    // runs.
    const QString vrai = player::texteBooleen(true);
    const QString faux = player::texteBooleen(false);
    for (const QString& ligne : {QString("ListePose=2"), "PremierPlan=" + vrai, QString("Radio=1"),
                                 "Affichage1=" + vrai, "Affichage2=" + vrai, "Affichage3=" + faux})
        EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString() << " in\n" << texte.toStdString();
    EXPECT_TRUE(texte.contains("ListeAdresse=")) << texte.toStdString();

    Demarrage d(reels);
    d.lireParametres();
    EXPECT_EQ(d.ctx.vAdresseListe, trois.chemin);
    ASSERT_EQ(d.liste.nombreLignes(), 3);
    EXPECT_EQ(d.t.piste().FileName(), trois.fichier("deux.mp3"));
    EXPECT_EQ(d.liste.Liste->selectedItem(), 2);
    EXPECT_EQ(player::stationSurlignee(*d.f.Combo1), 1);
    EXPECT_TRUE(d.liste.menu("toujour_premier_plan")->isChecked());
    EXPECT_TRUE(d.f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d.liste.menu("choix_affichage0")->isChecked());
    EXPECT_TRUE(d.liste.menu("choix_affichage1")->isChecked());
    EXPECT_FALSE(d.liste.menu("choix_affichage2")->isChecked());
    // isHidden reflects an explicit hide even while the form has never been shown. After show,
    // isVisible confirms the status bar stays off and the toolbar on.
    EXPECT_TRUE(d.liste.StatusBar1->isHidden());
    EXPECT_FALSE(d.liste.Toolbar1->isHidden());
    d.liste.show();
    EXPECT_FALSE(d.liste.StatusBar1->isVisible());
    EXPECT_TRUE(d.liste.Toolbar1->isVisible());
}

TEST(SauverParametres, AfterAFirstRunTheSevenValuesHoldTheDesignState)
{
    // A first run saved at once. QMap equality means exactly these seven keys are written: no
    // list, row 0, not on top, no station and all three bars on.
    Demarrage d;
    d.lireParametres();
    player::fnSauverParametres(d.ctx);
    const QString vrai = player::texteBooleen(true);
    const QMap<QString, QString> attendu = {
        {valeur("ListeAdresse"), ""}, {valeur("ListePose"), "0"}, {valeur("PremierPlan"), player::texteBooleen(false)},
        {valeur("Radio"), "-1"},      {valeur("Affichage1"), vrai}, {valeur("Affichage2"), vrai},
        {valeur("Affichage3"), vrai},
    };
    EXPECT_EQ(d.t.reglages().valeurs(), attendu);
}

}  // namespace
