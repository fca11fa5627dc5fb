// Targets on the 2-core build machine: one keystroke over in-memory fields
// under 10 us; with the settings written durably to disk, the 99th
// percentile under 2 ms. The batch benchmark reports conversions per second.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "layer/memory_dialog_host.h"
#include "layer/memory_profile_store.h"
#include "app/platform/settings_store.h"
#include "core/currency.h"
#include "ui/globals.h"
#include "ui/tarvex_dlg.h"

namespace {

constexpr tarvex::NumericConv kGerman{",", "."};
constexpr const char* kKeystrokes[] = {"1", "12", "125", "125,5", "125,50", "125,5", "125", "12"};

// The converter window in memory, its labels as the template leaves them.
struct Window {
    tarvex::MemoryDialogHost host;
    CTarvexDlg dlg;

    explicit Window(tarvex::ProfileStore& store) : dlg(host, store) {
        ResetConverterGlobals();
        g_pNumericConv = &kGerman;
        for (int row = 0; row < tarvex::kCurrencyCount; ++row) {
            host.SetInitialText(g_aCurrency[row].labelId, g_aCurrency[row].code);
        }
        host.SetInitialText(1015, "-");
        host.SetChangeHandler([this] { dlg.OnChangeAmount(); });
    }
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void BM_KeystrokeInMemory(benchmark::State& state) {
    tarvex::MemoryProfileStore store;
    Window window(store);
    std::size_t i = 0;
    for (auto _ : state) {
        window.host.SetDlgItemText(1001, kKeystrokes[i++ % std::size(kKeystrokes)]);
        // The write log grows with every recalculation; keep it from dominating.
        if ((i & 1023) == 0) window.host.ClearRecords();
    }
    benchmark::DoNotOptimize(window.host.Text(1012));
}
BENCHMARK(BM_KeystrokeInMemory);

void BM_KeystrokeDurableSettings(benchmark::State& state) {
    // TARVEX_BENCH_DIR picks the file system, e.g. a tmpfs to leave the disk out.
    QTemporaryDir dir(qEnvironmentVariable("TARVEX_BENCH_DIR", QDir::tempPath()) +
                      QStringLiteral("/tarvex-bench-XXXXXX"));
    tarvex::SettingsStore store(
        tarvex::SettingsStore::FilePathFor(dir.path(), QStringLiteral("Tarvex")));
    Window window(store);
    std::vector<double> micros;
    micros.reserve(10000);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.host.SetDlgItemText(1001, kKeystrokes[i++ % std::size(kKeystrokes)]);
        const auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        if ((i & 1023) == 0) window.host.ClearRecords();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_KeystrokeDurableSettings)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// tarvex-convert --batch --json over a file of lines, the process start included.
void BM_ConvertBatchJson(benchmark::State& state) {
    const long lines = state.range(0);
    QTemporaryDir dir;
    const std::string input = dir.path().toStdString() + "/batch.txt";
    {
        std::ofstream out(input);
        const char* codes[] = {"DEM", "EUR", "ITL", "FRF", "grd"};
        for (long i = 0; i < lines; ++i) {
            out << codes[i % 5] << '\t' << (i % 997) << ",5*" << (i % 7 + 1) << '\n';
        }
    }
    const std::string command = std::string("'") + TARVEX_CONVERT_PATH +
                                "' --batch --json -l de_DE <'" + input + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("tarvex-convert failed");
    }
    state.counters["conversions_per_s"] =
        benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertBatchJson)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
