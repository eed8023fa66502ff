/*
 * Maps a rarity to its salary weight and declares how the balance settings are read as named
 * fields. Each field is registered under a text key with its own range where it has one, and a
 * final check compares pairs of fields that no single range can cover.
 */
#include "Game/Settings/BalanceSettings.h"

#include <optional>
#include <string>

namespace Tamsel::Brovan::Game::Settings {

// With the default values, rarity 2 gives 1.5 and rarity 3 gives 2.
float BalanceSettings::GetRarityMultiplier(int rarity) const {
    switch (rarity) {
    case 1: return commonRaritySalaryMultiplier;
    case 2: return rareRaritySalaryMultiplier;
    case 3: return epicRaritySalaryMultiplier;
    // A fixed 1, not the common multiplier: raising commonRaritySalaryMultiplier to 1.2 changes
    // rarity 1 but leaves unlisted values at 1.
    default: return 1.0f;
    }
}

void BalanceSettings::DescribeFields(Platform::Fields::Fields<BalanceSettings>& f) {
    using B = BalanceSettings;
    f("profitsPrestigeMultiplier", &B::profitsPrestigeMultiplier);
    f("profitsAttributesMultiplier", &B::profitsAttributesMultiplier);
    f("timePrestigeMultiplier", &B::timePrestigeMultiplier);
    f("timeAttributesMultiplier", &B::timeAttributesMultiplier);
    f("hardInvestigationMultiplier", &B::hardInvestigationMultiplier);
    f("investigationDurationPrestigeCap", &B::investigationDurationPrestigeCap);
    f("baseLawyerCapacity", &B::baseLawyerCapacity).Min(0);
    f("baseSecondsBetweenDraftRefresh", &B::baseSecondsBetweenDraftRefresh).Positive();
    f("baseDraftCandidates", &B::baseDraftCandidates).Min(0);
    f("commonRaritySalaryMultiplier", &B::commonRaritySalaryMultiplier).Min(0);
    f("rareRaritySalaryMultiplier", &B::rareRaritySalaryMultiplier).Min(0);
    f("epicRaritySalaryMultiplier", &B::epicRaritySalaryMultiplier).Min(0);
    f("minInitialOfferPercentage", &B::minInitialOfferPercentage).Min(0);
    f("maxInitialOfferPercentage", &B::maxInitialOfferPercentage).Min(0);
    // A step of 0 would leave the player's offer where it is, so this needs more than the Min(0)
    // of its neighbours.
    f("offerIncrementPercentage", &B::offerIncrementPercentage).Positive();
    f("minValidOfferPercentage", &B::minValidOfferPercentage).Min(0);
    f("maxValidOfferPercentage", &B::maxValidOfferPercentage).Min(0);
    f("lawyerFeeBase", &B::lawyerFeeBase);
    f("lawyerFeeAttributeIncrement", &B::lawyerFeeAttributeIncrement);
    f("lawyerFeeSpecialistBonus", &B::lawyerFeeSpecialistBonus);
    f("lawyerTimeBetweenPay", &B::lawyerTimeBetweenPay);
    f("lawyerGachaSalaryVariability", &B::lawyerGachaSalaryVariability).Min(0);
    // No lower bound, since negative values have a meaning here: 0 or less permits the exchange.
    f("minimumAttributesForLawyerChange", &B::minimumAttributesForLawyerChange);
    f("hireLawyerPotencyBase", &B::hireLawyerPotencyBase);
    f("hireLawyerAttributeIncrement", &B::hireLawyerAttributeIncrement);
    f("hireLawyerBaseCost", &B::hireLawyerBaseCost);
    f("minSecondsToSimulateOffline", &B::minSecondsToSimulateOffline).Min(0);
    f("baseCampaignDuration", &B::baseCampaignDuration).Positive();
    f("baseSpeed", &B::baseSpeed).Positive();
    // Per-hour figures are divided by this, so 0 must not get through.
    f("secondsPerGameHour", &B::secondsPerGameHour).Positive();
    f("energyBaseCapacity", &B::energyBaseCapacity).Min(0);
    f("energyBaseGenerationTime", &B::energyBaseGenerationTime).Positive();
    f("showRealPriceInEditor", &B::showRealPriceInEditor);
    f("currency", &B::currency);
    // Returns the message for the first pair that is out of order, or nullopt when both hold; if
    // both pairs are wrong, only the initial-offer one is reported. Equal bounds pass, giving a
    // range of a single value. The defaults pass with 0.8 against 1.0 and 0.15 against 1.4, while
    // an initial minimum of 1.2 against a maximum of 1.0 is reported.
    f.Check([](const B& s) -> std::optional<std::string> {
        if (s.minInitialOfferPercentage > s.maxInitialOfferPercentage)
            return "minInitialOfferPercentage must not exceed maxInitialOfferPercentage";
        if (s.minValidOfferPercentage > s.maxValidOfferPercentage)
            return "minValidOfferPercentage must not exceed maxValidOfferPercentage";
        return std::nullopt;
    });
}

} // namespace Tamsel::Brovan::Game::Settings
