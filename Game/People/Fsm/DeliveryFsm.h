#pragma once

#include "Game/People/Fsm/PeopleFsm.h"
#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::People {

// The sub-machines of a delivery worker, by member name.
enum class eDeliveryState : std::int32_t {
    Selector = 0,
    CheckGoRetrieve = 1,
    Retrieving = 2,
    Delivery = 3,
};

inline const Platform::Fields::EnumNames<eDeliveryState>& EnumFieldNames(eDeliveryState) {
    static const Platform::Fields::EnumNames<eDeliveryState> names{
        {eDeliveryState::Selector, "Selector"},
        {eDeliveryState::CheckGoRetrieve, "CheckGoRetrieve"},
        {eDeliveryState::Retrieving, "Retrieving"},
        {eDeliveryState::Delivery, "Delivery"},
    };
    return names;
}

// The machine of a delivery worker.
class DeliveryFsm : public Platform::Engine::ClonableComponent<DeliveryFsm, PeopleFsm<eDeliveryState>> {};

} // namespace Tamsel::Brovan::Game::People
