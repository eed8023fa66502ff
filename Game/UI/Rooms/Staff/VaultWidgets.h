/*
 * Declares the two panels of the vault's menu and the interface through which the level-up panel
 * reports to its owner. Both are injectable widgets: Inject hands them the container, SetData
 * gives them a zone and draws it, and Refresh redraws the same zone. The container, zone and
 * listener are plain pointers to objects owned elsewhere, so they must outlive their use here.
 */
#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Platform::DI {
// Declared only, here and for the zone controller below, since this header needs no more than
// pointers and references to them.
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// The money vault: its name, description, icon, level and the money it holds now.
class VaultRoomDescriptionWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Text> zoneTitle;
    Platform::Engine::Ref<Platform::UI::Text> description;
    Platform::Engine::Ref<Platform::UI::Text> roomLevelLabel;
    Platform::Engine::Ref<Platform::UI::Text> capacityValue;
    Platform::Engine::Ref<Platform::UI::Image> roomIcon;

    // Ties each part to its field by name. A new part needs its line here as well as its member,
    // or it stays unset.
    static void DescribeFields(Platform::Fields::Fields<VaultRoomDescriptionWidget>& f) {
        f("zoneTitle", &VaultRoomDescriptionWidget::zoneTitle);
        f("description", &VaultRoomDescriptionWidget::description);
        f("roomLevelLabel", &VaultRoomDescriptionWidget::roomLevelLabel);
        f("capacityValue", &VaultRoomDescriptionWidget::capacityValue);
        f("roomIcon", &VaultRoomDescriptionWidget::roomIcon);
    }

    // Has to come before SetData: without the container Refresh finds no adapter and draws
    // nothing.
    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    void SetData(Brovan::Zones::BrovanZoneController& zone);
    void Refresh();

protected:
    void InitializeInternal() override {}
    // Dropping the zone keeps a later Refresh from reading one that may be gone.
    void DisposeInternal() override { zone = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
};

// Implemented by whoever shows the level-up panel. The virtual destructor lets an implementer be
// deleted through this type.
class ILevelUpVaultWidgetEventListener {
public:
    virtual ~ILevelUpVaultWidgetEventListener() = default;
    // After the player started the vault's level-up.
    virtual void OnVaultLevelUp() = 0;
};

// The vault's next level: its level and capacity, its price and build time on the improve button, which shows
// only once the level's requirements are met; otherwise the first unmet one and the button that leads to it.
class LevelUpVaultWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Text> roomLevelLabel;
    Platform::Engine::Ref<Platform::UI::Text> capacityValue;
    Platform::Engine::Ref<AlertMessageWidget> alertWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> solveDependencyButton;
    Platform::Engine::Ref<BuyButton> improveButton;
    // The improve button's second line: the build time.
    Platform::Engine::Ref<Platform::UI::Text> improveTimeLabel;

    static void DescribeFields(Platform::Fields::Fields<LevelUpVaultWidget>& f) {
        f("roomLevelLabel", &LevelUpVaultWidget::roomLevelLabel);
        f("capacityValue", &LevelUpVaultWidget::capacityValue);
        f("alertWidget", &LevelUpVaultWidget::alertWidget);
        f("solveDependencyButton", &LevelUpVaultWidget::solveDependencyButton);
        // The only part marked as required; the code still checks each part, this one included,
        // before using it.
        f("improveButton", &LevelUpVaultWidget::improveButton).Required();
        f("improveTimeLabel", &LevelUpVaultWidget::improveTimeLabel);
    }

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    // The listener may be null, in which case the level-up starts without anyone being told.
    void SetData(Brovan::Zones::BrovanZoneController& zone, ILevelUpVaultWidgetEventListener* listener);
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // Keeps the improve button up to date between refreshes, while it is shown.
    void TickInternal(float deltaTime) override;

private:
    void OnImprove();
    void OnSolve();

    Platform::DI::DiContainer* container = nullptr;
    // Null until SetData and again after disposal; the handlers and Refresh check it first.
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    ILevelUpVaultWidgetEventListener* listener = nullptr;
    // Handles of the two button listeners, needed to take them off again; 0 while not subscribed.
    int improveListener = 0;
    int solveListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
