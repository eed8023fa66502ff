#pragma once

#include "Game/Lawyers/ILawyerCanBeChangedService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}

namespace Tamsel::Brovan::Game::Lawyers {

// True while the balance asks for no attributes before a change (minimumAttributesForLawyerChange <= 0).
class LawyerCanBeChangedService : public ILawyerCanBeChangedService {
public:
    explicit LawyerCanBeChangedService(const Settings::BalanceSettings& settings) : settings(settings) {}
    explicit LawyerCanBeChangedService(Platform::DI::DiContainer& container);

    bool CanLawyerBeChanged() const override;

private:
    const Settings::BalanceSettings& settings;
};

} // namespace Tamsel::Brovan::Game::Lawyers
