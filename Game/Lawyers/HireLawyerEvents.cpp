/*
 * Builds the analytics events for hiring through the draft and through a spin. ToString turns the
 * state into the event's name, the rarity becomes the last category, and the state is also kept as
 * a typed field.
 */
#include "Game/Lawyers/HireLawyerEvents.h"

namespace Tamsel::Brovan::Game::Lawyers {

const char* ToString(eHireLawyerState state) {
    switch (state) {
    case eHireLawyerState::OFFER: return "OFFER";
    case eHireLawyerState::ACCEPTED: return "ACCEPTED";
    case eHireLawyerState::REJECTED: return "REJECTED";
    }
    // Reached only by a number outside the enum, such as 3 cast to it; the event's name would then
    // be empty.
    return "";
}

const char* ToString(eHireGachaLawyerState state) {
    switch (state) {
    case eHireGachaLawyerState::BUY: return "BUY";
    case eHireGachaLawyerState::DECLINE: return "DECLINE";
    }
    return "";
}

HireLawyerEvent::HireLawyerEvent(Brovan::LawyerAttributes::eRarity lawyerRarity, eHireLawyerState state)
    : DesignEvent(ToString(state), {}, {"Progression", "Draft", Brovan::LawyerAttributes::ToString(lawyerRarity)}),
      State(state) {}

HireGachaLawyerEvent::HireGachaLawyerEvent(Brovan::LawyerAttributes::eRarity rarity, eHireGachaLawyerState state)
    : DesignEvent(ToString(state), {}, {"Progression", "Gacha", Brovan::LawyerAttributes::ToString(rarity)}),
      State(state) {}

} // namespace Tamsel::Brovan::Game::Lawyers
