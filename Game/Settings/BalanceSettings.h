#pragma once

#include "Game/Settings/PseudoPriceConversionService.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Settings {

// The economy's base values (Data/Settings/BalanceSettings.json), read by the game's feature systems. Times
// are in seconds. Fields marked "no reader" are carried and read by nothing.
struct BalanceSettings {
    float profitsPrestigeMultiplier = 0.0f;    // no reader
    float profitsAttributesMultiplier = 0.0f;  // no reader
    float timePrestigeMultiplier = 0.0f;       // no reader
    float timeAttributesMultiplier = 0.0f;     // no reader
    float hardInvestigationMultiplier = 1.5f;  // no reader
    int investigationDurationPrestigeCap = 15; // no reader
    // How many lawyers the firm can employ before bonuses.
    int baseLawyerCapacity = 5;
    // Between refreshes of the hiring draft, before the bonus multiplier.
    float baseSecondsBetweenDraftRefresh = 3600.0f;
    // Candidates in a draft before bonus candidates.
    int baseDraftCandidates = 3;
    // Salary weights of attributes by rarity.
    float commonRaritySalaryMultiplier = 1.0f;
    float rareRaritySalaryMultiplier = 1.5f;
    float epicRaritySalaryMultiplier = 2.0f;
    // A candidate's first offer, as fractions of the ideal salary, and the step by which the player moves it.
    float minInitialOfferPercentage = 0.8f;
    float maxInitialOfferPercentage = 1.0f;
    float offerIncrementPercentage = 0.05f;
    // How far an offer may be lowered or raised, as fractions of the ideal salary.
    float minValidOfferPercentage = 0.15f;
    float maxValidOfferPercentage = 1.4f;
    float lawyerFeeBase = 0.0f;               // no reader
    float lawyerFeeAttributeIncrement = 0.0f; // no reader
    float lawyerFeeSpecialistBonus = 0.0f;    // no reader
    float lawyerTimeBetweenPay = 0.0f;        // no reader
    // The spread of the salary of a lawyer won from a spin.
    float lawyerGachaSalaryVariability = 0.8f;
    // A lawyer may be exchanged exactly when this is 0 or less.
    int minimumAttributesForLawyerChange = 0;
    float hireLawyerPotencyBase = 0.0f;        // no reader
    float hireLawyerAttributeIncrement = 0.0f; // no reader
    float hireLawyerBaseCost = 0.0f;           // no reader
    // Absences shorter than this are paid without the welcome-back menu.
    int minSecondsToSimulateOffline = 300;
    // A marketing campaign's length, before the bonus multiplier.
    float baseCampaignDuration = 180.0f;
    // Delivery workers' walking speed in scene units per second, before zone and skill multipliers.
    float baseSpeed = 2.0f;
    // Real seconds in one game hour: the period of the hourly salary, and the divisor of per-hour figures.
    float secondsPerGameHour = 30.0f;
    // Energy points held before bonuses, and seconds to generate one.
    int energyBaseCapacity = 5;
    float energyBaseGenerationTime = 5.0f;
    // Editor display options.
    bool showRealPriceInEditor = false;
    PseudoPriceConversionService::eCurrency currency = PseudoPriceConversionService::eCurrency::EUR;

    // The salary weight of an attribute of the given rarity (the number of an eRarity member: COMMON 1,
    // RARE 2, EPIC 3); every other value, TOKENS (4) included, weighs 1.
    float GetRarityMultiplier(int rarity) const;

    static void DescribeFields(Platform::Fields::Fields<BalanceSettings>& f);
};

} // namespace Tamsel::Brovan::Game::Settings
