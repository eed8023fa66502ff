/*
 * Fixes the set of client sub-machines and builds the client's machine from the shared people
 * machine over that set.
 */
#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a client, by member name.
enum class eClientState : std::int32_t {
    Selector = 0,
    ReceptionQueue = 1,
    OfficeQueue = 2,
    GreetLawyer = 3,
    Processing = 4,
    ExitBuilding = 5,
};

// The argument's value is unused; its type alone picks this overload. A new state needs its entry
// in this table too, and the table is built once, on the first call.
inline const Platform::Fields::EnumNames<eClientState>& EnumFieldNames(eClientState) {
    static const Platform::Fields::EnumNames<eClientState> names{
        {eClientState::Selector, "Selector"},       {eClientState::ReceptionQueue, "ReceptionQueue"},
        {eClientState::OfficeQueue, "OfficeQueue"}, {eClientState::GreetLawyer, "GreetLawyer"},
        {eClientState::Processing, "Processing"},   {eClientState::ExitBuilding, "ExitBuilding"},
    };
    return names;
}

// The machine of a client.
class ClientFsm : public Platform::Engine::ClonableComponent<ClientFsm, PeopleFsm<eClientState>> {};

} // namespace Tamsel::Brovan::Game::People
