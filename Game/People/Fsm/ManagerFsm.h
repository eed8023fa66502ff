#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a manager, by member name.
// The first member is spelt "Seletor": it names the sub-machine resource as authored.
enum class eManagerState : std::int32_t {
    Seletor = 0,
    Wander = 1,
};

inline const Platform::Fields::EnumNames<eManagerState>& EnumFieldNames(eManagerState) {
    static const Platform::Fields::EnumNames<eManagerState> names{
        {eManagerState::Seletor, "Seletor"},
        {eManagerState::Wander, "Wander"},
    };
    return names;
}

// The machine of a manager.
class ManagerFsm : public Platform::Engine::ClonableComponent<ManagerFsm, PeopleFsm<eManagerState>> {};

} // namespace Tamsel::Brovan::Game::People
