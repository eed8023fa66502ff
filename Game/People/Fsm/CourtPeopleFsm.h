#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of the people of the court stage, by member name.
enum class eCourtPeopleState : std::int32_t {
    Court = 0,
};

inline const Platform::Fields::EnumNames<eCourtPeopleState>& EnumFieldNames(eCourtPeopleState) {
    static const Platform::Fields::EnumNames<eCourtPeopleState> names{
        {eCourtPeopleState::Court, "Court"},
    };
    return names;
}

// The machine of the people of the court stage.
class CourtPeopleFsm : public Platform::Engine::ClonableComponent<CourtPeopleFsm, PeopleFsm<eCourtPeopleState>> {};

} // namespace Tamsel::Brovan::Game::People
