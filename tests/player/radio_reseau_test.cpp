// The radio through the real media player, against stations on this machine.
#include "components/station_cipher.h"
#include "fakes/contexte_test.h"
#include "fakes/station_locale.h"
#include "player/finterface.h"
#include "player/fsys.h"
#include "support/bytes.h"

#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tulvane;
using test::StationLocale;

namespace {

// The status line says what the listener hears: the buffer's percentage while the sound has
// not started, then the station, and nothing else while it plays, whatever pace the
// station's server keeps.
class RadioReseau : public testing::TestWithParam<StationLocale::Cadence> {};

TEST_P(RadioReseau, BuffersUntilTheSoundStartsThenSaysTheStationItPlays)
{
    if (!QMediaPlayer().isAvailable())
        GTEST_SKIP() << "Qt Multimedia has no usable backend here";
    StationLocale station(GetParam());
    test::ContexteDeTest t(test::ContexteDeTest::Reels{.lecteurs = true, .reglages = false});
    test::writeFile(t.dossier() / "Radios.sys",
                    components::chiffrerListeRadios({{"Station d'essai", station.adresse().toStdString(), "-"}},
                                                    components::kCleListeRadios));
    app::Contexte& ctx = t.ctx();
    player::FInterface& f = ctx.fInterface();
    f.Form_Load();
    ctx.fSYS().Timer2_Timer();

    f.BTN9_Click();
    f.Combo1->setCurrentRow(0);
    f.BTNcmd_Click(0);
    EXPECT_EQ(f.Label23->text(), "Connexion avec le serveur...");

    // The texts the status line shows, in turn.
    QStringList vus{f.Label23->text()};
    QObject::connect(&f.Timer3, &QTimer::timeout, &f.Timer3, [&] {
        if (vus.isEmpty() || vus.back() != f.Label23->text())
            vus << f.Label23->text();
    });
    const QString connecte = "Connecté sur : Station d'essai";
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Label23->text() == connecte; }, 10000)) << vus.join(" | ").toStdString();
    QTest::qWait(3000);

    const QRegularExpression remplissage("^Mise en mémoire cache : [1-9]?[0-9]%$");
    const qsizetype premierConnecte = vus.indexOf(connecte);
    for (qsizetype i = 1; i < premierConnecte; ++i)
        EXPECT_TRUE(remplissage.match(vus[i]).hasMatch()) << vus.join(" | ").toStdString();
    EXPECT_EQ(vus.size(), premierConnecte + 1) << vus.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cadences, RadioReseau,
                         testing::Values(StationLocale::Cadence::AuDebit, StationLocale::Cadence::Rafale,
                                         StationLocale::Cadence::PlusVite),
                         StationLocale::nomDuCas);

}  // namespace
