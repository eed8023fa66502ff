#pragma once

#include "Modules/Builders/Runtime/Secondary/IBuildersDataProvider.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Builders {

// The builder resource "builder", the variant "default", the registry's zones whose build is under way (in
// registry order) and the Builder slots.
class BrovanBuildersDataProvider : public Brovan::Builders::IBuildersDataProvider {
public:
    static constexpr const char* RESOURCE_NAME = "builder";
    static constexpr const char* DEFAULT_VARIANT = "default";

    explicit BrovanBuildersDataProvider(Platform::DI::DiContainer& container) : container(container) {}

    std::string GetResourceName() const override { return RESOURCE_NAME; }
    std::string GetDefaultVariant() const override { return DEFAULT_VARIANT; }
    std::vector<Tamsel::Zones::ZoneController*> GetCurrentBuildingZones() const override;
    std::int32_t GetBuilderSlotType() const override;

private:
    // The zones registry is bound after the builders: looked up when asked.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Builders
