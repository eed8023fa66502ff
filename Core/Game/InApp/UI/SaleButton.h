#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Messaging {
class IMessageBus;
}
namespace Tamsel::Core::InApp {
class ISalesSystem;
}

namespace Tamsel::Core::InApp::UI {

// One sale of the sample sales menu: its label shows the sale's id, and a click buys it through the sales
// system. It ends showing the success or the error sprite, no longer interactable, and publishes
// SaleCompletedEvent. Its button, label and image are those on its object or below it.
class SaleButton : public Platform::Engine::ClonableComponent<SaleButton> {
public:
    std::string normalSprite;
    std::string successSprite;
    std::string errorSprite;

    static void DescribeFields(Platform::Fields::Fields<SaleButton>& f) {
        f("normalSprite", &SaleButton::normalSprite);
        f("successSprite", &SaleButton::successSprite);
        f("errorSprite", &SaleButton::errorSprite);
    }

    // The menu hands its collaborators to each button it takes from its pool.
    void Bind(ISalesSystem* sales, Messaging::IMessageBus* bus);
    void SetSaleId(const std::string& id);
    // Interactable again, with the normal sprite.
    void ResetButton();
    void OnClick();
    const std::string& SaleId() const { return saleId; }

protected:
    void OnDestroy() override;

private:
    void Ended(const std::string& sprite);
    void SetInteractable(bool interactable);

    ISalesSystem* sales = nullptr;
    Messaging::IMessageBus* bus = nullptr;
    std::string saleId;
    int clickListener = 0;
};

} // namespace Tamsel::Core::InApp::UI
