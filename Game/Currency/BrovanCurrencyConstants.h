/*
 * Fixes the spelling of the item type strings that go with a change of money, so that callers
 * share one text for each. They are inline constexpr, so the header can be included anywhere
 * without a source file to define them. They are plain C strings: comparing two with == compares
 * addresses, not text.
 */
#pragma once

namespace Tamsel::Brovan::Game::Currency::BrovanCurrencyConstants {

// The item types money changes name; the item id beside each is the caller's.
inline constexpr const char* PROCEDURE_ITEM_TYPE = "Procedure";
inline constexpr const char* DEPOSIT_ITEM_TYPE = "Deposit";
inline constexpr const char* BUILD_ITEM_TYPE = "Build";
inline constexpr const char* IMPROVEMENT_ITEM_TYPE = "Improvement";
inline constexpr const char* EMPLOYEE_TYPE = "Employee";
inline constexpr const char* MARKETING_TYPE = "Marketing";
inline constexpr const char* INVESTIGATION_ITEM_TYPE = "Investigation";
inline constexpr const char* WELCOME_ITEM_TYPE = "Welcome";
inline constexpr const char* SEASON_ITEM_TYPE = "Season";
inline constexpr const char* TUTORIAL_ITEM_TYPE = "Tutorial";
inline constexpr const char* VIP_ITEM_TYPE = "Vip";
// The text is plural here, unlike the others; the string is what gets passed on, not the
// constant's name.
inline constexpr const char* QUEST_TYPE = "Quests";
inline constexpr const char* STUDY_ITEM_TYPE = "Study";
inline constexpr const char* SPECIAL_CASE_PRIZE_TYPE = "SpecialCasePrize";
inline constexpr const char* CLUB_UNLOCK_TYPE = "ClubUnlock";

} // namespace Tamsel::Brovan::Game::Currency::BrovanCurrencyConstants
