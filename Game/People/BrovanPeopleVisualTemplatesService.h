#pragma once

#include "Modules/People/Runtime/Secondary/IPeopleVisualTemplatesService.h"

#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::Brovan::Game::People {

class IPeopleVisualsSettings;
struct PeopleVisuals;

// Hands out each people type's visuals in rotation, 1 to its count, remembering the last in the saved statistic
// "<TYPE>_LAST_VISUAL", so that the rotation goes on after a restart.
class BrovanPeopleVisualTemplatesService : public Brovan::People::IPeopleVisualTemplatesService {
public:
    static constexpr std::string_view LAST_VISUAL_FORMAT = "{0}_LAST_VISUAL";

    BrovanPeopleVisualTemplatesService(const IPeopleVisualsSettings* settings,
                                       Statistics::IStatisticsSystem* statistics, Platform::DI::DiContainer* container,
                                       Platform::Engine::World* world);
    explicit BrovanPeopleVisualTemplatesService(Platform::DI::DiContainer& container);

    void Initialize() override {}
    void Dispose() override {}
    std::unique_ptr<TemplateCollection::TemplateCollectionLoader> CreateTemplateLoader(
        Brovan::People::eBrovanPeopleType peopleType, Platform::Engine::SceneObject& container) override;
    std::int32_t CalculateTemplatesCount(Brovan::People::eBrovanPeopleType peopleType) const override;
    std::int32_t SelectTemplateSuffix(Brovan::People::eBrovanPeopleType peopleType) override;
    std::string GetFolderPath(Brovan::People::eBrovanPeopleType peopleType) const override;
    std::string GetPrefix(Brovan::People::eBrovanPeopleType peopleType) const override;
    const Brovan::People::IBrovanPeopleVisualData* FindTemplateVisualData(
        const std::string& templatePath) const override;
    // Offered; nothing calls it.
    const PeopleVisuals* FindPeopleVisualSettings(Brovan::People::eBrovanPeopleType peopleType) const;

private:
    const PeopleVisuals* Find(Brovan::People::eBrovanPeopleType peopleType) const;

    // Either may be missing: the types then have no visuals, and the rotation starts at 1 every time.
    const IPeopleVisualsSettings* settings;
    Statistics::IStatisticsSystem* statistics;
    Platform::DI::DiContainer* container;
    Platform::Engine::World* world;
};

} // namespace Tamsel::Brovan::Game::People
