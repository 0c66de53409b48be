// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The conversion and the assessment beside a floor that leaves the digit
// work to std::from_chars / std::to_chars. The floor accepts and refuses the
// same texts and produces the same verdicts and messages (checked before any
// timing), so the ratio is the price of the hand-written rules alone.

#include "assessment/ConvertError.h"
#include "assessment/IntegerText.h"
#include "assessment/WeightAssessment.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(label) static_cast<void>(label)
#endif

namespace {

// ---- The floor -------------------------------------------------------------

class FloorError : public std::runtime_error
{
public:
    explicit FloorError(std::string_view text)
        : std::runtime_error(message(text))
    { }

private:
    static std::string message(std::string_view text)
    {
        std::string m;
        m.reserve(text.size() + 32);
        m += '\'';
        m += text;
        m += "' is not a valid integer value";
        return m;
    }
};

std::int32_t FloorStrToInt(std::string_view text)
{
    const char *first = text.data();
    const char *const last = first + text.size();
    while (first != last && *first == ' ')
        ++first;
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    int base = 10;
    if (first != last && (*first == '$' || *first == 'x' || *first == 'X')) {
        base = 16;
        ++first;
    } else if (last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        base = 16;
        first += 2;
    }
    // from_chars takes no sign of its own for an unsigned type, so "+-5"
    // and "$-5" are refused here as they are by the rules.
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, base);
    if (error != std::errc{} || end != last)
        throw FloorError(text);
    if (base == 16)
        return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        throw FloorError(text);
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

weight::LastAssessmentValues floorValues;

std::string FloorAssessWeight(std::string_view weightText, std::string_view heightText)
{
    floorValues.BodyWeight = FloorStrToInt(weightText);
    floorValues.BodyHeight = FloorStrToInt(heightText);
    floorValues.IdealWeight = std::int64_t{floorValues.BodyHeight} - 100;
    const std::int64_t d = std::int64_t{floorValues.BodyWeight} - floorValues.IdealWeight;
    floorValues.WeightDifference = d < 0 ? -d : d;
    if (floorValues.IdealWeight == floorValues.BodyWeight)
        return "Ваш вес оптимален";
    const std::string_view prefix = floorValues.IdealWeight > floorValues.BodyWeight
        ? std::string_view("Вам надо поправиться на")
        : std::string_view("Вам надо похудеть на");
    char digits[24];
    const auto end
        = std::to_chars(digits, digits + sizeof digits, floorValues.WeightDifference).ptr;
    std::string verdict;
    verdict.reserve(prefix.size() + static_cast<std::size_t>(end - digits) + 5);
    verdict += prefix;
    verdict.append(digits, end);
    verdict += "кг.";
    return verdict;
}

// ---- The mix ---------------------------------------------------------------

struct TextPair
{
    std::string weight;
    std::string height;
};

// What people type.
const std::vector<TextPair> typicalPairs = {
    {"80", "170"},
    {"65", "170"},
    {"70", "170"},
    {"92", "181"},
    {"54", "163"},
    {"110", "190"},
};
// Limits, wrapping, hexadecimal and padded texts.
const std::vector<TextPair> extremePairs = {
    {"-2147483648", "100"},
    {"2147483647", "-2147483548"},
    {"$FFFFFFFF", "0X7FFFFFFF"},
    {"   0000000000002147483647", "x80000000"},
    {"+0", "-0"},
    {"  -5", "0x5F"},
};
// Refused texts, each failing at a different step.
const std::vector<TextPair> invalidPairs = {
    {"", "170"},
    {"70 ", "170"},
    {"abc", "170"},
    {"2147483648", "170"},
    {"80", "\t170"},
    {"80", "$"},
    {"- 5", "170"},
    {"$100000000", "170"},
};

template <typename Convert>
std::optional<std::string> outcome(Convert convert, const TextPair &pair)
{
    try {
        return convert(pair.weight, pair.height);
    } catch (const std::runtime_error &error) {
        return std::string("error: ") + error.what();
    }
}

// A floor that took a different path would make the ratio meaningless.
void checkFloorAgrees()
{
    for (const auto *pairs : {&typicalPairs, &extremePairs, &invalidPairs}) {
        for (const TextPair &pair : *pairs) {
            const auto production = outcome(weight::AssessWeight, pair);
            const auto floor = outcome(FloorAssessWeight, pair);
            if (production != floor) {
                std::fprintf(stderr, "floor disagrees on '%s' / '%s': '%s' vs '%s'\n",
                    pair.weight.c_str(), pair.height.c_str(), production->c_str(), floor->c_str());
                std::exit(1);
            }
        }
    }
}

// ---- Benchmarks ------------------------------------------------------------

// One pass over a mix: each pair's two texts converted (a refused weight
// text leaves the height unconverted, as in the assessment).
template <typename Convert> void conversionPass(Convert convert, const std::vector<TextPair> &pairs)
{
    for (const TextPair &pair : pairs) {
        try {
            benchmark::DoNotOptimize(convert(pair.weight));
            benchmark::DoNotOptimize(convert(pair.height));
        } catch (const std::runtime_error &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}

template <typename Assess> void assessmentPass(Assess assess, const std::vector<TextPair> &pairs)
{
    for (const TextPair &pair : pairs) {
        try {
            benchmark::DoNotOptimize(assess(pair.weight, pair.height));
        } catch (const std::runtime_error &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}

template <typename Convert>
void runConversions(benchmark::State &state, Convert convert, const std::vector<TextPair> &pairs)
{
    for (auto _ : state)
        conversionPass(convert, pairs);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}

template <typename Assess>
void runAssessments(benchmark::State &state, Assess assess, const std::vector<TextPair> &pairs)
{
    for (auto _ : state)
        assessmentPass(assess, pairs);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}

// --instructions: the same passes a fixed number of times, each set counted
// by callgrind on its own (run under valgrind --tool=callgrind
// --collect-atstart=no). Instruction counts repeat from run to run where
// times on a busy machine do not. Each profile is named "<benchmark> pairs=N".
constexpr int CountedPasses = 2000;

template <typename Pass> void countPasses(const std::string &name, std::size_t pairs, Pass pass)
{
    pass(); // the first pass pays for the lazy binding of library calls
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < CountedPasses; ++i)
        pass();
    CALLGRIND_TOGGLE_COLLECT;
    const std::string label = name + " pairs=" + std::to_string(pairs * CountedPasses);
    CALLGRIND_DUMP_STATS_AT(label.c_str());
}

// The three mixes every benchmark runs over, by name.
struct Mix
{
    const char *name;
    const std::vector<TextPair> *pairs;
};
const Mix mixes[]
    = {{"typical", &typicalPairs}, {"extreme", &extremePairs}, {"invalid", &invalidPairs}};

void countInstructions()
{
    for (const auto &mix : mixes) {
        const auto &pairs = *mix.pairs;
        const std::string suffix = std::string("/") + mix.name;
        countPasses("StrToInt" + suffix, pairs.size(),
            [&pairs] { conversionPass(weight::StrToInt, pairs); });
        countPasses("StrToInt.floor" + suffix, pairs.size(),
            [&pairs] { conversionPass(FloorStrToInt, pairs); });
        countPasses("AssessWeight" + suffix, pairs.size(),
            [&pairs] { assessmentPass(weight::AssessWeight, pairs); });
        countPasses("AssessWeight.floor" + suffix, pairs.size(),
            [&pairs] { assessmentPass(FloorAssessWeight, pairs); });
    }
}

// Long refused texts: a million digits then "x", blanks then "x".
std::string longText(char fill, std::int64_t size)
{
    std::string text(static_cast<std::size_t>(size - 1), fill);
    text += 'x';
    return text;
}

constexpr std::int64_t LongSizeFirst = 1 << 10;
constexpr std::int64_t LongSizeLast = 1 << 20;

template <typename Convert>
void runLongRejection(benchmark::State &state, Convert convert, char fill)
{
    const std::string text = longText(fill, state.range(0));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(convert(text));
            state.SkipWithError("a long invalid text was accepted");
            break;
        } catch (const std::runtime_error &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// Names in the order registered, so the summary reads the same whatever
// order the runs took (--benchmark_enable_random_interleaving).
std::vector<std::string> registeredNames;

void registerAll()
{
    for (const auto &mix : mixes) {
        const auto &pairs = *mix.pairs;
        for (const char *family :
            {"StrToInt", "StrToInt.floor", "AssessWeight", "AssessWeight.floor"})
            registeredNames.push_back(std::string(family) + "/" + mix.name);
        benchmark::RegisterBenchmark((std::string("StrToInt/") + mix.name).c_str(),
            [&pairs](benchmark::State &s) { runConversions(s, weight::StrToInt, pairs); });
        benchmark::RegisterBenchmark((std::string("StrToInt.floor/") + mix.name).c_str(),
            [&pairs](benchmark::State &s) { runConversions(s, FloorStrToInt, pairs); });
        benchmark::RegisterBenchmark((std::string("AssessWeight/") + mix.name).c_str(),
            [&pairs](benchmark::State &s) { runAssessments(s, weight::AssessWeight, pairs); });
        benchmark::RegisterBenchmark((std::string("AssessWeight.floor/") + mix.name).c_str(),
            [&pairs](benchmark::State &s) { runAssessments(s, FloorAssessWeight, pairs); });
    }
    for (const char fill : {'1', ' '}) {
        const std::string shape = fill == '1' ? "digits" : "blanks";
        for (const char *family : {"RejectLong/", "RejectLong.floor/"})
            for (std::int64_t size = LongSizeFirst; size <= LongSizeLast; size *= 4)
                registeredNames.push_back(family + shape + "/" + std::to_string(size));
        benchmark::RegisterBenchmark(("RejectLong/" + shape).c_str(),
            [fill](benchmark::State &s) { runLongRejection(s, weight::StrToInt, fill); })
            ->RangeMultiplier(4)
            ->Range(LongSizeFirst, LongSizeLast)
            ->Complexity(benchmark::oN);
        benchmark::RegisterBenchmark(("RejectLong.floor/" + shape).c_str(),
            [fill](benchmark::State &s) { runLongRejection(s, FloorStrToInt, fill); })
            ->RangeMultiplier(4)
            ->Range(LongSizeFirst, LongSizeLast)
            ->Complexity(benchmark::oN);
    }
}

// ---- Ratios ----------------------------------------------------------------

// Prints the usual table, then each benchmark against its floor and the
// time per byte of the long rejections, so the figures to read need no
// arithmetic by hand. With --benchmark_repetitions the medians are used.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(const std::vector<std::string> &names)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None)
    {
        for (const std::string &name : names)
            timing(name);
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty())
                key += "/" + run.run_name.args;
            if (run.run_type == Run::RT_Iteration) {
                timing(key).samples.push_back(run.GetAdjustedCPUTime());
            } else if (run.aggregate_name == "median") {
                timing(key).median = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override
    {
        auto &out = GetOutputStream();
        char line[160];
        out << "\nratio to floor (cpu time, target <= 1.50)\n";
        for (const Timing &floor : timings) {
            if (!floor.measured())
                continue;
            const auto dot = floor.key.find(".floor");
            if (dot == std::string::npos)
                continue;
            const std::string production = floor.key.substr(0, dot) + floor.key.substr(dot + 6);
            const Timing *measured = find(production);
            if (!measured || !measured->measured())
                continue;
            const double ratio = measured->time() / floor.time();
            // The long texts' target is linearity, shown below, not a ratio.
            const bool linearOnly = production.rfind("RejectLong", 0) == 0;
            std::snprintf(line, sizeof line, "  %-28s %7.2fx%s\n", production.c_str(), ratio,
                ratio <= 1.5 || linearOnly ? "" : "   MISSED");
            out << line;
        }
        // A fixed cost (the throw) dominates the small sizes, so linearity
        // shows in the cost of each further byte: flat from size to size.
        out << "\nlong rejection: ns per byte overall, and per added byte since the size before\n";
        const Timing *before = nullptr;
        for (const Timing &t : timings) {
            if (t.key.rfind("RejectLong", 0) != 0 || !t.measured())
                continue;
            const double bytes = std::strtod(t.key.c_str() + t.key.rfind('/') + 1, nullptr);
            const bool sameShape = before
                && before->key.substr(0, before->key.rfind('/'))
                    == t.key.substr(0, t.key.rfind('/'));
            std::snprintf(line, sizeof line, "  %-32s %8.3f", t.key.c_str(), t.time() / bytes);
            out << line;
            if (sameShape) {
                const double beforeBytes
                    = std::strtod(before->key.c_str() + before->key.rfind('/') + 1, nullptr);
                std::snprintf(line, sizeof line, " %8.3f",
                    (t.time() - before->time()) / (bytes - beforeBytes));
                out << line;
            }
            out << "\n";
            before = &t;
        }
    }

private:
    struct Timing
    {
        std::string key;
        std::vector<double> samples;
        std::optional<double> median;

        bool measured() const { return median || !samples.empty(); }

        double time() const
        {
            if (median)
                return *median;
            std::vector<double> v = samples;
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        }
    };

    Timing &timing(const std::string &key)
    {
        for (Timing &t : timings)
            if (t.key == key)
                return t;
        return timings.emplace_back(Timing{key, {}, {}});
    }

    const Timing *find(const std::string &key) const
    {
        for (const Timing &t : timings)
            if (t.key == key)
                return &t;
        return nullptr;
    }

    std::deque<Timing> timings; // in the order run; stable under growth
};

} // namespace

int main(int argc, char **argv)
{
    checkFloorAgrees();
    if (argc == 2 && std::string_view(argv[1]) == "--instructions") {
        countInstructions();
        return 0;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(registeredNames);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
