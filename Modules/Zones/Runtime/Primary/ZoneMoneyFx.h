#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneMoneyFx.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Zones {

// The particles played where a zone pays: the particle system on the effect's object.
class ZoneMoneyFx final : public Platform::Engine::ClonableComponent<ZoneMoneyFx>, public IZoneMoneyFx {
public:
    static void DescribeFields(Platform::Fields::Fields<ZoneMoneyFx>&) {}

    std::weak_ptr<const void> LivenessHandle() const override { return aliveHandle(); }
    // Under the pivot, at its origin with no rotation of its own.
    void BindView(Platform::Engine::Transform* pivot) override;
    void Show() override;
    void Hide() override;

private:
    Platform::Engine::ParticleSystem* Particles() const;
};

} // namespace Tamsel::Brovan::Zones
