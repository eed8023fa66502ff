#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Fields/Fields.h"

namespace Platform::UI {
class RectTransform;
}

namespace Tamsel::Brovan::Game::UI {

// A card of the shop: its section refreshes it each time the shop refreshes, and scrolls to its box.
class ShopBaseWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>&) {}

    void Inject(Platform::DI::DiContainer&) override {}
    virtual void Refresh() {}
    // The card's box (its object's).
    Platform::UI::RectTransform* rectTransform() const;

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
};

} // namespace Tamsel::Brovan::Game::UI
