#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/compression/Runtime/Primary/ZipWrapper.h"
#include "packages/save/Runtime/Primary/SaveController.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"
#include "packages/save/Tests/SaveTestFakes.h"
#include "packages/savecore/Runtime/Primary/GameSaveSerializerService.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace Tamsel;
using Brovan::Game::BrovanGamePersistentModel;

// The game's save root grown to about 200 KB of JSON through the records that hold counters, flags and ids.
BrovanGamePersistentModel MakeRoot(const Json::IJsonSystem& json) {
    BrovanGamePersistentModel root;
    root.version = 2;
    root.timestamp = 1'767'225'600;
    for (int i = 0; json.SerializeObject(root)->size() < 200 * 1024; ++i) {
        for (int k = 0; k < 100; ++k, ++i) {
            const std::string id = std::to_string(i);
            root.statistics->intValues["CASES_WON_" + id] = i * 7919 % 100003;
            root.statistics->doubleValues["MONEY_EARNED_" + id] = i * 1234.5678;
            root.flags->flags["GROUP_" + std::to_string(i % 40)]["FLAG_" + id] = i % 3 == 0;
            root.managers->unlockedManagers.push_back("MANAGER_" + id);
            root.investigations->investigations.push_back({"INVESTIGATION_" + id});
        }
    }
    return root;
}

struct SaveBench {
    Json::Testing::JsonTestSystem system;
    Save::GameSaveSerializerService<BrovanGamePersistentModel> serializer{system.json};
    BrovanGamePersistentModel root = MakeRoot(system.json);
    Platform::Testing::TemporaryFolder folder{"brovan_savebench"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Save::Tests::RecordingListener listener;
    Save::Tests::FakeRemote remote;
    Save::Tests::FakeClock clock; // stands at 0: an unforced save writes the local file only
    std::shared_ptr<Save::SaveController> controller = std::make_shared<Save::SaveController>(
        std::make_unique<Save::AESDataEncoder>("BenchPassPhrase00001", "benchsalt"), listener, remote, clock,
        preferences, 120);
    std::string path = (folder / "Save/LocalSave.json").string();
};

// The local half of a save: the root's JSON, encrypted, written through a temporary file renamed over the old.
void BM_SaveLocalFile(benchmark::State& state) {
    SaveBench bench;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::optional<std::string> text = bench.serializer.Serialize(bench.root);
        bytes = text->size();
        bench.controller->Save(*text, bench.path, "Save", false);
        bench.listener.events.clear();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SaveLocalFile)->Unit(benchmark::kMillisecond);

// The remote copy's packing: raw DEFLATE at level 9, then Base64.
void BM_PackRemoteCopy(benchmark::State& state) {
    SaveBench bench;
    const std::string text = *bench.serializer.Serialize(bench.root);
    std::size_t packed = 0;
    for (auto _ : state) {
        std::string body = Compression::ZipWrapper::CompressString(text);
        packed = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["packed_kb"] = static_cast<double>(packed) / 1024.0;
}
BENCHMARK(BM_PackRemoteCopy)->Unit(benchmark::kMillisecond);

// The game root's JSON alone.
void BM_SerializeRoot(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.serializer.Serialize(bench.root));
}
BENCHMARK(BM_SerializeRoot)->Unit(benchmark::kMillisecond);

// What a save costs the frame loop besides the disk's sync and the remote copy's level-9 DEFLATE: the root's
// JSON, its encryption, and the bytes handed to the file system (written, not synced).
void BM_SaveFrameCost(benchmark::State& state) {
    SaveBench bench;
    const Save::AESDataEncoder encoder("BenchPassPhrase00001", "benchsalt");
    const std::string path = (bench.folder / "frame.bin").string();
    for (auto _ : state) {
        std::optional<std::string> text = bench.serializer.Serialize(bench.root);
        std::optional<Platform::Crypto::Bytes> bytes = encoder.EncodeData(*text);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes->data(), 1, bytes->size(), file);
        std::fclose(file);
    }
}
BENCHMARK(BM_SaveFrameCost)->Unit(benchmark::kMillisecond);

// A forced save end to end: JSON, encryption, atomic write and the packed remote copy handed to the remote
// service (which sends nothing here).
void BM_ForcedSaveEndToEnd(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        std::optional<std::string> text = bench.serializer.Serialize(bench.root);
        bench.controller->Save(*text, bench.path, "Save", true);
        bench.listener.events.clear();
        bench.remote.sent.clear();
    }
}
BENCHMARK(BM_ForcedSaveEndToEnd)->Unit(benchmark::kMillisecond);

} // namespace
