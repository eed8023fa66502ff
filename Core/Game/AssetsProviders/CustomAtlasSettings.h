#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Fields/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// The settings asset of the sprite atlases (Data/Settings/CustomAtlasSettings.json); it binds itself. Both
// lists are required: a file without them is refused, and the chain then searches no atlas.
class CustomAtlasSettings : public Platform::DI::Installer {
public:
    struct Settings {
        // The sprite atlases built into the app, by resource path ("SpriteAtlases/Icons"), searched in order.
        std::vector<std::string> BuildAtlases;
        // Names of sprite atlases that live in bundles.
        std::vector<std::string> BundleAtlasesNames;

        static void DescribeFields(Platform::Fields::Fields<Settings>& f) {
            f("BuildAtlases", &Settings::BuildAtlases).Required();
            f("BundleAtlasesNames", &Settings::BundleAtlasesNames);
        }
    };

    Settings Atlases;

    static void DescribeFields(Platform::Fields::Fields<CustomAtlasSettings>& f) {
        f("Atlases", &CustomAtlasSettings::Atlases).Required();
    }

    // Read from the data folder; nullopt, logged, when refused.
    static std::optional<CustomAtlasSettings> Load();

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::Game::AssetsProviders
