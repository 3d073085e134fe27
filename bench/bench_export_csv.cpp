// The CSV export of every row of a long list beside its floor: the very bytes it wrote,
// written again through the same whole-file write. The last lines give, for each size,
// ours, the floor and how many times the floor ours takes (rapport_plancher.h).
#include "fakes/contexte_test.h"
#include "platform/ansi_text.h"
#include "platform/list_view.h"
#include "playlist/fliste.h"
#include "principal_fenetres.h"
#include "rapport_plancher.h"

#include <QFile>

#include <benchmark/benchmark.h>


using namespace tulvane;

namespace {

// Rows shaped like real ones: artists, albums and genres repeat, a comment now and then
// holds a quote to double.
std::vector<std::vector<QString>> lignes(int n)
{
    std::vector<std::vector<QString>> l;
    l.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const QString nom = QString("%1 - Titre numéro %2.mp3").arg(i % 12 + 1, 2, 10, QChar('0')).arg(i);
        l.push_back({nom, QString("Artiste %1").arg(i % 2000), QString("Titre numéro %1").arg(i),
                     QString("Album %1").arg(i % 5000), i % 2 ? "Rock" : "Électro", "192 kbps",
                     "/home/moi/Musique/" + nom, "03:45", i % 10 ? "" : "dit \"oui\""});
    }
    return l;
}

struct Export {
    test::ContexteDeTest t;
    playlist::FListe& liste = t.ctx().fListe();
    QString cible = QString::fromStdString((t.dossier() / "export.csv").string());

    explicit Export(int n)
    {
        liste.Liste->addItems(lignes(n));
        liste.Sélectionner_tout_Click();
    }

    void exporter()
    {
        t.dialogues().answerSave(cible);
        t.dialogues().answer(platform::MessageAnswer::Ok);
        liste.Exporter_Click();
    }
};

void BM_ExporterCsv(benchmark::State& state)
{
    Export e(static_cast<int>(state.range(0)));
    for (auto _ : state)
        e.exporter();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExporterCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExporterCsv_Plancher(benchmark::State& state)
{
    Export e(static_cast<int>(state.range(0)));
    e.exporter();
    QFile exporte(e.cible);
    exporte.open(QIODevice::ReadOnly);
    const QByteArray octets = exporte.readAll();
    const QString copie = QString::fromStdString((e.t.dossier() / "copie.csv").string());
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::writeText(copie, octets));
    state.SetBytesProcessed(state.iterations() * octets.size());
}
BENCHMARK(BM_ExporterCsv_Plancher)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    RapportAvecPlancher rapport;
    return executerBancsFenetres(argc, argv, &rapport);
}
