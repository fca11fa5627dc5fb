// FormatAmount and ReadNumber against snprintf and strtod on typical amounts.
// The target: FormatAmount with two places no slower than snprintf("%.2f")
// alone. The ratios are printed after the table.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/amount_format.h"
#include "core/number_text.h"

namespace {

constexpr std::size_t kSampleCount = 4096;

// Amounts from 0.01 to 1e9, spread evenly over the orders of magnitude, as
// typed (two decimals) and as converted (full doubles).
const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = [] {
        std::mt19937_64 random(2002);
        std::uniform_real_distribution<double> exponent(-2.0, 9.0);
        std::vector<double> values;
        for (std::size_t i = 0; i < kSampleCount; ++i) {
            const double x = std::pow(10.0, exponent(random));
            values.push_back(i % 2 ? x : std::round(x * 100) / 100);
        }
        return values;
    }();
    return amounts;
}

const std::vector<std::string>& AmountTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> values;
        char text[64];
        for (const double x : Amounts()) {
            std::snprintf(text, sizeof text, values.size() % 2 ? "%.16f" : "%.2f", x);
            values.emplace_back(text);
        }
        return values;
    }();
    return texts;
}

// The grouping a caller of snprintf would add: a separator every three
// integer digits, counted from the decimal point.
void GroupInThrees(const char* fixed, char* dest, char separator) {
    const char* point = fixed;
    while (*point && *point != '.') ++point;
    const char* digits = fixed + (*fixed == '-' ? 1 : 0);
    char* out = dest;
    if (digits != fixed) *out++ = '-';
    auto integerDigits = point - digits;
    for (const char* p = digits; p < point; ++p) {
        *out++ = *p;
        --integerDigits;
        if (integerDigits > 0 && integerDigits % 3 == 0) *out++ = separator;
    }
    while ((*out++ = *point++) != '\0') {
    }
}

void FormatAmountPlaces(benchmark::State& state) {
    const int places = static_cast<int>(state.range(0));
    const auto& amounts = Amounts();
    char text[200];
    std::size_t i = 0;
    for (auto _ : state) {
        tarvex::FormatAmount(text, sizeof text, amounts[i++ % kSampleCount], places, ',', '.');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatAmountPlaces)->Arg(2)->Arg(9);

void SnprintfGrouped(benchmark::State& state) {
    const int places = static_cast<int>(state.range(0));
    const auto& amounts = Amounts();
    char fixed[200];
    char text[200];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(fixed, sizeof fixed, "%.*f", places, amounts[i++ % kSampleCount]);
        GroupInThrees(fixed, text, ',');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(SnprintfGrouped)->Arg(2)->Arg(9);

void SnprintfAlone(benchmark::State& state) {
    const int places = static_cast<int>(state.range(0));
    const auto& amounts = Amounts();
    char text[200];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.*f", places, amounts[i++ % kSampleCount]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(SnprintfAlone)->Arg(2)->Arg(9);

void FormatFixedSixteen(benchmark::State& state) {
    const auto& amounts = Amounts();
    char text[200];
    std::size_t i = 0;
    for (auto _ : state) {
        tarvex::FormatFixed(text, sizeof text, amounts[i++ % kSampleCount], 16, '.');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatFixedSixteen);

void ReadNumberAmounts(benchmark::State& state) {
    const auto& texts = AmountTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvex::ReadNumber(texts[i++ % kSampleCount].c_str(), '.'));
    }
}
BENCHMARK(ReadNumberAmounts);

void StrtodAmounts(benchmark::State& state) {
    const auto& texts = AmountTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts[i++ % kSampleCount].c_str(), nullptr));
    }
}
BENCHMARK(StrtodAmounts);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                nanoseconds_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() * 1e9 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* what, const std::string& ours, const std::string& theirs) const {
        const auto a = nanoseconds_.find(ours);
        const auto b = nanoseconds_.find(theirs);
        if (a == nanoseconds_.end() || b == nanoseconds_.end()) return;
        std::printf("%-44s %6.2f  (%.1f ns / %.1f ns; below 1 is faster)\n", what,
                    a->second / b->second, a->second, b->second);
    }

  private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (ours / C library):\n");
    reporter.PrintRatio("FormatAmount 2 places / snprintf %.2f alone", "FormatAmountPlaces/2",
                        "SnprintfAlone/2");
    reporter.PrintRatio("FormatAmount 2 places / snprintf + grouping", "FormatAmountPlaces/2",
                        "SnprintfGrouped/2");
    reporter.PrintRatio("FormatAmount 9 places / snprintf %.9f alone", "FormatAmountPlaces/9",
                        "SnprintfAlone/9");
    reporter.PrintRatio("FormatAmount 9 places / snprintf + grouping", "FormatAmountPlaces/9",
                        "SnprintfGrouped/9");
    reporter.PrintRatio("ReadNumber / strtod", "ReadNumberAmounts", "StrtodAmounts");
    benchmark::Shutdown();
    return 0;
}
