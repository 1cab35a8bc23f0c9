// Speed of the conversion path a user waits on. ConvertToText runs over every ordered pair of
// units of the same category in three result forms, returning a string and writing into the
// caller's buffer; snprintf("%.6f") of the same converted doubles is the floor it is measured
// against (it only formats, ConvertToText converts too). ConvertValue and FormatResult alone
// show how the time divides. A typed line, read and converted, is timed for a pair of the lists
// and for composed units.
#include "Dravenholm_Units.h"
#include "Query.h"
#include "QueryResult.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>

using namespace dravenholm;

namespace {

struct Pair {
    UnitIndex from;
    UnitIndex to;
};

// Every ordered pair of one category that converts the sample value without a fault.
const std::vector<Pair>& Pairs() {
    static const std::vector<Pair> pairs = [] {
        std::vector<Pair> all;
        for (const auto& range : CategoryRanges)
            for (int a = range.first; a < range.first + range.count; ++a)
                for (int b = range.first; b < range.first + range.count; ++b) {
                    try {
                        ConvertValue(static_cast<UnitIndex>(a), static_cast<UnitIndex>(b), 0.75);
                        all.push_back({static_cast<UnitIndex>(a), static_cast<UnitIndex>(b)});
                    } catch (...) {
                    }
                }
        return all;
    }();
    return pairs;
}

void ConvertToTextAllPairs(benchmark::State& state, int decimals, ResultFormat format) {
    const auto& pairs = Pairs();
    for (auto _ : state)
        for (const auto& p : pairs)
            benchmark::DoNotOptimize(ConvertToText(p.from, p.to, decimals, 0.75, format));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}

// The same through the overload that writes into the caller's buffer: no allocation at all.
void ConvertToTextIntoBuffer(benchmark::State& state, int decimals, ResultFormat format) {
    const auto& pairs = Pairs();
    NumberTextBuffer buffer;
    for (auto _ : state)
        for (const auto& p : pairs)
            benchmark::DoNotOptimize(ConvertToText(p.from, p.to, decimals, 0.75, format, buffer));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}

// The two halves apart: converting the value, and writing the converted doubles.
void ConvertValueAllPairs(benchmark::State& state) {
    const auto& pairs = Pairs();
    for (auto _ : state)
        for (const auto& p : pairs)
            benchmark::DoNotOptimize(ConvertValue(p.from, p.to, 0.75));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}

void FormatResultIntoBuffer(benchmark::State& state, int decimals, ResultFormat format) {
    std::vector<double> values;
    for (const auto& p : Pairs())
        values.push_back(ConvertValue(p.from, p.to, 0.75));
    NumberTextBuffer buffer;
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(FormatResult(v, decimals, format, buffer));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void SnprintfFloor(benchmark::State& state) {
    std::vector<double> values;
    for (const auto& p : Pairs())
        values.push_back(ConvertValue(p.from, p.to, 0.75));
    char buf[512];
    for (auto _ : state)
        for (double v : values) {
            std::snprintf(buf, sizeof buf, "%.6f", v);
            benchmark::DoNotOptimize(buf);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void SineOfHugeAngle(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DegreesToSine(1e300));
}

void SineOfManyTurns(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DegreesToSine(3600000));
}

} // namespace

BENCHMARK_CAPTURE(ConvertToTextAllPairs, Fixed6, 6, ResultFormat::Fixed);
BENCHMARK_CAPTURE(ConvertToTextAllPairs, Number2, 2, ResultFormat::Number);
BENCHMARK_CAPTURE(ConvertToTextAllPairs, Scientific, 0, ResultFormat::Scientific);
BENCHMARK_CAPTURE(ConvertToTextIntoBuffer, Fixed6, 6, ResultFormat::Fixed);
BENCHMARK_CAPTURE(ConvertToTextIntoBuffer, Number2, 2, ResultFormat::Number);
BENCHMARK_CAPTURE(ConvertToTextIntoBuffer, Scientific, 0, ResultFormat::Scientific);
BENCHMARK(ConvertValueAllPairs);
BENCHMARK_CAPTURE(FormatResultIntoBuffer, Fixed6, 6, ResultFormat::Fixed);
BENCHMARK_CAPTURE(FormatResultIntoBuffer, Scientific, 0, ResultFormat::Scientific);
BENCHMARK(SnprintfFloor);
BENCHMARK(SineOfHugeAngle);
BENCHMARK(SineOfManyTurns);

// One typed line read and converted, as quick convert and --convert do it.
void TypedLine(benchmark::State& state, const char* line) {
    for (auto _ : state) {
        const QueryResult result = ConvertParsedQuery(ParseQuery(line), {});
        benchmark::DoNotOptimize(result.result.data());
    }
}
BENCHMARK_CAPTURE(TypedLine, ListsPair, "350 °F to °C");
BENCHMARK_CAPTURE(TypedLine, Prefixed, "1 MPa to psi");
BENCHMARK_CAPTURE(TypedLine, Composed, "0.6 W/(m·K) to Btu/(h·ft·°F)");
BENCHMARK_CAPTURE(TypedLine, ComposedReciprocal, "5 l/100km to mpg USA");

BENCHMARK_MAIN();
