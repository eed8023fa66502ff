#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of an intern, by member name.
// The first member is spelt "Seletor": it names the sub-machine resource as authored.
enum class eInternState : std::int32_t {
    Seletor = 0,
    Rest = 1,
    Investigation = 2,
};

inline const Platform::Fields::EnumNames<eInternState>& EnumFieldNames(eInternState) {
    static const Platform::Fields::EnumNames<eInternState> names{
        {eInternState::Seletor, "Seletor"},
        {eInternState::Rest, "Rest"},
        {eInternState::Investigation, "Investigation"},
    };
    return names;
}

// The machine of an intern.
class InternFsm : public Platform::Engine::ClonableComponent<InternFsm, PeopleFsm<eInternState>> {};

} // namespace Tamsel::Brovan::Game::People
