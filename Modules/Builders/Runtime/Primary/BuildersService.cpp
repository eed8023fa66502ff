/*
 * Keeps the list of builder teams in step with the player's builder resource and moves teams
 * between rest and work on zones. Initialize must come before StartService, because making a team
 * spawns its view from the pool. StartService and later resource changes both go through
 * OnBuildersAmountChange and CreateBuilder, while PutToWork and ReleaseFromZone change a team's
 * state and tell the listener if there is one. The service owns the controllers, so the pointers
 * it hands out last no longer than the list's entries.
 */
#include "Modules/Builders/Runtime/Primary/BuildersService.h"

#include "Modules/Builders/Runtime/Secondary/IBuilderTypeConversionService.h"
#include "Modules/Builders/Runtime/Secondary/IBuilderViewsPoolService.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersDataProvider.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersEventsListener.h"
#include "Modules/Builders/Runtime/Secondary/IBuildersFactory.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Builders {

BuildersService::BuildersService(IUserResourcesProvider& resources, IBuildersDataProvider& dataProvider,
                                 IBuildersFactory& factory, IBuildersEventsListener* listener,
                                 IBuilderViewsPoolService& viewsPool, IBuilderTypeConversionService& typeConversion)
    : resources(resources), dataProvider(dataProvider), factory(&factory), listener(listener), viewsPool(viewsPool),
      typeConversion(typeConversion) {}

BuildersService::BuildersService(Platform::DI::DiContainer& c)
    : BuildersService(c.Resolve<IUserResourcesProvider>(), c.Resolve<IBuildersDataProvider>(),
                      c.Resolve<IBuildersFactory>(), c.TryResolve<IBuildersEventsListener>(),
                      c.Resolve<IBuilderViewsPoolService>(), c.Resolve<IBuilderTypeConversionService>()) {}

BuildersService::~BuildersService() = default;

std::vector<BuilderController*> BuildersService::Builders() const {
    std::vector<BuilderController*> all;
    for (const auto& builder : builders) all.push_back(builder.get());
    return all;
}

std::vector<BuilderController*> BuildersService::IdleBuilders() const {
    std::vector<BuilderController*> idle;
    for (const auto& builder : builders)
        if (!builder->IsBusy()) idle.push_back(builder.get());
    return idle;
}

BuilderController* BuildersService::AnyIdle() const {
    for (const auto& builder : builders)
        if (!builder->IsBusy()) return builder.get();
    return nullptr;
}

std::vector<BuilderController*> BuildersService::BusyBuilders() const {
    std::vector<BuilderController*> busy;
    for (const auto& builder : builders)
        if (builder->IsBusy()) busy.push_back(builder.get());
    return busy;
}

bool BuildersService::AreEnoughBuildersIdle(int amount) const {
    return static_cast<int>(IdleBuilders().size()) >= amount;
}

void BuildersService::Initialize() {
    builders.clear();
    viewsPool.Initialize();
}

void BuildersService::StartService() {
    const std::string resource = dataProvider.GetResourceName();
    OnBuildersAmountChange(resources.GetResourceAmount(resource));
    // Ends the subscription of an earlier start, so that one change is not heard twice.
    if (subscription) resources.UnSubscribeLocal(subscription);
    // The immediate first call repeats the amount just handled and adds nothing, since creation
    // starts from the current team count.
    subscription = resources.SubscribeLocal(resource, [this](int amount) { OnBuildersAmountChange(amount); });
    // Zones take teams in creation order; once none is idle, AnyIdle gives null and PutToWork
    // refuses the zones left over.
    for (Tamsel::Zones::ZoneController* zone : dataProvider.GetCurrentBuildingZones())
        if (zone) PutToWork(AnyIdle(), *zone);
    for (const auto& builder : builders)
        if (!builder->IsBusy()) builder->Rest();
}

void BuildersService::OnBuildersAmountChange(int amount) {
    // With two teams and an amount of 3, only index 2 is made. An amount of 6 stops at index 4,
    // where CreateBuilder refuses a fifth team.
    for (int index = static_cast<int>(builders.size()); index < amount; ++index)
        if (!CreateBuilder(typeConversion.ConvertToBuilderTypeString(index))) break;
}

BuilderController* BuildersService::CreateBuilder(const std::string& variant) {
    if (HasMaxBuilders() || !factory) return nullptr;
    const std::string chosen = variant.empty() ? dataProvider.GetDefaultVariant() : variant;
    std::unique_ptr<BuilderModel> model = factory->Create(static_cast<int>(builders.size()), chosen);
    if (!model) return nullptr;
    auto builder = std::make_unique<BuilderController>(std::move(model), viewsPool.Spawn(chosen));
    // Resting before the listener hears of the team means its view is already hidden by then, and
    // no rest event is sent for it.
    builder->Rest();
    BuilderController& created = *builders.emplace_back(std::move(builder));
    if (listener) listener->OnBuilderCreated(created);
    return &created;
}

bool BuildersService::PutToWork(BuilderController* builder, Tamsel::Zones::ZoneController& zone) {
    if (!builder || !builder->GoWork(zone)) return false;
    if (listener) listener->OnBuilderGoToWork(*builder);
    return true;
}

bool BuildersService::ReleaseFromZone(const Tamsel::Zones::ZoneController& zone) {
    for (const auto& builder : builders) {
        const Tamsel::Zones::ZoneController* working = builder->WorkingZone();
        if (!working || working->Model().id != zone.Model().id) continue;
        // The event depends on the team really going to rest; the result is true either way, since
        // the zone's team was found.
        if (builder->Rest() && listener) listener->OnBuilderGoToRest(*builder);
        return true;
    }
    return false;
}

void BuildersService::Dispose() {
    // The subscription goes first, as its callback uses this service. The views pool goes last,
    // after the controllers that were given its views are destroyed.
    if (subscription) resources.UnSubscribeLocal(subscription);
    subscription.reset();
    // Without a factory CreateBuilder returns null, and nothing here sets it again.
    factory = nullptr;
    listener = nullptr;
    builders.clear();
    viewsPool.Dispose();
}

} // namespace Tamsel::Brovan::Builders
