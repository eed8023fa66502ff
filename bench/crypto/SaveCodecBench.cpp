// The costs of one save beyond the JSON writer: packing the remote copy and enciphering the local file, and
// their inverses on load, for a save-like text of about 200 KB.
#include "packages/compression/Runtime/Primary/ZipWrapper.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Tamsel::Compression::ZipWrapper;
using Tamsel::Save::AESDataEncoder;

// Zones, people and counters as a save root holds them, with the repetition of real saves.
const std::string& SaveText() {
    // Built once, on the first call, and shared by all four benchmarks, each of which fetches it
    // before its timed loop.
    static const std::string text = [] {
        std::string t = "{\"timestamp\":1767225600,\"version\":2,\"cityLevel\":3,\"zones\":[";
        // The size is tested before each zone, so the text ends with the first whole zone that
        // brings it to 204,800 characters or more.
        for (int i = 0; t.size() < 200 * 1024; ++i) {
            if (i > 0) t += ",";
            // Zone 13 gets level 2 (13 % 12 + 1), tier 1, money 102947.25, workers 39 and 40 and
            // 13.5 elapsed. Money wraps at 1000003: zone 127 gives 1005713, so 5710.25.
            t += "{\"id\":\"zone_" + std::to_string(i) + "\",\"level\":" + std::to_string(i % 12 + 1) +
                 ",\"tier\":" + std::to_string(i % 4) + ",\"money\":" + std::to_string(i * 7919 % 1000003) +
                 ".25,\"workers\":[" + std::to_string(i * 3) + "," + std::to_string(i * 3 + 1) +
                 "],\"job\":{\"elapsed\":" + std::to_string(i % 60) + ".5,\"duration\":120.0}}";
        }
        return t + "],\"statistics\":{\"CLIENTS_SERVED\":12345,\"GLOBAL_PROFIT\":0.15}}";
    }();
    return text;
}

void BM_Pack(benchmark::State& state) {
    const std::string& text = SaveText();
    // DoNotOptimize keeps the compiler from dropping a result that nothing reads.
    for (auto _ : state) benchmark::DoNotOptimize(ZipWrapper::CompressString(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond);

void BM_Unpack(benchmark::State& state) {
    const std::string& text = SaveText();
    // Packed once, outside the loop, so only the unpacking is timed.
    const std::string packed = ZipWrapper::CompressString(text);
    for (auto _ : state) benchmark::DoNotOptimize(ZipWrapper::DecompressToString(packed));
    // Counts the unpacked size, as BM_Pack does, so the two rates can be compared directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Unpack)->Unit(benchmark::kMillisecond);

void BM_SaveEncrypt(benchmark::State& state) {
    const std::string& text = SaveText();
    // Made once before the loop, so the cost of constructing the encoder is not part of the
    // figure.
    const AESDataEncoder encoder("BenchPassPhrase00001", "benchsalt");
    for (auto _ : state) benchmark::DoNotOptimize(encoder.EncodeData(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveEncrypt)->Unit(benchmark::kMillisecond);

void BM_SaveDecrypt(benchmark::State& state) {
    const std::string& text = SaveText();
    const AESDataEncoder encoder("BenchPassPhrase00001", "benchsalt");
    // The input comes from the same encoder that decodes it, so pass phrase and salt match.
    const auto cipher = encoder.EncodeData(text).value();
    for (auto _ : state) benchmark::DoNotOptimize(encoder.DecodeData(cipher));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveDecrypt)->Unit(benchmark::kMillisecond);

} // namespace
