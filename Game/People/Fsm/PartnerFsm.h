/*
 * Defines the partner's states and their texts, and builds the partner's machine on that one enum.
 */
#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a partner, by member name.
enum class ePartnerState : std::int32_t {
    Selector = 0,
    Rest = 1,
    GreetClient = 2,
    Case = 3,
    Investigation = 4,
    Court = 5,
};

// The parameter is unnamed because only its type matters, to choose this overload. Callers share
// one static table by reference. Keep it in step with the enum: a state left out has no text here.
inline const Platform::Fields::EnumNames<ePartnerState>& EnumFieldNames(ePartnerState) {
    static const Platform::Fields::EnumNames<ePartnerState> names{
        {ePartnerState::Selector, "Selector"},           {ePartnerState::Rest, "Rest"},
        {ePartnerState::GreetClient, "GreetClient"},     {ePartnerState::Case, "Case"},
        {ePartnerState::Investigation, "Investigation"}, {ePartnerState::Court, "Court"},
    };
    return names;
}

// The machine of a partner.
class PartnerFsm : public Platform::Engine::ClonableComponent<PartnerFsm, PeopleFsm<ePartnerState>> {};

} // namespace Tamsel::Brovan::Game::People
