#pragma once

#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/VideoAdEvent.h"
#include "Core/Game/Base/Model/Static/ConfigurationStaticModel.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Core/Game/Video/Testing/FakeVideoAdProvider.h"
#include "Core/Game/Video/VideoAdSystem.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Video::Testing {

// A server clock that tests set.
struct SetServerClock : Core::Game::Utils::ITimeProvider {
    std::int32_t now = 1'700'000'000;
    std::int32_t Time() const override { return now; }
};

// A video ad system over fake adapters in a world of its own, with the preferences in a fresh folder, a clock
// the test sets and a recording analytics entry point; videos on, 3 a day, no provider order. Start makes the
// system (again, as a new launch would) and initialises it.
struct VideoAdsRig {
    using Configuration = Core::Game::Base::Model::ConfigurationStaticModel;

    explicit VideoAdsRig(std::vector<EProvider> adapters = {EProvider::Mediation}) : adapterIds(std::move(adapters)) {
        configuration->video_ads_enabled = true;
        configuration->max_daily_video_ads = 3;
    }

    // A new system over new adapters, initialised; the preferences stay.
    VideoAdSystem& Start() {
        Platform::Engine::SceneObject& object = world.CreateObject("VideoAds" + std::to_string(++launches));
        system = &object.AddComponent<VideoAdSystem>();
        providers.clear();
        for (EProvider id : adapterIds) {
            providers.push_back(&world.CreateObject("Adapter", &object).AddComponent<FakeVideoAdProvider>(id));
            system->adProviders.emplace_back(providers.back());
        }
        VideoAdSystem::Collaborators collaborators;
        collaborators.configuration = [this] { return configuration; };
        collaborators.userId = [] { return std::string("PLAYER"); };
        collaborators.serverClock = &clock;
        collaborators.analytics = &analytics;
        collaborators.preferences = &preferences;
        system->InjectDependencies(std::move(collaborators));
        system->Initialize();
        return *system;
    }

    FakeVideoAdProvider& adapter(std::size_t index = 0) { return *providers.at(index); }

    // The video ad events sent, "Action context provider", in order; then forgotten.
    std::vector<std::string> TakeVideoEvents() {
        std::vector<std::string> texts;
        for (const auto* e : analytics.EventsOf<Analytics::VideoAdEvent>())
            texts.push_back(std::string(Analytics::ToString(e->action)) + " " + e->zone + " " + e->adProvider);
        analytics.Clear();
        return texts;
    }

    std::vector<EProvider> adapterIds;
    Platform::Testing::TemporaryFolder folder{"video_ads"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Analytics::RecordingAnalyticsProvider analytics;
    SetServerClock clock;
    std::shared_ptr<Configuration> configuration = std::make_shared<Configuration>();
    Platform::Engine::World world;
    VideoAdSystem* system = nullptr;
    std::vector<FakeVideoAdProvider*> providers;
    int launches = 0;
};

} // namespace Tamsel::Video::Testing
