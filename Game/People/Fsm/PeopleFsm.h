#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/MachineSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/Graph.h"
#include "Platform/Fsm/Machine.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::People {

// A person's loaded machine. `T` is the sub-state enumeration of one kind of person: its member names name
// the sub-machines, and `_state` is the one this machine stands for (a graph's "machine" member may give it
// as "_state"). Given a controller, the machine hands the person to every game people action of its
// states, so sub-machines loaded on a pooled view act on whoever holds the view now.
template <class T>
class PeopleFsm : public Platform::Engine::ClonableComponent<PeopleFsm<T>, ::Tamsel::Fsm::AsyncLoadedFsm> {
    using Base = Platform::Engine::ClonableComponent<PeopleFsm<T>, ::Tamsel::Fsm::AsyncLoadedFsm>;

public:
    PeopleFsm() = default;
    PeopleFsm(const PeopleFsm& other) : Base(other), _state(other._state) {}

    // Keeps the controller for the sub-machines enabled later, then hands the person to each action of
    // every state, in order.
    void SetReferences(Platform::Object* value) override {
        ::Tamsel::Fsm::AsyncLoadedFsm::SetReferences(value);
        PeopleController = dynamic_cast<Brovan::People::BrovanPeopleController*>(value);
        TakeRootValues();
        if (Platform::Fsm::Machine* machine = this->RuntimeMachine())
            machine->ForEachAction([this](Platform::Fsm::Action& action) {
                if (auto* people = dynamic_cast<BrovanPeopleFsmBaseAction*>(&action)) people->Person = PeopleController;
                SetActionReferences(action);
            });
    }

    // The sub-state of the first enabled machine below, else the one this machine stands for.
    T State() const {
        if (auto* child = dynamic_cast<const PeopleFsm*>(this->FirstEnabledChild())) return child->State();
        return _state;
    }

    // The loaded machine's settings and "_state", which must name a member of `T`.
    bool ReadSettings(const Platform::Fsm::Graph& graph, std::string& problem) {
        ::Tamsel::Fsm::MachineSettings settings(graph);
        ::Tamsel::Fsm::AsyncLoadedFsm::ReadSettings(settings);
        settings.Read("_state", _state, EnumFieldNames(T{}));
        return settings.Finish(problem);
    }

    T _state{};
    // The person the machine drives; none before it is given one or when the controller is another kind.
    Brovan::People::BrovanPeopleController* PeopleController = nullptr;

private:
    // Code writes the person's ids and zone on the machines there are; a sub-machine loaded later (the first
    // time a person enters it, or for a person the save brought back) takes them from the root as it is entered.
    void TakeRootValues() {
        auto* root = PeopleController ? dynamic_cast<::Tamsel::Fsm::AsyncLoadedFsm*>(PeopleController->Fsm()) : nullptr;
        Platform::Fsm::Machine* from = root && root != this ? root->RuntimeMachine() : nullptr;
        Platform::Fsm::Machine* to = this->RuntimeMachine();
        if (!from || !to) return;
        for (const char* name : {"PeopleId", "AssociatedLawyer", "AssociatedPartner"})
            if (auto* mine = to->Find<std::int32_t>(name))
                if (const auto* held = from->Find<std::int32_t>(name)) *mine = *held;
        if (auto* mine = to->Find<std::string>("AssociatedZoneId"))
            if (const auto* held = from->Find<std::string>("AssociatedZoneId")) *mine = *held;
    }

protected:
    // Further references for an action; nothing by default.
    virtual void SetActionReferences(Platform::Fsm::Action&) {}
};

} // namespace Tamsel::Brovan::Game::People
