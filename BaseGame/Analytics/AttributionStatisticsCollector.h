#pragma once

#include "BaseGame/Analytics/IAttributionStatisticsCollector.h"
#include "Platform/DI/Lifecycle.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameDynamicModel;
}

namespace Tamsel::Analytics {

// The statistics the server keeps for the player, by name, from the dynamic game model: "FIRST_CLIENT_VERSION",
// "TOTAL_PURCHASES", "NUM_SESSIONS", "BOUGHT_gems", "EARNED_gems", "SPENT_gems", "VIEWED_ADS", "TOTAL_USD".
// An absent statistic reads 0; whole numbers read the integer value, the version and the dollars the float.
class AttributionStatisticsCollector final : public IAttributionStatisticsCollector {
public:
    using Interfaces = Platform::DI::InterfaceList<IAttributionStatisticsCollector>;

    explicit AttributionStatisticsCollector(const Core::Game::Base::Model::IGameDynamicModel* dynamicModel = nullptr)
        : dynamicModel(dynamicModel) {}
    // The container's dynamic model, looked up when first read: it may be bound after the analytics.
    explicit AttributionStatisticsCollector(Platform::DI::DiContainer& container) : container(&container) {}

    float GetFirstVersion() const override { return Float("FIRST_CLIENT_VERSION"); }
    int GetTotalPurchases() const override { return Integer("TOTAL_PURCHASES"); }
    int GetTotalSessions() const override { return Integer("NUM_SESSIONS"); }
    int GetBoughtGems() const override { return Integer("BOUGHT_gems"); }
    int GetEarnedGems() const override { return Integer("EARNED_gems"); }
    int GetSpentGems() const override { return Integer("SPENT_gems"); }
    int GetAdsViewed() const override { return Integer("VIEWED_ADS"); }
    float GetTotalUsd() const override { return Float("TOTAL_USD"); }

private:
    int Integer(const std::string& name) const;
    float Float(const std::string& name) const;
    const Core::Game::Base::Model::IGameDynamicModel* DynamicModel() const;

    Platform::DI::DiContainer* container = nullptr;
    mutable const Core::Game::Base::Model::IGameDynamicModel* dynamicModel = nullptr;
};

} // namespace Tamsel::Analytics
