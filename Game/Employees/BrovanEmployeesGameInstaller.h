#pragma once

#include <string_view>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Employees {

// The employees registry and the game's side of it: spawning, events, the choice of zones, the staff menu's
// facade and the registry's part of the save; the delivery workers, with their bubbles when the scene hands over
// the bubble's template and container.
class BrovanEmployeesGameInstaller {
public:
    static constexpr std::string_view DELIVERY_BUBBLE_TEMPLATE = "DeliveryWorkerDocumentsBubbleTemplate";
    static constexpr std::string_view DELIVERY_BUBBLE_CONTAINER = "DeliveryWorkerDocumentsBubbleContainer";

    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Employees
