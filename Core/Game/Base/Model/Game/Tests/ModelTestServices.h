#pragma once

#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Base/Model/Game/GameStaticModelServices.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Server/CallSecuritySigner.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::Model::Testing {

// What the game models are made with, as the containers would give it, with preferences of their own in a
// fresh folder. Reopen() starts "the next launch": a new preferences store over the same file.
struct ModelTestServices {
    Platform::Testing::TemporaryFolder folder{"models"};
    Json::Testing::JsonTestSystem json;
    std::string secret; // empty: the signer's MD5 covers the text alone
    CallSecuritySigner signer{[this]() -> const std::string& { return secret; }};
    Analytics::RecordingAnalyticsProvider analytics;
    std::unique_ptr<Platform::Engine::Preferences> preferences =
        std::make_unique<Platform::Engine::Preferences>(folder / "prefs.json");

    GameStaticModelServices Services() { return {&json.json, &signer, &analytics, preferences.get()}; }
    void Reopen() {
        preferences.reset();
        preferences = std::make_unique<Platform::Engine::Preferences>(folder / "prefs.json");
    }
};

} // namespace Tamsel::Core::Game::Base::Model::Testing
