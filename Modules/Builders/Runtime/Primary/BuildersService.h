#pragma once

#include "Modules/Builders/Runtime/Primary/BuilderController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Builders/Runtime/Secondary/IUserResourcesProvider.h"

#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Builders {

class IBuildersDataProvider;
class IBuildersEventsListener;
class IBuildersFactory;
class IBuilderTypeConversionService;
class IBuilderViewsPoolService;

// The builder teams. Their number follows the player's builder resource: a higher amount makes the missing
// teams (named by colour in order), a lower one removes none, and there are never more than four. A team is
// spawned with its view and starts at rest.
class BuildersService : public IBuildersService {
public:
    static constexpr int MAX_BUILDERS = 4;

    BuildersService(IUserResourcesProvider& resources, IBuildersDataProvider& dataProvider, IBuildersFactory& factory,
                    IBuildersEventsListener* listener, IBuilderViewsPoolService& viewsPool,
                    IBuilderTypeConversionService& typeConversion);
    // The listener is optional.
    explicit BuildersService(Platform::DI::DiContainer& container);
    ~BuildersService() override;

    int MaxBuilders() const override { return MAX_BUILDERS; }
    std::vector<BuilderController*> Builders() const override;
    std::vector<BuilderController*> IdleBuilders() const override;
    BuilderController* AnyIdle() const override;
    bool ThereIsAnyIdle() const override { return AnyIdle() != nullptr; }
    std::vector<BuilderController*> BusyBuilders() const override;
    bool HasMaxBuilders() const override { return builders.size() > 3; }
    void Initialize() override;
    void StartService() override;
    BuilderController* CreateBuilder(const std::string& variant) override;
    bool PutToWork(BuilderController* builder, Tamsel::Zones::ZoneController& zone) override;
    bool ReleaseFromZone(const Tamsel::Zones::ZoneController& zone) override;
    bool AreEnoughBuildersIdle(int amount) const override;
    void Dispose() override;

    // Creates the teams from the current number up to amount - 1.
    void OnBuildersAmountChange(int amount);

private:
    IUserResourcesProvider& resources;
    IBuildersDataProvider& dataProvider;
    IBuildersFactory* factory;
    IBuildersEventsListener* listener;
    IBuilderViewsPoolService& viewsPool;
    IBuilderTypeConversionService& typeConversion;
    std::vector<std::unique_ptr<BuilderController>> builders;
    IUserResourcesProvider::Subscription subscription;
};

} // namespace Tamsel::Brovan::Builders
