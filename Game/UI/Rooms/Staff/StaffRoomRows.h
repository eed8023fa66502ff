#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Widgets/Zones/EmployeeZoneInfoWidget.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Brovan::Game::Zones {
class GeneratorZoneController;
class DeliveryBoothController;
} // namespace Tamsel::Brovan::Game::Zones

namespace Tamsel::Brovan::Game::UI {

class IStorageRoomMenuEventsListener {
public:
    virtual ~IStorageRoomMenuEventsListener() = default;
    virtual void OnGoToGeneratorButtonClick(Zones::GeneratorZoneController& generator) = 0;
};

class IDeliveryRoomMenuEventsListener {
public:
    virtual ~IDeliveryRoomMenuEventsListener() = default;
    virtual void OnGoToGeneratorButtonClick(Zones::DeliveryBoothController& booth) = 0;
};

// A row of a room's menu for one of its child zones, named after the zone: the zone's worker and figures, hidden
// while the zone is neither built nor building, and the go-to button that opens the zone's own menu through the
// listener the container holds (the room menu's controller).
template <class TSelf, class TZone, class TListener>
class ChildZoneInfoWidget : public Platform::Engine::ClonableComponent<TSelf, EmployeeZoneInfoWidget> {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> goToButton;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        EmployeeZoneInfoWidget::DescribeFields(f);
        f("goToButton", &ChildZoneInfoWidget::goToButton);
    }

    ChildZoneInfoWidget() = default;
    // A pool's copy finds its own button again.
    ChildZoneInfoWidget(const ChildZoneInfoWidget& other)
        : Platform::Engine::ClonableComponent<TSelf, EmployeeZoneInfoWidget>(other), goToButton(other.goToButton) {
        goToInCopy.Remember(other.gameObject(), other.goToButton);
    }

    void SetChild(TZone& zone);
    void RefreshRow();
    TZone* Child() const { return child; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    TZone* child = nullptr;
    int goToListener = 0;
    Platform::Engine::CopiedRef<Core::UI::ButtonBase> goToInCopy;
};

class StorageRoomInfoWidget : public ChildZoneInfoWidget<StorageRoomInfoWidget, Zones::GeneratorZoneController,
                                                         IStorageRoomMenuEventsListener> {};

class DeliveryRoomInfoWidget : public ChildZoneInfoWidget<DeliveryRoomInfoWidget, Zones::DeliveryBoothController,
                                                          IDeliveryRoomMenuEventsListener> {};

extern template class ChildZoneInfoWidget<StorageRoomInfoWidget, Zones::GeneratorZoneController,
                                          IStorageRoomMenuEventsListener>;
extern template class ChildZoneInfoWidget<DeliveryRoomInfoWidget, Zones::DeliveryBoothController,
                                          IDeliveryRoomMenuEventsListener>;

} // namespace Tamsel::Brovan::Game::UI
