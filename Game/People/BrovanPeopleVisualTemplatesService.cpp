/*
 * Answers questions about a people type's visuals from one settings lookup, and picks which
 * numbered visual comes next. Every settings query goes through Find, which gives null both
 * without settings and for a type the settings don't know; the callers turn that null into 0, an
 * empty string or a null loader. The rotation keeps its state in the statistics system rather than
 * in this object, so two instances sharing those statistics also share the rotation.
 */
#include "Game/People/BrovanPeopleVisualTemplatesService.h"

#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/IPeopleVisualsSettings.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Brovan::Game::People {

using Brovan::People::BrovanPeopleUtilities;
using Brovan::People::eBrovanPeopleType;

BrovanPeopleVisualTemplatesService::BrovanPeopleVisualTemplatesService(const IPeopleVisualsSettings* settings,
                                                                       Statistics::IStatisticsSystem* statistics,
                                                                       Platform::DI::DiContainer* container,
                                                                       Platform::Engine::World* world)
    : settings(settings), statistics(statistics), container(container), world(world) {}

// Settings, statistics and world are resolved as optional and may be null; the methods that use
// them test for that.
BrovanPeopleVisualTemplatesService::BrovanPeopleVisualTemplatesService(Platform::DI::DiContainer& container)
    : BrovanPeopleVisualTemplatesService(container.TryResolve<IPeopleVisualsSettings>(),
                                         container.TryResolve<Statistics::IStatisticsSystem>(), &container,
                                         container.TryResolve<Platform::Engine::World>()) {}

const PeopleVisuals* BrovanPeopleVisualTemplatesService::Find(eBrovanPeopleType peopleType) const {
    return settings ? settings->FindPeopleVisuals(peopleType) : nullptr;
}

const PeopleVisuals* BrovanPeopleVisualTemplatesService::FindPeopleVisualSettings(eBrovanPeopleType peopleType) const {
    return Find(peopleType);
}

std::unique_ptr<TemplateCollection::TemplateCollectionLoader> BrovanPeopleVisualTemplatesService::CreateTemplateLoader(
    eBrovanPeopleType peopleType, Platform::Engine::SceneObject& containerInScene) {
    const PeopleVisuals* visuals = Find(peopleType);
    // A type without visuals is logged and gives no loader, so the caller must be ready for null.
    if (!visuals) {
        Platform::Engine::Log::Error("Unable to find visuals for people type " +
                                     std::string(BrovanPeopleUtilities::Name(peopleType)) +
                                     ". The template loader could not be created.");
        return nullptr;
    }
    return std::make_unique<TemplateCollection::TemplateCollectionLoader>(
        visuals->templatesFolder, visuals->templatePrefix, containerInScene, container);
}

std::int32_t BrovanPeopleVisualTemplatesService::CalculateTemplatesCount(eBrovanPeopleType peopleType) const {
    const PeopleVisuals* visuals = Find(peopleType);
    return visuals ? visuals->templatesCount : 0;
}

// Not a plain query: each call moves the saved rotation on by one, whether or not the caller uses
// the number.
std::int32_t BrovanPeopleVisualTemplatesService::SelectTemplateSuffix(eBrovanPeopleType peopleType) {
    const std::int32_t count = CalculateTemplatesCount(peopleType);
    // The type name is upper-cased before it goes into the statistic's key, so a change to the
    // name or its case would start a new rotation.
    const std::string typeName = Platform::ToUpperAscii(BrovanPeopleUtilities::Name(peopleType));
    const std::string statistic = Platform::FillPlaceholders(LAST_VISUAL_FORMAT, {typeName});
    const std::int32_t last = statistics ? statistics->GetInt(statistic) : 0;
    // With a count of 3, a saved 0 (nothing saved yet) gives 1, then 1 gives 2, 2 gives 3, and 3
    // wraps to 1. A saved 5 left from a larger count also restarts at 1, and a count of 1 or less
    // gives 1 each time.
    const std::int32_t next = last < count && last != 0 && count > 1 ? last + 1 : 1;
    if (statistics) statistics->SetInt(statistic, next);
    return next;
}

// An empty path means the type has no visuals.
std::string BrovanPeopleVisualTemplatesService::GetFolderPath(eBrovanPeopleType peopleType) const {
    const PeopleVisuals* visuals = Find(peopleType);
    return visuals ? visuals->templatesFolder : std::string();
}

std::string BrovanPeopleVisualTemplatesService::GetPrefix(eBrovanPeopleType peopleType) const {
    const PeopleVisuals* visuals = Find(peopleType);
    return visuals ? visuals->templatePrefix : std::string();
}

const Brovan::People::IBrovanPeopleVisualData* BrovanPeopleVisualTemplatesService::FindTemplateVisualData(
    const std::string& templatePath) const {
    // A missing world, template or visual data component all give null, so the caller can't tell
    // which one was absent.
    if (!world) return nullptr;
    Platform::Engine::SceneObject* original = Platform::Engine::Templates::Of(*world).Load(templatePath);
    return original ? original->GetComponentInChildren<BrovanPeopleVisualData>(true) : nullptr;
}

} // namespace Tamsel::Brovan::Game::People
