/*
 * Declares the service that keeps builder team views in pools keyed by colour, together with the
 * settings it is built from. Each setup pairs a colour with a template path; Initialize turns the
 * setups into pools, and Spawn and Despawn then work on those pools until Dispose clears them.
 */
#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Modules/Builders/Runtime/Primary/BuilderView.h"
#include "Modules/Builders/Runtime/Secondary/IBuilderViewsPoolService.h"
#include "Platform/Fields/Fields.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Builders {

class IBuilderTypeConversionService;

// One pool of team views per colour, each under a container "BuildersTeam" + colour below the pool container.
class BuilderViewsPoolService : public IBuilderViewsPoolService {
public:
    // The id of the pool container's binding.
    static constexpr const char* POOL_CONTAINER = "BuildersPoolContainer";

    struct Settings {
        struct PoolSetup {
            eBrovanBuilderType type = eBrovanBuilderType::RED;
            // The resource path of the BuilderView template of that colour.
            std::string builderTemplate;

            static void DescribeFields(Platform::Fields::Fields<PoolSetup>& f) {
                f("type", &PoolSetup::type);
                // The word template is a C++ keyword, so the member cannot share the field's name.
                f("template", &PoolSetup::builderTemplate).NotEmpty();
            }
        };

        std::vector<PoolSetup> poolsSetup;

        static void DescribeFields(Platform::Fields::Fields<Settings>& f) { f("poolsSetup", &Settings::poolsSetup); }
    };

    BuilderViewsPoolService(const Settings& settings, Platform::Engine::SceneObject& container,
                            Platform::DI::DiContainer& injector, IBuilderTypeConversionService& typeConversion);
    explicit BuilderViewsPoolService(Platform::DI::DiContainer& container);
    ~BuilderViewsPoolService() override;

    void Initialize() override;
    IBuilderView* Spawn(const std::string& builderType) override;
    void Despawn(IBuilderView& view) override;
    void Dispose() override;

private:
    // Held by reference, as are the injector and the conversion, so all three must outlive the
    // service.
    const Settings& settings;
    Platform::Engine::Ref<Platform::Engine::SceneObject> container;
    Platform::DI::DiContainer& injector;
    IBuilderTypeConversionService& typeConversion;
    // Owns the pools. A colour without an entry had no setup or no usable template, and Spawn
    // answers null for it.
    std::map<eBrovanBuilderType, std::unique_ptr<Frameworks::Pools::InternalPool<BuilderView>>> pools;
};

} // namespace Tamsel::Brovan::Builders
