#pragma once

#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Tamsel::Brovan::Game::People {
class BrovanPeopleClasses;
}

namespace Tamsel::Brovan::Game::Clients {

class ClientAlertBubbleView;

// Binds the clients registry and the client row provider, and, given the alert bubble templates and their
// container, the bubbles' pool (without, clients show no bubbles).
class ClientsGameInstaller {
public:
    static constexpr const char* CONTROLLER_TYPE = "ClientController";

    ClientsGameInstaller() = default;
    ClientsGameInstaller(std::vector<ClientAlertBubbleView*> bubbleTemplates,
                         Platform::Engine::SceneObject* bubbleContainer)
        : bubbleTemplates(std::move(bubbleTemplates)), bubbleContainer(bubbleContainer) {}

    void InstallBindings(Platform::DI::DiContainer& container);

    // People rows of controller type "ClientController" become clients.
    static void RegisterPeopleClass(People::BrovanPeopleClasses& classes);

private:
    std::vector<ClientAlertBubbleView*> bubbleTemplates;
    Platform::Engine::SceneObject* bubbleContainer = nullptr;
};

} // namespace Tamsel::Brovan::Game::Clients
