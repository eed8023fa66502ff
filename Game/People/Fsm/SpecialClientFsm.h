#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of the client of a special case, by member name.
enum class eSpecialClientState : std::int32_t {
    Selector = 0,
    EnterBuilding = 1,
    GreetLawyer = 2,
    Case = 3,
    Court = 4,
    ExitBuilding = 5,
};

inline const Platform::Fields::EnumNames<eSpecialClientState>& EnumFieldNames(eSpecialClientState) {
    static const Platform::Fields::EnumNames<eSpecialClientState> names{
        {eSpecialClientState::Selector, "Selector"},
        {eSpecialClientState::EnterBuilding, "EnterBuilding"},
        {eSpecialClientState::GreetLawyer, "GreetLawyer"},
        {eSpecialClientState::Case, "Case"},
        {eSpecialClientState::Court, "Court"},
        {eSpecialClientState::ExitBuilding, "ExitBuilding"},
    };
    return names;
}

// The machine of the client of a special case.
class SpecialClientFsm : public Platform::Engine::ClonableComponent<SpecialClientFsm, PeopleFsm<eSpecialClientState>> {
};

} // namespace Tamsel::Brovan::Game::People
