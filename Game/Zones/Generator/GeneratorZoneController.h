#pragma once

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Primary/IBrovanJobDurationZone.h"
#include "Modules/Zones/Runtime/Secondary/IGeneratorZone.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Engine {
class Random;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}
namespace Tamsel::Brovan::Zones {
class IZoneImprovementSubController;
}

namespace Tamsel::Brovan::Game::Zones {

class StorageRoomController;

// A desk under a storage room where one employee makes the room's document, one at a time, while the room
// has space; it has an improvement tier.
class GeneratorZoneController : public BrovanEmployeeZoneController,
                                public Brovan::Zones::IBrovanImprovementZone,
                                public Brovan::Zones::IBrovanJobDurationZone,
                                public Brovan::Zones::IGeneratorZone {
public:
    static constexpr std::string_view STORAGE_UPDATED_EVENT = "STORAGE_UPDATED";

    explicit GeneratorZoneController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~GeneratorZoneController() override;

    // The bonuses, statistics and skills are looked up when first needed (zones are made before them).
    void Inject(Platform::DI::DiContainer& container);

    // Found on the first refresh of the zone's logic.
    StorageRoomController* ParentStorage() const { return parentStorage; }

    bool CanGenerateElements() const override;
    void GenerateElement(std::int32_t amount) override;
    std::shared_ptr<Tamsel::TimedJobs::ITimedJobSpeedFactorService> CreateJobSpeedFactorService() override;
    // Seconds: 0 when the instant-production chance comes up, else the level's job duration shortened by the
    // production work-speed bonus.
    float GetGenerationDuration(bool includeInstantChance) const;
    float GetJobDuration() const override { return GetGenerationDuration(true); }
    // Wakes the employee, who may have waited for room.
    void OnStoredElementsUpdated();
    const Brovan::Zones::IImprovementTierProgress& GetImprovementSubController() const override;

    void Initialize() override;
    void Dispose() override;
    void LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) override;
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> SaveInternal() override;
    void RefreshZoneLogicInternal() override;
    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;

private:
    const Bonuses::BrovanBonusesService* BonusesService() const;

    Platform::DI::DiContainer* container = nullptr;
    mutable const Bonuses::BrovanBonusesService* bonuses = nullptr;
    Platform::Engine::Random* random = nullptr;
    StorageRoomController* parentStorage = nullptr;
    std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> improvements;
};

} // namespace Tamsel::Brovan::Game::Zones
