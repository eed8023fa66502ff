#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a receptionist, by member name.
enum class eReceptionistState : std::int32_t {
    Work = 0,
};

inline const Platform::Fields::EnumNames<eReceptionistState>& EnumFieldNames(eReceptionistState) {
    static const Platform::Fields::EnumNames<eReceptionistState> names{
        {eReceptionistState::Work, "Work"},
    };
    return names;
}

// The machine of a receptionist.
class ReceptionistFsm : public Platform::Engine::ClonableComponent<ReceptionistFsm, PeopleFsm<eReceptionistState>> {};

} // namespace Tamsel::Brovan::Game::People
