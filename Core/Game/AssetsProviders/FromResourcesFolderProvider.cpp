/*
 * Checks that a name stays inside the built-in resources before using it as a path, then loads the
 * asset. A refused or empty name goes on to the next link just like one that was not found, so a
 * refusal is logged but does not end the search.
 */
#include "Core/Game/AssetsProviders/FromResourcesFolderProvider.h"

#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Tamsel::Core::Game::AssetsProviders {

namespace {

// The name as a log line may show it: control characters would start lines of their own.
std::string Printable(const std::string& name) {
    std::string shown = name;
    // The cast keeps bytes above 0x7f, such as parts of UTF-8 letters, from turning negative where
    // char is signed and being replaced as control characters.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

} // namespace

Platform::Assets::AnyAsset FromResourcesFolderProvider::ProvideResource(const std::string& name,
                                                                        const Platform::Assets::AssetType& type,
                                                                        bool closeBundle, CleanType cleanType) {
    Platform::Assets::AnyAsset asset;
    if (Platform::Engine::Resources::IsSafePath(name))
        asset = Platform::Assets::BuiltinResources::Load(name, type);
    else if (!name.empty())
        Platform::Engine::Log::Error("#AssetManager# Refused the resource path \"" + Printable(name) +
                                     "\": not a relative path inside the built-in resources");
    if (!asset) return AskNext(name, type, closeBundle, cleanType);
    return asset;
}

} // namespace Tamsel::Core::Game::AssetsProviders
