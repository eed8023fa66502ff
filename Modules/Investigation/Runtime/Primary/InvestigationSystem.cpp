/*
 * Builds the investigations from the game data and serves ticking, lookup, saving and loading over
 * them. Initialize comes first: it resolves the ports, makes one controller per distinct id, links
 * parents and starts listening to the investigators count. A vector keeps the row order and owns
 * the controllers, while a map from id to position serves lookups by id. Dispose undoes all of
 * this except the ports, which stay until the next Initialize replaces them.
 */
#include "Modules/Investigation/Runtime/Primary/InvestigationSystem.h"

#include "Core/Game/User/UserModel.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationApplicatorService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationSpeedService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationTimeService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Investigation {

namespace {

constexpr const char* INVESTIGATORS_RESOURCE = "investigators";

void LogError(const std::string& message) { Platform::Engine::Log::Error("#INVESTIGATION# " + message); }

} // namespace

InvestigationSystem::InvestigationSystem(Platform::DI::DiContainer& container) : container(container) {}

InvestigationSystem::~InvestigationSystem() = default;

void InvestigationSystem::Initialize() {
    // The ports come first because each controller takes its own copy of this set of references.
    ports = std::make_unique<InvestigationPorts>(InvestigationPorts{
        container.Resolve<IInvestigationRequirementsService>(), container.Resolve<IInvestigationTimeService>(),
        container.Resolve<IInvestigationSpeedService>(), container.Resolve<IInvestigationApplicatorService>(),
        container.Resolve<IInvestigationEventsListener>(), container.Resolve<IInvestigationPricingBonusProvider>()});
    for (const auto& row : container.Resolve<IInvestigationStaticModelService>().GetStaticModels()) {
        if (!row) continue;
        auto controller = std::make_unique<InvestigationController>(std::make_unique<InvestigationModel>(row), *ports);
        controller->Initialize();
        Add(std::move(controller));
    }
    // Runs after every row is added, since a row may name a parent that comes later in the data.
    ResolveHierarchy();
    SubscribeToInvestigators();
}

void InvestigationSystem::Add(std::unique_ptr<InvestigationController> controller) {
    // Copied now, because the controller pointer is null once it has been moved into the registry.
    const std::string id = controller->Id();
    // The current size is the position the new controller will get. For an id already present the
    // map stays unchanged and yields the old position.
    const auto [found, added] = indexById.try_emplace(id, investigations.size());
    if (added) {
        investigations.push_back(std::move(controller));
        return;
    }
    LogError("Overwriting existent investigation. Check statics for duplicated id: " + id);
    // The later row wins but keeps the earlier place: rows A, B, A leave the second A followed by
    // B. The replaced controller is destroyed here, before any parent pointer could refer to it.
    investigations[found->second] = std::move(controller);
}

void InvestigationSystem::ResolveHierarchy() {
    for (const auto& child : investigations)
        for (const std::string& parentId : child->Model().StaticModel().parentIds) {
            InvestigationController* parent = Find(parentId);
            if (!parent) {
                LogError("Invalid parent in statics. Parent id =" + parentId + ". Child id =" + child->Id() + ".");
                // The unknown parent is missing from Parents() only; its id stays in the row, and
                // CanBeInvestigated passes the row's ids to the requirements service.
                continue;
            }
            child->AddParent(*parent);
        }
}

// Without a profile, or without this resource in it, there is no subscription and no error.
void InvestigationSystem::SubscribeToInvestigators() {
    auto* profile = container.TryResolve<Core::User::UserModel>();
    if (!profile) return;
    auto resource = profile->resources().find(INVESTIGATORS_RESOURCE);
    if (resource == profile->resources().end()) return;
    // The callback captures the listener itself, not this object or the ports, so the listener
    // must live until the subscription is disposed.
    IInvestigationEventsListener& listener = ports->listener;
    investigatorsSubscription =
        resource->second.Subscribe([&listener](const int& amount) { listener.OnInvestigatorsAmountChanged(amount); });
}

void InvestigationSystem::Dispose() {
    // The listener goes with the game scene: it must not hear the profile afterwards.
    investigatorsSubscription.Dispose();
    // Parent links are raw pointers, so they are dropped before the controllers they point to are
    // destroyed. Pointers handed out by the lookups end here too.
    for (const auto& controller : investigations) controller->Dispose();
    investigations.clear();
    // Cleared together with the vector, or Find would use positions that no longer exist.
    indexById.clear();
}

void InvestigationSystem::Tick(float deltaTime) {
    // A finish calls the applicator and the listener inside this loop, so neither may call
    // Initialize or Dispose from there. An investigation they start is ticked in the same pass if
    // it comes later in row order.
    for (const auto& controller : investigations) controller->Tick(deltaTime);
}

InvestigationSystemPersistentModel InvestigationSystem::GeneratePersistentData() const {
    InvestigationSystemPersistentModel record;
    record.investigations.reserve(investigations.size());
    for (const auto& controller : investigations) record.investigations.push_back(controller->GeneratePersistentData());
    return record;
}

void InvestigationSystem::LoadPersistentData(const InvestigationSystemPersistentModel* record) {
    if (!record) return;
    // An investigation that the record does not name keeps its present state; nothing is reset
    // first.
    for (const InvestigationPersistentModel& saved : record->investigations) {
        if (saved.id.empty()) continue;
        InvestigationController* controller = Find(saved.id);
        if (!controller) {
            LogError("Trying to load data from an investigation not present in the statics. Id" + saved.id);
            continue;
        }
        controller->LoadPersistentData(saved);
    }
}

InvestigationController* InvestigationSystem::IsAnyInvestigationInProgress() const {
    return FindFirst([](const InvestigationController& each) { return each.Model().InProgress; });
}

bool InvestigationSystem::IsInvestigationUnlocked(const std::string& id) const {
    const InvestigationController* found = Find(id);
    return found && found->Model().IsUnlocked;
}

InvestigationController* InvestigationSystem::Find(const std::string& id) const {
    const auto found = indexById.find(id);
    return found == indexById.end() ? nullptr : investigations[found->second].get();
}

// Walks in row order and stops at the first match. The filter must hold a callable: an empty
// std::function throws as soon as there is an investigation to test.
InvestigationController* InvestigationSystem::FindFirst(const Filter& filter) const {
    for (const auto& controller : investigations)
        if (filter(*controller)) return controller.get();
    return nullptr;
}

// The pointers are not owned by the caller and last until Dispose; no match gives an empty vector.
std::vector<InvestigationController*> InvestigationSystem::FindAll(const Filter& filter) const {
    std::vector<InvestigationController*> found;
    for (const auto& controller : investigations)
        if (filter(*controller)) found.push_back(controller.get());
    return found;
}

} // namespace Tamsel::Brovan::Investigation
