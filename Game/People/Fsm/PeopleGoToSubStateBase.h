#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "Platform/Engine/Log.h"
#include "Platform/Fsm/ActionParameters.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

// Enters a sub-machine of the person's root machine: the one named by `subState`'s member name, loaded
// once per view and reused. The root stays enabled, so its ticks and events reach the sub-machine.
template <class T>
class PeopleGoToSubStateBase : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        parameters.Choice("subState", subState, EnumFieldNames(T{}));
    }

    void OnEnter() override {
        auto* root = Person ? dynamic_cast<::Tamsel::Fsm::AsyncLoadedFsm*>(Person->Fsm()) : nullptr;
        if (root)
            root->EnableSubFsm(MemberName());
        else
            Platform::Engine::Log::Error("#People# " + actionName() + " found no root machine of a person to enter " +
                                         MemberName());
        Finish();
    }

    T subState{};

private:
    std::string MemberName() const {
        for (const auto& [value, name] : EnumFieldNames(T{}))
            if (value == subState) return std::string(name);
        return {};
    }
};

} // namespace Tamsel::Brovan::Game::People
