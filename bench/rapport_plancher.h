#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

// The console report, then for each benchmark that has a floor (the same name with
// "_Plancher", the same argument): ours, the floor and how many times the floor ours takes;
// and for each of ours run at several sizes, how its time grows from one size to the next.
// Medians when the run is repeated.
class RapportAvecPlancher final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0)
                continue;
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (mediane || (r.run_type == Run::RT_Iteration && r.repetitions <= 1))
                temps_[r.run_name.function_name][{std::stol(r.run_name.args), r.run_name.args}] =
                    r.real_accumulated_time / double(r.iterations);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        constexpr std::string_view marque = "_Plancher";
        for (const auto& [nom, tailles] : temps_) {
            if (nom.ends_with(marque))
                continue;
            const auto plancher = temps_.find(nom + std::string(marque));
            const double* avant = nullptr;
            std::string tailleAvant;
            for (const auto& [taille, notre] : tailles) {
                std::printf("%s/%s : la nôtre %9.2f ms", nom.c_str(), taille.second.c_str(), notre * 1e3);
                if (plancher != temps_.end() && plancher->second.contains(taille)) {
                    const double bas = plancher->second.at(taille);
                    std::printf(", plancher %8.2f ms : %6.2f fois le plancher", bas * 1e3, notre / bas);
                }
                if (avant != nullptr)
                    std::printf(" ; %.1f fois le temps à %s", notre / *avant, tailleAvant.c_str());
                std::printf("\n");
                avant = &notre;
                tailleAvant = taille.second;
            }
        }
    }

private:
    // By name, then by size (the first argument) and all the arguments.
    std::map<std::string, std::map<std::pair<long, std::string>, double>> temps_;
};
