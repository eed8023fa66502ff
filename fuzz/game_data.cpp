// Arbitrary text as the game-data bundle, applied to the game's static model as a download is (checksum
// matched, then read whole onto an empty model), and as the dynamic data of a login reply, merged into the
// game's dynamic model. Neither may crash; a bundle that is refused leaves the model as it was, and what
// either model holds then writes out (or fails with a write error, for a value with no JSON form).
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace Tamsel::Brovan::Game;
using Tamsel::Json::JsonError;

namespace {

template <class Model>
void ExpectWritable(const Tamsel::Json::IJsonSystem& json, const Model& model) {
    auto written = json.SerializeObject(model);
    if (!written && written.Error().kind != JsonError::Kind::Write) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& json = services.json.json;

    BrovanGameStaticModel model{services.Services()};
    const std::vector<std::string> before = model.Resources();
    if (model.SetAndSave("gamedata-fuzz.json", services.signer.Md5(text), text)) {
        (void)model.GetConfiguration();
        (void)model.GetPremiumResourceId();
        (void)model.GetResourcesArray();
        for (const std::string& id : model.InApps()) (void)model.GetInApp(id);
        ExpectWritable(json, model);
    } else if (model.Resources() != before) {
        std::abort();
    }

    BrovanGameDynamicModel dynamic{json};
    if (json.PopulateObject(text, dynamic)) ExpectWritable(json, dynamic);
    return 0;
}
