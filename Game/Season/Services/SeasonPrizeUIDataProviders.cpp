/*
 * Builds the texts and icon names shown for season prizes, with one provider per kind. Many
 * methods just turn a fixed key into a localized text; amounts go through WholeNumber, except the
 * money provider's formatted amount, which uses short units. Clue and skill prizes also read data
 * picked by the prize's id, and the sources of that data may be null, in which case what depends
 * on them comes back empty. Providers keep nothing about a prize between calls.
 */
#include "Game/Season/Services/SeasonPrizeUIDataProviders.h"

#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Modules/Cases/Runtime/Primary/CaseElementStaticModel.h"
#include "Modules/Cases/Runtime/Primary/CaseTexts.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Season {

using Brovan::Season::SeasonPrizeModel;
using Core::Game::Utils::IntExtensions;

namespace {

// Shared by PlusAmount and TextWithAmount, so both write an amount in the same form.
std::string WholeNumber(std::int32_t amount) { return IntExtensions::ToDotSeparated(amount, "N0"); }

} // namespace

// The sheet is fixed here, so a text from another sheet needs its own lookup, as the clue's claim
// description does.
std::string SeasonPrizeUIDataProvider::Text(const char* key) {
    return Platform::Localization::Localization::GetText(key, SHEET);
}

std::string SeasonPrizeUIDataProvider::TextWithAmount(const char* key, const SeasonPrizeModel& prize) {
    return Platform::FillPlaceholders(Text(key), {WholeNumber(prize.amount)});
}

std::string SeasonPrizeUIDataProvider::PlusAmount(const SeasonPrizeModel& prize) {
    return "+" + WholeNumber(prize.amount);
}

// Two fills happen: the first puts the upper-cased kind into the key, the second puts the amount
// into the text found by that key. For type "clue" and amount 3 the key is
// SE_CLUE_AMOUNT_MULTIPLE; amount 1 gives SE_CLUE_AMOUNT_SINGLE, and 0 counts as multiple. The
// kind is read from prize.type, not from the provider's class.
std::string SeasonPrizeUIDataProvider::GetPrizeAmountFormatted(const SeasonPrizeModel& prize) const {
    const std::string key = Platform::FillPlaceholders(
        prize.amount == 1 ? "SE_{0}_AMOUNT_SINGLE" : "SE_{0}_AMOUNT_MULTIPLE", {Platform::ToUpperAscii(prize.type)});
    return TextWithAmount(key.c_str(), prize);
}

// Step and claim have separate title keys for this kind; clue, energy and money use one key for
// both.
std::string CoinsSeasonPrizeUIDataProvider::GetPrizeStepTitle(const SeasonPrizeModel&) const {
    return Text("SE_GEMS_PRIZE_STEP_TITLE");
}
std::string CoinsSeasonPrizeUIDataProvider::GetPrizeStepDescription(const SeasonPrizeModel& prize) const {
    return PlusAmount(prize);
}
std::string CoinsSeasonPrizeUIDataProvider::GetPrizeClaimTitle(const SeasonPrizeModel&) const {
    return Text("SE_GEMS_PRIZE_CLAIM_TITLE");
}
std::string CoinsSeasonPrizeUIDataProvider::GetPrizeClaimSubtitle(const SeasonPrizeModel&) const {
    return Text("SE_GEMS_PRIZE_SUBTITLE");
}

// The model is looked up once, here; without one the claim icon name stays empty and the texts
// still work.
ClueSeasonPrizeUIDataProvider::ClueSeasonPrizeUIDataProvider(Platform::DI::DiContainer& container)
    : ClueSeasonPrizeUIDataProvider(container.TryResolve<BrovanGameStaticModel>()) {}

std::string ClueSeasonPrizeUIDataProvider::GetPrizeStepTitle(const SeasonPrizeModel&) const {
    return Text("SE_CLUE_PRIZE_TITLE");
}
std::string ClueSeasonPrizeUIDataProvider::GetPrizeStepDescription(const SeasonPrizeModel&) const {
    return Text("SE_CLUE_PRIZE_DESC");
}
std::string ClueSeasonPrizeUIDataProvider::GetPrizeClaimTitle(const SeasonPrizeModel&) const {
    return Text("SE_CLUE_PRIZE_TITLE");
}
std::string ClueSeasonPrizeUIDataProvider::GetPrizeClaimSubtitle(const SeasonPrizeModel&) const {
    return Text("SE_CLUE_PRIZE_SUBTITLE");
}
// The key is the prize's id plus a suffix, so id "C7" asks for "C7_DESC"; no row is needed, unlike
// for the icon.
std::string ClueSeasonPrizeUIDataProvider::GetPrizeClaimDescription(const SeasonPrizeModel& prize) const {
    return Cases::CaseTexts::Get(prize.prizeId + "_DESC");
}
std::string ClueSeasonPrizeUIDataProvider::GetPrizeClaimIconName(const SeasonPrizeModel& prize) const {
    const auto row = data ? data->GetCaseElement(prize.prizeId) : nullptr;
    return row ? row->ClueIcon : std::string();
}

std::string EnergySeasonPrizeUIDataProvider::GetPrizeStepTitle(const SeasonPrizeModel&) const {
    return Text("SE_ENERGY_PRIZE_TITLE");
}
std::string EnergySeasonPrizeUIDataProvider::GetPrizeStepDescription(const SeasonPrizeModel& prize) const {
    return TextWithAmount("SE_ENERGY_PRIZE_DESC", prize);
}
std::string EnergySeasonPrizeUIDataProvider::GetPrizeClaimTitle(const SeasonPrizeModel&) const {
    return Text("SE_ENERGY_PRIZE_TITLE");
}
std::string EnergySeasonPrizeUIDataProvider::GetPrizeClaimSubtitle(const SeasonPrizeModel&) const {
    return Text("SE_ENERGY_PRIZE_SUBTITLE");
}
// Fills in the same amount as the step description, but through a longer text with its own key.
std::string EnergySeasonPrizeUIDataProvider::GetPrizeClaimDescription(const SeasonPrizeModel& prize) const {
    return TextWithAmount("SE_ENERGY_PRIZE_DESC_LONG", prize);
}

std::string MoneySeasonPrizeUIDataProvider::GetPrizeStepTitle(const SeasonPrizeModel&) const {
    return Text("SE_MONEY_PRIZE_TITLE");
}
std::string MoneySeasonPrizeUIDataProvider::GetPrizeStepDescription(const SeasonPrizeModel& prize) const {
    return PlusAmount(prize);
}
std::string MoneySeasonPrizeUIDataProvider::GetPrizeClaimTitle(const SeasonPrizeModel&) const {
    return Text("SE_MONEY_PRIZE_TITLE");
}
std::string MoneySeasonPrizeUIDataProvider::GetPrizeClaimSubtitle(const SeasonPrizeModel&) const {
    return Text("SE_MONEY_PRIZE_SUBTITLE");
}
// Replaces the base's singular and plural keys with one text for all amounts, so an amount of 1
// takes no special path.
std::string MoneySeasonPrizeUIDataProvider::GetPrizeAmountFormatted(const SeasonPrizeModel& prize) const {
    return Platform::FillPlaceholders(Text("SE_MONEY_AMOUNT"),
                                      {Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(prize.amount)});
}

// Either lookup may give null on its own: without the skills system the name, descriptions and
// icons are empty, without the adapter only the name and descriptions are.
SkillSeasonPrizeUIDataProvider::SkillSeasonPrizeUIDataProvider(Platform::DI::DiContainer& container)
    : SkillSeasonPrizeUIDataProvider(container.TryResolve<Brovan::Skills::ISkillsSystem>(),
                                     container.TryResolve<Skills::UISkillAdapter>()) {}

// Null covers both no skills system and a skill the system can't find, so callers test one
// pointer.
const Brovan::Skills::SkillController* SkillSeasonPrizeUIDataProvider::Skill(const SeasonPrizeModel& prize) const {
    return skills ? skills->Find(prize.prizeId) : nullptr;
}

std::string SkillSeasonPrizeUIDataProvider::GetPrizeStepTitle(const SeasonPrizeModel&) const {
    return Text("SE_NEW_SKILL");
}
std::string SkillSeasonPrizeUIDataProvider::GetPrizeStepDescription(const SeasonPrizeModel& prize) const {
    const auto* skill = Skill(prize);
    // The condition groups as (skill && texts), so both must be there before the adapter is asked.
    return skill && texts ? texts->GetSkillShortDescription(*skill) : std::string();
}
std::string SkillSeasonPrizeUIDataProvider::GetPrizeClaimTitle(const SeasonPrizeModel& prize) const {
    const auto* skill = Skill(prize);
    return skill && texts ? texts->GetSkillName(*skill) : std::string();
}
std::string SkillSeasonPrizeUIDataProvider::GetPrizeClaimSubtitle(const SeasonPrizeModel&) const {
    return Text("SE_SKILL_PRIZE_SUBTITLE");
}
std::string SkillSeasonPrizeUIDataProvider::GetPrizeClaimDescription(const SeasonPrizeModel& prize) const {
    const auto* skill = Skill(prize);
    return skill && texts ? texts->GetSkillDescription(*skill) : std::string();
}
// Needs the skill's static row but not the texts adapter; the skill is tested first because
// Model() is called on it.
std::string SkillSeasonPrizeUIDataProvider::GetPrizeStepIconName(const SeasonPrizeModel& prize) const {
    const auto* skill = Skill(prize);
    return skill && skill->Model().staticModel ? skill->Model().staticModel->iconName : std::string();
}
// Same tests as for the step icon, but it reads prizeIconName, so the two icons may differ.
std::string SkillSeasonPrizeUIDataProvider::GetPrizeClaimIconName(const SeasonPrizeModel& prize) const {
    const auto* skill = Skill(prize);
    return skill && skill->Model().staticModel ? skill->Model().staticModel->prizeIconName : std::string();
}

} // namespace Tamsel::Brovan::Game::Season
