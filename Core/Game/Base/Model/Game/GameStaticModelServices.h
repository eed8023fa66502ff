#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Server/ISecuritySigner.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Core::Game::Base::Model {

// What a static game model works with, none of it written as JSON: the JSON system that reads the game
// data, the signer's MD5 for the bundles' checksums, analytics for missing rows, and the preferences that
// hold the cached bundle and the player's user id.
struct GameStaticModelServices {
    const Json::IJsonSystem* json = nullptr;
    const ISecuritySigner* signer = nullptr;
    Analytics::IAnalyticsProvider* analytics = nullptr;
    Platform::Engine::Preferences* preferences = nullptr;

    static GameStaticModelServices From(Platform::DI::DiContainer& container) {
        return {&container.Resolve<Json::IJsonSystem>(), &container.Resolve<ISecuritySigner>(),
                &container.Resolve<Analytics::IAnalyticsProvider>(),
                &container.Resolve<Platform::Engine::Preferences>()};
    }
};

} // namespace Tamsel::Core::Game::Base::Model
