#pragma once

#include "Core/Game/Analytics/DesignEvent.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

#include <cstdint>
#include <memory>

namespace Tamsel::Brovan::Game::Lawyers {

enum class eHireLawyerState : std::int32_t { OFFER = 0, ACCEPTED = 1, REJECTED = 2 };
enum class eHireGachaLawyerState : std::int32_t { BUY = 0, DECLINE = 1 };

const char* ToString(eHireLawyerState state);
const char* ToString(eHireGachaLawyerState state);

// A step of the draft with a lawyer of that rarity: categories "Progression", "Draft" and the rarity, named by
// the state.
class HireLawyerEvent final : public Tamsel::Analytics::DesignEvent {
public:
    HireLawyerEvent(Brovan::LawyerAttributes::eRarity lawyerRarity, eHireLawyerState state);

    std::unique_ptr<Tamsel::Analytics::IEvent> Clone() const override {
        return std::make_unique<HireLawyerEvent>(*this);
    }

    eHireLawyerState State;
};

// A lawyer of a spin of that rarity kept or declined: categories "Progression", "Gacha" and the rarity, named by
// the state.
class HireGachaLawyerEvent final : public Tamsel::Analytics::DesignEvent {
public:
    HireGachaLawyerEvent(Brovan::LawyerAttributes::eRarity rarity, eHireGachaLawyerState state);

    std::unique_ptr<Tamsel::Analytics::IEvent> Clone() const override {
        return std::make_unique<HireGachaLawyerEvent>(*this);
    }

    eHireGachaLawyerState State;
};

} // namespace Tamsel::Brovan::Game::Lawyers
