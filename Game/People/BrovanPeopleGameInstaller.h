#pragma once

#include "Platform/DI/DiContainer.h"

#include <string_view>

namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Brovan::Game::People {

// The people machine classes and their sub-machine actions, registered for the graphs; then the game's
// implementations of the people module's ports and the people layer's services, each one instance:
// the views pool under the pool container, the factories, the rows, the visual templates, the requests, the
// sub-machine loader factory, the sub-controllers' factories, the names, the queue time-out, the money effect
// pool (from its template, under its container) and the office test (a stand-in until the offices come).
// The scene objects come from the game installer, bound by the ids below; without a pool container the module's
// default views stay, without a money effect template there is no money effect.
class BrovanPeopleGameInstaller : public Platform::DI::Installer {
public:
    static constexpr std::string_view POOL_CONTAINER = "PeoplePoolContainer";
    static constexpr std::string_view MONEY_FX_TEMPLATE = "PeopleMoneyEffectTemplate";
    static constexpr std::string_view MONEY_FX_CONTAINER = "PeopleMoneyEffectContainer";

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::People
