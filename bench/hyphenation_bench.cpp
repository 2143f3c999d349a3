// Line breaking with German hyphenation: reading the patterns (paid once, by the first
// word too long for its line), hyphenating one compound, and wrapping a recipe title
// whose words fit (no hyphenation) and a text whose long compound does not.
#include "platform/text/hyphenation.h"
#include "platform/text/word_wrap.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace olv {
namespace {

const std::filesystem::path dictionary = std::filesystem::path(OLV_BENCH_RESOURCE_DIR) / "hyphen/hyph_de_DE.dic";

float charCount(std::string_view s)
{
    float n = 0.0f;
    for (char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0.0f : 1.0f;
    }
    return n;
}

void BM_ReadPatterns(benchmark::State& state)
{
    for (auto _ : state) {
        const Hyphenation fresh(dictionary);
        benchmark::DoNotOptimize(fresh.points("Kartoffel"));
    }
}
BENCHMARK(BM_ReadPatterns)->Unit(benchmark::kMillisecond);

void BM_HyphenateOneCompound(benchmark::State& state)
{
    const Hyphenation& german = sharedHyphenation(dictionary);
    german.points("Kartoffel"); // the patterns are read before timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(german.points("Lebensmittelverschwendung"));
    }
}
BENCHMARK(BM_HyphenateOneCompound)->Unit(benchmark::kMicrosecond);

void BM_WrapText(benchmark::State& state, const char* text, float width)
{
    const Hyphenation& german = sharedHyphenation(dictionary);
    german.points("Kartoffel");
    for (auto _ : state) {
        benchmark::DoNotOptimize(wrapText(text, width, charCount, &german));
    }
}
BENCHMARK_CAPTURE(BM_WrapText, titleThatFits, "Würstchen-Gulaschsuppe mit Kartoffeln", 18.0f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WrapText, longCompound, "Weniger Lebensmittelverschwendung im Haushalt", 12.0f)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace olv
