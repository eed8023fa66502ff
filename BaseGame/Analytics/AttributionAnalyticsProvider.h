#pragma once

#include "BaseGame/Analytics/IAttributionInfo.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <memory>

namespace Platform::Analytics {
class IAttributionCallbacks;
class IAttributionService;
} // namespace Platform::Analytics
namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}

namespace Tamsel::Analytics {

struct AnalyticsSettings;
struct AttributionSettings;
class IAttributionPlayerTagCollector;
class IAttributionProgressCollector;
class IAttributionStatisticsCollector;

// The install-attribution service's adapter. Every event goes with the player's custom data (the collectors'
// tags, goal and statistics) and, unless said otherwise, with "af_param_1" = the app version: purchases,
// design events by their snake-case name, spends of the premium currency, and the framework's standard
// events. The service is initialised and started by the start-up steps, each once.
class AttributionAnalyticsProvider final : public IAnalyticsProvider, public IAttributionInfo {
public:
    AttributionAnalyticsProvider(Platform::Analytics::IAttributionService& service, const AttributionSettings& settings,
                                 Platform::Analytics::IAttributionCallbacks& receiver,
                                 const AnalyticsSettings& analyticsSettings);
    // The game data and the collectors bound are looked up when first needed: they may be bound after the
    // analytics, and the game data reports to the analytics as it is made.
    explicit AttributionAnalyticsProvider(Platform::DI::DiContainer& container);

    // SetupAndroid.
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override {}
    bool SendEvent(const IEvent& analyticsEvent) override;

    std::string GetAttributionId() const override;

    // Initialises the service with the app's key and id and the callback receiver, and has it collect the
    // consent string; once.
    void SetupAndroid();
    // Starts the service; once.
    void StartAnalytics();
    bool IsInitialized() const { return initialized; }
    bool IsStarted() const { return started; }

    void SetGameStaticModel(const Core::Game::Base::Model::IGameStaticModel* model) { gameData = model; }
    void SetPlayerTagCollector(std::shared_ptr<const IAttributionPlayerTagCollector> collector);
    void SetProgressCollector(std::shared_ptr<const IAttributionProgressCollector> collector);
    void SetStatisticsCollector(std::shared_ptr<const IAttributionStatisticsCollector> collector);

    // Sets the custom data from the collectors; without one of them, logs which and how to supply it and sets
    // nothing.
    void SetAdditionalData();

private:
    // The game data and the collectors of the container, for what was not set.
    void LookUp();

    Platform::DI::DiContainer* container = nullptr;
    bool lookedUp = false;
    Platform::Analytics::IAttributionService* service;
    const AttributionSettings* settings;
    Platform::Analytics::IAttributionCallbacks* receiver;
    const AnalyticsSettings* analyticsSettings;
    const Core::Game::Base::Model::IGameStaticModel* gameData = nullptr;
    std::shared_ptr<const IAttributionPlayerTagCollector> playerTags;
    std::shared_ptr<const IAttributionProgressCollector> progress;
    std::shared_ptr<const IAttributionStatisticsCollector> statistics;
    bool initialized = false;
    bool started = false;
};

} // namespace Tamsel::Analytics
