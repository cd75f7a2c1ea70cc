// The AI services panel's search over a catalog of 2,000 models against one of 200 models, in the
// same run: the search runs at every keystroke, so it must grow no faster than the catalog.
// Exits non-zero when the larger catalog takes more than 12 times as long.

#include "bench_ratio.h"
#include "settings/models/models_panel_texts.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double targetRatio = 12.0;
constexpr int providerCount = 20;

// 20 services, each with an equal share of the models; names with capitals and accents.
std::vector<ProviderConnectionView> catalog(int modelCount)
{
    std::vector<ProviderConnectionView> providers;
    for (int p = 0; p < providerCount; ++p) {
        ProviderConnectionView entry;
        entry.provider.id = QStringLiteral("service-%1").arg(p);
        entry.provider.name = QStringLiteral("Sérvice Gateway %1").arg(p);
        for (int m = 0; m < modelCount / providerCount; ++m)
            entry.models.push_back({.id = QStringLiteral("model-%1-%2").arg(p).arg(m),
                                    .providerID = entry.provider.id,
                                    .name = QStringLiteral("Modèle Large %1 Instruct").arg(m),
                                    .enabled = true});
        providers.push_back(std::move(entry));
    }
    return providers;
}

void search(benchmark::State& state)
{
    const std::vector<ProviderConnectionView> providers = catalog(int(state.range(0)));
    const QString query = models_panel::searchQuery(QStringLiteral(" modele large 97 "));
    for (auto _ : state)
        benchmark::DoNotOptimize(models_panel::visibleProviders(providers, query));
}
BENCHMARK(search)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const double small = bench_ratio::bestOf(*best, "search/200");
    const double large = bench_ratio::bestOf(*best, "search/2000");
    if (small <= 0 || large <= 0) {
        std::printf("models panel search: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const double ratio = large / small;
    std::printf("search of 2000 models / of 200 models (best of each): %.2f (target at most %.1f)\n", ratio, targetRatio);
    return ratio <= targetRatio ? 0 : 1;
}
