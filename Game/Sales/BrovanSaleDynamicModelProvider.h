/*
 * Declares a provider that stores no sales itself but answers from two borrowed sources, the
 * dynamic data for the records and a clock for the time, so each call works on what they hold at
 * that moment.
 */
#pragma once

#include "Game/Sales/ISaleDynamicModelProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameDynamicModel;
}
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}

namespace Tamsel::Brovan::Game::Sales {

// By the server clock, never the device's: changing the device's date opens or closes no sale.
class BrovanSaleDynamicModelProvider : public ISaleDynamicModelProvider {
public:
    // Both arguments are kept as references and must outlive the provider.
    BrovanSaleDynamicModelProvider(const Core::Game::Base::Model::IGameDynamicModel& dynamicData,
                                   const Core::Game::Utils::ITimeProvider& serverClock)
        : dynamicData(dynamicData), serverClock(serverClock) {}
    // Resolves both from the container, the clock as the concrete ServerTimeController.
    explicit BrovanSaleDynamicModelProvider(Platform::DI::DiContainer& container);

    std::shared_ptr<BrovanSaleDynamicModel> FindSale(const std::string& saleId) const override;
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const override;

private:
    const Core::Game::Base::Model::IGameDynamicModel& dynamicData;
    const Core::Game::Utils::ITimeProvider& serverClock;
};

} // namespace Tamsel::Brovan::Game::Sales
