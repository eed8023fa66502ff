/*
 * Times a sample save turned into JSON text and back through the project's JSON system, then
 * nlohmann::json parsing and dumping the same data as a yardstick. Input is made before each timed
 * loop, so only the conversion is measured, and throughput is counted in bytes of JSON text.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Json/Tests/SampleSave.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Tamsel::Json;

// A save root of about 200 KB of JSON.
constexpr int Zones = 175;

void BM_WriteSave(benchmark::State& state) {
    Testing::JsonTestSystem system;
    const Samples::SaveRoot root = Samples::MakeSampleSave(Zones);
    std::size_t bytes = 0;
    for (auto _ : state) {
        JsonResult<std::string> text = system.json.SerializeObject(root);
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    // Every pass writes the same root, so the last text's length times the iterations is the total
    // written.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    Testing::JsonTestSystem system;
    // The text is made once here, so writing it takes no part in the reading time.
    const std::string text = *system.json.SerializeObject(Samples::MakeSampleSave(Zones));
    for (auto _ : state) {
        JsonResult<Samples::SaveRoot> root = system.json.DeserializeObject<Samples::SaveRoot>(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

// The JSON library's own reading and writing of the same text: the floor under ours.
void BM_LibraryParse(benchmark::State& state) {
    Testing::JsonTestSystem system;
    const std::string text = *system.json.SerializeObject(Samples::MakeSampleSave(Zones));
    for (auto _ : state) {
        // This stops at the library's generic tree; no sample types are filled from it, unlike in
        // BM_ReadSave.
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibraryParse)->Unit(benchmark::kMillisecond);

void BM_LibraryDump(benchmark::State& state) {
    Testing::JsonTestSystem system;
    const nlohmann::json parsed = nlohmann::json::parse(*system.json.SerializeObject(Samples::MakeSampleSave(Zones)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = parsed.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // Counted on the dump's own length, since its text need not be laid out like the parsed one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LibraryDump)->Unit(benchmark::kMillisecond);

} // namespace
