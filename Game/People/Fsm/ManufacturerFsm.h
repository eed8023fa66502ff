#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a paralegal who makes documents, by member name.
enum class eManufacturerState : std::int32_t {
    Selector = 0,
    Rest = 1,
    Manufacturing = 2,
};

inline const Platform::Fields::EnumNames<eManufacturerState>& EnumFieldNames(eManufacturerState) {
    static const Platform::Fields::EnumNames<eManufacturerState> names{
        {eManufacturerState::Selector, "Selector"},
        {eManufacturerState::Rest, "Rest"},
        {eManufacturerState::Manufacturing, "Manufacturing"},
    };
    return names;
}

// The machine of a paralegal who makes documents.
class ManufacturerFsm : public Platform::Engine::ClonableComponent<ManufacturerFsm, PeopleFsm<eManufacturerState>> {};

} // namespace Tamsel::Brovan::Game::People
