#pragma once

#include "Modules/Builders/Runtime/Primary/eBrovanBuilderType.h"
#include "Modules/Builders/Runtime/Secondary/IBuilderView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "packages/materialchanger/Runtime/Primary/InteriorMaterialChanger.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Brovan::Builders {

// A builder team's figures, authored on the team's template: the figures in order, the team's colour and the
// figures' interior material changers.
class BuilderView : public Platform::Engine::ClonableComponent<BuilderView>, public IBuilderView {
public:
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> workers;
    eBrovanBuilderType type = eBrovanBuilderType::RED;
    std::vector<Platform::Engine::Ref<Materials::InteriorMaterialChanger>> interiorMaterialsChanger;

    static void DescribeFields(Platform::Fields::Fields<BuilderView>& f) {
        f("workers", &BuilderView::workers);
        f("builderType", &BuilderView::type);
        f("interiorMaterialsChanger", &BuilderView::interiorMaterialsChanger);
    }

    // Figures past the number of slots keep their state.
    void ShowOnSlots(const std::vector<Tamsel::Zones::ISlotView*>& slots) override;
    void Hide() override;
    void Dispose() override;
};

} // namespace Tamsel::Brovan::Builders
