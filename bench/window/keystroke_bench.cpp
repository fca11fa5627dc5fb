#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "layer/memory_profile_store.h"
#include "app/platform/settings_store.h"
#include "app/window/converter_window.h"
#include "res/resource_ids.h"
#include "ui/globals.h"

namespace {

constexpr int kDemField = 1001;

// Sends one key press and release to the widget the way the platform would
// deliver a keystroke; the recalculation and the durable settings write run
// inside the press, so the call returns when everything is updated.
void Keystroke(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

// Alternates typing a digit and deleting it, so the field stays short and
// every keystroke changes its text.
void MeasureKeystrokes(benchmark::State& state, tarvex::ProfileStore& store) {
    tarvex::HostOptions options;
    options.uiLocale = QLocale("de_DE");
    options.numericLocaleName = "de_DE";
    options.beep = [] {};
    ResetConverterGlobals();
    tarvex::TarvexDialogWindow window(store, std::move(options));
    window.Initialize();
    window.show();
    QLineEdit* dem = window.Controls().Edit(kDemField);
    dem->setFocus();
    dem->setText("1234");
    QApplication::processEvents();

    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    bool typeDigit = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (typeDigit) {
            Keystroke(dem, Qt::Key_5, "5");
        } else {
            Keystroke(dem, Qt::Key_Backspace, QString());
        }
        const auto end = std::chrono::steady_clock::now();
        typeDigit = !typeDigit;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (window.Controls().Edit(1000)->text().isEmpty() ||
        store.GetProfileInt("Einstellungen", "ID", 0) != 1001) {
        state.SkipWithError("the keystrokes did not recalculate");
    }
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
    window.reject();
}

// The whole road: the settings file on disk, each write durable.
void BM_KeystrokeIntoDem(benchmark::State& state) {
    // TARVEX_BENCH_DIR picks the file system, e.g. a tmpfs to leave the disk out.
    const QString base = qEnvironmentVariable("TARVEX_BENCH_DIR", QDir::tempPath());
    QTemporaryDir dir(base + "/tarvex-bench-XXXXXX");
    tarvex::SettingsStore store(dir.filePath("Pellmor/tarvex.conf"));
    MeasureKeystrokes(state, store);
}
BENCHMARK(BM_KeystrokeIntoDem)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The window's share alone: the same keystrokes with the settings in memory.
void BM_KeystrokeIntoDemSettingsInMemory(benchmark::State& state) {
    tarvex::MemoryProfileStore store;
    MeasureKeystrokes(state, store);
}
BENCHMARK(BM_KeystrokeIntoDemSettingsInMemory)
    ->Iterations(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
