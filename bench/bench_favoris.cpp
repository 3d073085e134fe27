// "Favoris.dat" with 300,000 favourites: building the favourites menu at start-up, against
// the floor of reading and cutting the same file alone; the manager's opening, against the
// same floor; its "&Fermer" (the file written whole and the menu rebuilt), against the floor
// of writing the file alone. Then opening the menu when one name is 100 MB long. Prints each
// time, its floor and their ratio.
#include "fakes/contexte_test.h"
#include "platform/ansi_text.h"
#include "platform/text_lines.h"
#include "playlist/favoris.h"
#include "playlist/fliste.h"
#include "platform/list_view.h"
#include "tools/ffavoris.h"
#include "principal_fenetres.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

using namespace tulvane;

namespace {

constexpr int kFavoris = 300'000;

QString ecrireFichierFavoris(const test::TempFolder& dossier, int n, std::size_t longueurPremierNom = 0)
{
    std::vector<playlist::Favori> favoris;
    favoris.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        favoris.push_back({"Favori " + std::to_string(i), "/home/moi/Listes/liste " + std::to_string(i) + ".tvl4"});
    if (longueurPremierNom > 0)
        favoris.front().nom = std::string(longueurPremierNom, 'x');
    const QString chemin = QString::fromStdString((dossier.path() / playlist::kFichierFavoris).string());
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(QByteArray::fromStdString(playlist::ecrireFavoris(favoris)));
    return chemin;
}

// What the program does at start-up, on a window that has no favourite yet.
void BM_MenuDe300000Favoris(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<test::ContexteDeTest>();
        playlist::FListe& liste = t->ctx().fListe();
        ecrireFichierFavoris(t->dossier(), kFavoris);
        state.ResumeTiming();
        liste.fnChargerFavoris();
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFavoris);
}
BENCHMARK(BM_MenuDe300000Favoris)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The floor: the same file read and cut into lines, with nothing built from them.
void BM_Plancher(benchmark::State& state)
{
    test::TempFolder dossier;
    const QString chemin = ecrireFichierFavoris(dossier, kFavoris);
    for (auto _ : state) {
        const platform::TextContent contenu = platform::readText(chemin);
        benchmark::DoNotOptimize(platform::decouperLignes(contenu.text).size());
    }
    state.SetItemsProcessed(state.iterations() * kFavoris);
}
BENCHMARK(BM_Plancher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The manager's opening: its rows read from the file.
void BM_OuvrirLeGestionnaire(benchmark::State& state)
{
    test::ContexteDeTest t;
    ecrireFichierFavoris(t.dossier(), kFavoris);
    for (auto _ : state) {
        auto gestionnaire = std::make_unique<tools::FFavoris>(t.ctx());
        state.PauseTiming();
        gestionnaire.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFavoris);
}
BENCHMARK(BM_OuvrirLeGestionnaire)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

std::vector<playlist::Favori> favorisDe(const playlist::LectureFavoris& lecture)
{
    std::vector<playlist::Favori> favoris;
    for (const playlist::FavoriLu& f : lecture.favoris)
        favoris.push_back(f.favori);
    return favoris;
}

// The manager's "&Fermer" on the window that shows them: the old entries go, the file is
// written, the new entries come.
void BM_FermerLeGestionnaire(benchmark::State& state)
{
    test::ContexteDeTest t;
    playlist::FListe& liste = t.ctx().fListe();
    ecrireFichierFavoris(t.dossier(), kFavoris);
    liste.fnChargerFavoris();
    const std::vector<playlist::Favori> favoris =
        favorisDe(playlist::lireFavoris(platform::readText(t.ctx().cheminProgramme(playlist::kFichierFavoris)).text));
    for (auto _ : state)
        if (!liste.fnEnregistrerFavoris(favoris).ok())
            state.SkipWithError("Favoris.dat n'a pas pu être écrit");
    state.SetItemsProcessed(state.iterations() * kFavoris);
}
BENCHMARK(BM_FermerLeGestionnaire)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Its floor: the same favourites written whole, with no menu.
void BM_PlancherEcriture(benchmark::State& state)
{
    test::TempFolder dossier;
    const QString chemin = ecrireFichierFavoris(dossier, kFavoris);
    const std::vector<playlist::Favori> favoris = favorisDe(playlist::lireFavoris(platform::readText(chemin).text));
    for (auto _ : state)
        if (!platform::writeText(chemin, QByteArray::fromStdString(playlist::ecrireFavoris(favoris))).ok())
            state.SkipWithError("Favoris.dat n'a pas pu être écrit");
    state.SetItemsProcessed(state.iterations() * kFavoris);
}
BENCHMARK(BM_PlancherEcriture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Opening the menu, first entry a 100 MB name, until the window answers its next event.
void BM_OuvrirLeMenuAvecUnNomDe100Mo(benchmark::State& state)
{
    test::ContexteDeTest t;
    playlist::FListe& liste = t.ctx().fListe();
    ecrireFichierFavoris(t.dossier(), 3, std::size_t{100} << 20);
    liste.fnChargerFavoris();
    liste.show();
    QMenu& menu = *liste.menu("Playlist")->menu();
    for (auto _ : state) {
        menu.popup(liste.geometry().center());
        bool repondu = false;
        QMetaObject::invokeMethod(&liste, [&repondu] { repondu = true; }, Qt::QueuedConnection);
        while (!repondu)
            QCoreApplication::processEvents();
        state.PauseTiming();
        menu.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OuvrirLeMenuAvecUnNomDe100Mo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Keeps each benchmark's mean time to print the ratio at the end.
class Rapporteur : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> millisecondes;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred)
                millisecondes[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    Rapporteur rapporteur;
    const int resultat = executerBancsFenetres(argc, argv, &rapporteur);
    const auto comparer = [&](const char* quoi, const std::string& nous, const std::string& plancher) {
        const auto n = rapporteur.millisecondes.find(nous + "/iterations:3/real_time");
        const auto p = rapporteur.millisecondes.find(plancher + "/iterations:3/real_time");
        if (n != rapporteur.millisecondes.end() && p != rapporteur.millisecondes.end())
            std::printf("%d favoris, %s : %.0f ms, plancher %.0f ms, rapport %.1f\n", kFavoris, quoi, n->second,
                        p->second, n->second / p->second);
    };
    comparer("menu au démarrage (plancher : lire et découper le fichier)", "BM_MenuDe300000Favoris", "BM_Plancher");
    comparer("ouverture du gestionnaire (plancher : lire et découper le fichier)", "BM_OuvrirLeGestionnaire",
             "BM_Plancher");
    comparer("« &Fermer » du gestionnaire (plancher : écrire le fichier)", "BM_FermerLeGestionnaire",
             "BM_PlancherEcriture");
    return resultat;
}
