#pragma once

#include "Core/Game/Base/System/ISale.h"
#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/Messaging/HandlerId.h"
#include "Core/Game/UI/Menu.h"
#include "Platform/DI/IInjectable.h"

#include <optional>
#include <vector>

namespace Tamsel::Messaging {
class IMessageBus;
}
namespace Tamsel::Core::InApp {
class ISalesSystem;
}

namespace Tamsel::Core::InApp::UI {

class SaleButton;

// The framework's sample sales menu: a button per sale of the sales store, taken from a pool (copies of the
// inactive `buttonTemplate`, put under `content`). Before each show the buttons are built again; each ended
// purchase (SaleCompletedEvent) adds a button per sale beside those shown.
class ExampleSalesMenu : public Core::UI::Menu, public Platform::DI::IInjectable {
public:
    static constexpr float SlideY = -200.0f;
    static constexpr float SlideSeconds = 0.2f;

    Platform::Engine::Ref<SaleButton> buttonTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> content;

    static void DescribeFields(Platform::Fields::Fields<ExampleSalesMenu>& f) {
        Menu::DescribeFields(f);
        f("buttonTemplate", &ExampleSalesMenu::buttonTemplate);
        f("content", &ExampleSalesMenu::content);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // The buttons shown, in order.
    std::vector<SaleButton*> Buttons() const;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void OnDestroy() override;

private:
    void Rebuild(bool removePrevious);
    SaleButton* TakeFromPool();

    Game::Base::Warehouses::IWarehouse<Game::Base::System::ISale>* sales = nullptr;
    ISalesSystem* salesSystem = nullptr;
    Messaging::IMessageBus* bus = nullptr;
    std::optional<Messaging::HandlerId> completedHandler;
    std::vector<Platform::Engine::Ref<SaleButton>> shown;
    std::vector<Platform::Engine::Ref<SaleButton>> pool;
};

} // namespace Tamsel::Core::InApp::UI
