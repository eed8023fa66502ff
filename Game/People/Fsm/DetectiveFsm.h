#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a detective, by member name.
// The first member is spelt "Seletor": it names the sub-machine resource as authored.
enum class eDetectiveState : std::int32_t {
    Seletor = 0,
    Rest = 1,
    Investigation = 2,
};

inline const Platform::Fields::EnumNames<eDetectiveState>& EnumFieldNames(eDetectiveState) {
    static const Platform::Fields::EnumNames<eDetectiveState> names{
        {eDetectiveState::Seletor, "Seletor"},
        {eDetectiveState::Rest, "Rest"},
        {eDetectiveState::Investigation, "Investigation"},
    };
    return names;
}

// The machine of a detective.
class DetectiveFsm : public Platform::Engine::ClonableComponent<DetectiveFsm, PeopleFsm<eDetectiveState>> {};

} // namespace Tamsel::Brovan::Game::People
