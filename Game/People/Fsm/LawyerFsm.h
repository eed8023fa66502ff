/*
 * Defines the lawyer's states and their texts, and builds the lawyer's machine on that one enum.
 */
#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a lawyer, by member name.
enum class eLawyerState : std::int32_t {
    Selector = 0,
    Rest = 1,
    GreetClient = 2,
    WaitingDocuments = 3,
    Processing = 4,
};

// The argument only picks the overload by its type; its value is unused. The table is built on the
// first call and shared afterwards. A state added to the enum needs a row here too.
inline const Platform::Fields::EnumNames<eLawyerState>& EnumFieldNames(eLawyerState) {
    static const Platform::Fields::EnumNames<eLawyerState> names{
        {eLawyerState::Selector, "Selector"},       {eLawyerState::Rest, "Rest"},
        {eLawyerState::GreetClient, "GreetClient"}, {eLawyerState::WaitingDocuments, "WaitingDocuments"},
        {eLawyerState::Processing, "Processing"},
    };
    return names;
}

// The machine of a lawyer.
class LawyerFsm : public Platform::Engine::ClonableComponent<LawyerFsm, PeopleFsm<eLawyerState>> {};

} // namespace Tamsel::Brovan::Game::People
