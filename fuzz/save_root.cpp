// Arbitrary text as the game's save root, read as the save service reads a local or remote copy. Whatever
// the text, the read either fails or gives a root that the game writes (unless it holds a value with no JSON
// form) and reads back to a root that writes the same text: a save the game wrote and cannot read again is
// a lost game.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/savecore/Runtime/Primary/GameSaveSerializerService.h"
#include "Platform/Engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using Root = Tamsel::Brovan::Game::BrovanGamePersistentModel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tamsel::Json::Testing::JsonTestSystem system;
    static const Tamsel::Save::GameSaveSerializerService<Root> serializer{system.json};
    static const bool quiet = (Platform::Engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;

    const auto root = serializer.Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    (void)root->IsOfNewerGame();
    (void)root->RecalculateZoneTiers();
    const auto written = serializer.Serialize(*root);
    if (!written) return 0;
    const auto again = serializer.Deserialize(*written);
    if (!again) std::abort();
    const auto rewritten = serializer.Serialize(*again);
    if (!rewritten || *rewritten != *written) std::abort();
    return 0;
}
