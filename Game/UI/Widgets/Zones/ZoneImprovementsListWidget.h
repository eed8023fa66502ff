#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Game/Improvements/IImprovementWidgetListener.h"
#include "Game/UI/Widgets/Zones/ZoneImprovementWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}
namespace Tamsel::Brovan::Game::Improvements {
class BrovanZoneImprovementSubController;
}

namespace Tamsel::Brovan::Game::UI {

class IZoneImprovementsListWidgetEventListener;

// The current tier of a zone's improvements: the tier's rank as a title and one row per improvement, bought with
// money through the improvements' facade; a tier that changed since the last refresh gets its rows anew. Told
// a level and a tier prize, it tells its menu.
class ZoneImprovementsListWidget : public Core::UI::BaseWidget,
                                   public Platform::DI::IInjectable,
                                   public IZoneImprovementWidgetListener,
                                   public Improvements::IImprovementWidgetListener {
public:
    static constexpr int POOL_SIZE = 8;
    static constexpr const char* RANK_KEY = "UI_RANK";

    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<ZoneImprovementWidget> improvementWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> rowsContainer;

    static void DescribeFields(Platform::Fields::Fields<ZoneImprovementsListWidget>& f) {
        f("titleLabel", &ZoneImprovementsListWidget::titleLabel);
        f("improvementWidget", &ZoneImprovementsListWidget::improvementWidget).Required();
        f("rowsContainer", &ZoneImprovementsListWidget::rowsContainer).Required();
    }

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    // Its rows go back to the pool and the tier's are spawned.
    void SetData(Brovan::Zones::BrovanZoneController& zone, Improvements::BrovanZoneImprovementSubController* tier,
                 IZoneImprovementsListWidgetEventListener* listener);
    void Refresh();
    const std::vector<ZoneImprovementWidget*>& Rows() const { return rows; }

    void OnImproveButtonClicked(ZoneImprovementWidget& widget) override;
    void OnImproveLevelUp() override;
    void OnRewardReceived() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    void DespawnRows();
    void SpawnRows();

    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    Improvements::BrovanZoneImprovementSubController* improvements = nullptr;
    IZoneImprovementsListWidgetEventListener* listener = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<ZoneImprovementWidget>> pool;
    std::vector<ZoneImprovementWidget*> rows;
    std::int32_t shownTier = -1;
};

} // namespace Tamsel::Brovan::Game::UI
