// The radio on the window's thread: entering radio mode with a station name of a megabyte
// (painted offscreen), and tuning away from a station whose server never answers.
#include "components/qt_media_player.h"
#include "components/station_cipher.h"
#include "fakes/contexte_test.h"
#include "fakes/station_locale.h"
#include "player/finterface.h"
#include "player/fsys.h"
#include "principal_fenetres.h"
#include "support/bytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace tulvane;

namespace {

void traiterEvenements(int millisecondes)
{
    QElapsedTimer depuis;
    depuis.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (depuis.elapsed() < millisecondes);
}

// Arg: the length of the first station's name.
void BM_EntreeEnModeRadio(benchmark::State& state)
{
    test::ContexteDeTest t;
    const std::string nom(static_cast<std::size_t>(state.range(0)), 'n');
    test::writeFile(t.dossier() / "Radios.sys",
                    components::chiffrerListeRadios({{nom, "http://a/1", "http://a/2"}, {"Beta", "http://b/1", "-"}},
                                                    components::kCleListeRadios));
    player::FInterface& f = t.ctx().fInterface();
    f.Form_Load();
    t.ctx().fSYS().Timer2_Timer();
    traiterEvenements(50);
    for (auto _ : state) {
        f.BTN9_Click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        f.BTN9_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EntreeEnModeRadio)->Arg(20)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Only the write of the new address is timed: the wait for the connection is not.
void BM_ChangementDepuisUneStationMuette(benchmark::State& state)
{
    test::StationLocale muette(test::StationLocale::Cadence::Muette);
    components::QtMediaPlayer radio;
    radio.setFileName(muette.adresse());
    for (auto _ : state) {
        state.PauseTiming();
        traiterEvenements(300);
        state.ResumeTiming();
        radio.setFileName(muette.adresse());
    }
}
BENCHMARK(BM_ChangementDepuisUneStationMuette)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    components::prepareMediaBackend();
    return executerBancsFenetres(argc, argv);
}
