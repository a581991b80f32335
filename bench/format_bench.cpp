// How many dates a second FormatDateTime formats on one core: the five fixed
// copy formats and "c" (date and time in the locale's formats).
//   build/bench/format_bench
#include "app/DateFormats.h"
#include "platform/runtime/FormatDateTime.h"

#include <benchmark/benchmark.h>

namespace {

const QString Formats[] = {
    FixedFormat(1), FixedFormat(2), FixedFormat(3),
    FixedFormat(4), FixedFormat(5), QStringLiteral("c"),
};

void BM_FormatEach(benchmark::State& state) {
    const QString& format = Formats[state.range(0)];
    const TFormatSettings settings = TFormatSettings::English();
    TDateTime value = EncodeDate(2024, 3, 5) + 0.7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDateTime(format, value, settings));
        value += 1.0001;
        if (value > 2900000) value = 0.5;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(format.toStdString());
}
BENCHMARK(BM_FormatEach)->DenseRange(0, 5);

// The six formats in turn with the system locale's settings, as the program
// formats them.
void BM_FormatAllSix(benchmark::State& state) {
    TDateTime value = EncodeDate(2024, 3, 5) + 0.7;
    for (auto _ : state) {
        for (const QString& format : Formats)
            benchmark::DoNotOptimize(FormatDateTime(format, value));
        value += 1.0001;
        if (value > 2900000) value = 0.5;
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_FormatAllSix);

} // namespace

BENCHMARK_MAIN();
