#pragma once

#include "Core/Game/Base/Model/Game/FrameworkStaticModel.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Platform/Crypto/Hex.h"
#include "Platform/Engine/Application.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Tamsel::Core::Game::AssetsProviders::Testing {

namespace Model = Tamsel::Core::Game::Base::Model;

// The framework's static model over its own rows.
using StaticModel = Model::FrameworkStaticModel;

// What the asset chain is made with, over a data folder and an app folder of the test's own: the bus, the
// static model and the preferences; bundles are "published" as manifests in a server folder, with their row
// and the preferences that name their assets.
class AssetsTestServices {
public:
    AssetsTestServices()
        : previousData(Platform::Engine::Application::dataPath()),
          previousPersistent(Platform::Engine::Application::persistentDataPath()) {
        std::filesystem::create_directories(services.folder / "data");
        std::filesystem::create_directories(services.folder / "app");
        std::filesystem::create_directories(services.folder / "server");
        Platform::Engine::Application::SetDataPath(services.folder / "data");
        Platform::Engine::Application::SetPersistentDataPath(services.folder / "app");
    }
    ~AssetsTestServices() {
        Platform::Engine::Application::SetDataPath(previousData);
        Platform::Engine::Application::SetPersistentDataPath(previousPersistent);
    }
    AssetsTestServices(const AssetsTestServices&) = delete;
    AssetsTestServices& operator=(const AssetsTestServices&) = delete;

    // A file under the data folder ("SpriteAtlas.json").
    void Data(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((services.folder / "data" / path).parent_path());
        services.folder.Write("data/" + path, text);
    }
    // A sprite atlas file under the data folder with sprites of that width.
    void Atlas(const std::string& path, std::initializer_list<std::string> names, int width) const {
        std::string sprites;
        for (const std::string& name : names)
            sprites += (sprites.empty() ? "" : ", ") + std::string("{\"name\": \"") + name +
                       "\", \"width\": " + std::to_string(width) + "}";
        Data(path + ".json", "{\"type\": \"SpriteAtlas\", \"sprites\": [" + sprites + "]}");
    }

    // A bundle row of the static model whose address serves the manifest, and the preferences that name its
    // assets (by their file names, as the bundle step stores them).
    void PublishBundle(const std::string& id, const std::string& manifest, std::initializer_list<std::string> assets) {
        services.folder.Write("server/" + id, manifest);
        const std::uint32_t crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(manifest.data()), static_cast<uInt>(manifest.size())));
        const std::string row = "{\"bundles\": {\"" + id + "\": {\"name\": \"" + id + "\", \"url\": \"file://" +
                                (services.folder / "server").string() + "\", \"hash\": \"" + HashOf(id) +
                                "\", \"crc\": \"" + std::to_string(crc) + "\", \"priority\": 0}}}";
        auto status = services.json.json.PopulateObject(row, model);
        ASSERT_TRUE(status) << status.Error().ToString();
        for (const std::string& asset : assets) services.preferences->SetString(asset, id);
    }
    // A content hash of the bundle's own: each bundle is its own cache entry.
    static std::string HashOf(const std::string& id) {
        std::string hash = Platform::Crypto::Hex::Encode(Platform::Crypto::AsBytes(id));
        hash.resize(32, '0');
        return hash;
    }

    Model::Testing::ModelTestServices services;
    StaticModel model{services.Services()};
    Messaging::MessageBus bus;

private:
    std::filesystem::path previousData;
    std::filesystem::path previousPersistent;
};

// A sprite entry of a bundle manifest.
inline std::string SpriteEntry(const std::string& path, int width) {
    return "{\"path\": \"" + path + "\", \"type\": \"Sprite\", \"width\": " + std::to_string(width) + "}";
}

inline std::string Manifest(std::initializer_list<std::string> entries) {
    std::string text;
    for (const std::string& entry : entries) text += (text.empty() ? "" : ", ") + entry;
    return "{\"assets\": [" + text + "]}";
}

} // namespace Tamsel::Core::Game::AssetsProviders::Testing
