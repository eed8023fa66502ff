/*
 * Turns skill controllers into what the menus show: names, descriptions, icons, progress and
 * ordered lists. Texts come from the skill's static row, whose localization key selects a pattern
 * that is then filled with numbers formatted for the skill's type. Lists come from the skills
 * system, and some of them refresh the skills first so that they follow the player's current data.
 * The adapter keeps no state of its own about a skill, and activation is passed straight to the
 * controller.
 */
#include "Game/Skills/UISkillAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Utils/BrovanExtensionUtils.h"
#include "Modules/Skills/Runtime/Primary/ChargesSkillController.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/TimeSkillController.h"
#include "Modules/Skills/Runtime/Primary/eSkillType.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <charconv>

namespace Tamsel::Brovan::Game::Skills {

using Brovan::Skills::eSkillType;
using Brovan::Skills::SkillController;
using Core::Game::Utils::IntExtensions;
using Core::Game::Utils::TimeExtensionsUtil;
using Utils::BrovanExtensionUtils;

namespace {

// Shown in place of a name or description when a skill has no static row.
constexpr const char* NullModel = "null model";

// The shortest text that reads back as the value ("3", "5.9").
std::string PlainNumber(float value) {
    // The buffer is ample for the shortest form of a float. std::to_chars writes no terminator, so
    // the end of the text is taken from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The key is put into the format first and the result is looked up in the skills sheet, so an
// empty key still makes a name to look up, such as SK__DESC.
std::string Localized(const char* format, const std::string& localizationKey) {
    return Platform::Localization::Localization::GetText(Platform::FillPlaceholders(format, {localizationKey}),
                                                         UISkillAdapter::SKILLS_SHEET);
}

std::string Progress(std::int32_t done, std::int32_t needed) {
    return Platform::FillPlaceholders(UISkillAdapter::PROGRESS_FORMAT, {std::to_string(done), std::to_string(needed)});
}

} // namespace

// The skills system is required. The asset provider may be absent, and then GetSkillIcon returns
// null.
UISkillAdapter::UISkillAdapter(Platform::DI::DiContainer& container)
    : UISkillAdapter(container.Resolve<Brovan::Skills::ISkillsSystem>(),
                     container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>()) {}

std::string UISkillAdapter::GetSkillName(const SkillController& skill) const {
    const auto& row = skill.Model().staticModel;
    if (!row) return NullModel;
    return Localized(SKILL_NAME_FORMAT, row->localizationKey);
}

std::string UISkillAdapter::GetSkillDescription(const SkillController& skill) const {
    const auto& model = skill.Model();
    const auto& row = model.staticModel;
    if (!row) return NullModel;
    // The localised text is the pattern; a placeholder it holds beyond the arguments stays as written.
    const std::string pattern = Localized(SKILL_DESCRIPTION_FORMAT, row->localizationKey);
    // Without the player's data the level 1 numbers are used, so a skill the player has never had
    // can still be described.
    const std::int32_t level = model.HasDynamicModel() ? model.Level() : 1;
    const std::string duration = PlainNumber(model.GetDuration(level));
    const auto type = Brovan::Skills::ParseSkillType(row->type);
    if (!type) return {};
    switch (*type) {
    case eSkillType::IMMEDIATE_PROCEDURE:
    case eSkillType::SPAWN_CLIENTS:
    case eSkillType::PROCEDURES_WITHOUT_REQUISITES:
    case eSkillType::GENERATE_DOCUMENTS:
    // For these types the duration is an amount, such as 3 candidates or 5.9 documents, and it is
    // the only argument.
    case eSkillType::RARE_DRAFT: return Platform::FillPlaceholders(pattern, {duration});
    case eSkillType::PROCEDURE_REWARD_MULTIPLIER:
        // The value is a fraction: 0.25 becomes +25%.
        return Platform::FillPlaceholders(
            pattern, {BrovanExtensionUtils::ToPercentageOptionalDecimalsWithPrefix(row->value, "+", 2)});
    case eSkillType::PROCESS_ENTIRE_OFFICE:
    case eSkillType::NO_EMPLOYEES_EXPENSES: return pattern;
    case eSkillType::DELIVERY_WORKER_CAPACITY:
        // Cut to a whole number, so 2.9 becomes +2.
        return Platform::FillPlaceholders(pattern, {BrovanExtensionUtils::FormatAsIntWithPrefix(row->value, "+")});
    case eSkillType::FASTER_DELIVERY_WORKERS:
        // The only case with two arguments: {0} is the percentage and {1} the duration.
        return Platform::FillPlaceholders(
            pattern, {BrovanExtensionUtils::ToPercentageOptionalDecimals(row->value, 2, true), duration});
    case eSkillType::FASTER_GENERATOR:
        // The value is a factor here and not a fraction: 1.5 becomes x1.5.
        return Platform::FillPlaceholders(
            pattern, {BrovanExtensionUtils::ToDotSeparatedOptionalDecimalsWithPrefix(row->value, "x", 2)});
    case eSkillType::DOCUMENTS_EXPRESS:
    case eSkillType::REUSE_OFFICE_DOCUMENTS: return {};
    }
    return {};
}

std::string UISkillAdapter::GetSkillShortDescription(const SkillController& skill) const {
    return GetSkillDescription(skill);
}

std::shared_ptr<Platform::Engine::Sprite> UISkillAdapter::GetSkillIcon(const SkillController& skill) const {
    const auto& row = skill.Model().staticModel;
    if (!row || !assets) return nullptr;
    return assets->ProvideResourceByName<Platform::Engine::Sprite>(row->iconName);
}

std::vector<SkillController*> UISkillAdapter::GetActiveSkills() const {
    return skills.Find([](const SkillController& skill) { return skill.IsActive(); });
}

std::vector<SkillController*> UISkillAdapter::GetSkillsWithModelsForZone(const std::string& showZoneType) const {
    // Refreshing first means that the test for the player's data below sees the current state. The
    // call is const for the adapter but does update the skills system.
    skills.RefreshAllSkills();
    return skills.Find([&](const SkillController& skill) {
        return skill.Model().HasDynamicModel() && skill.Model().ShowZoneTypesContains(showZoneType);
    });
}

bool UISkillAdapter::ShouldShowSkillWidget(const std::string& showZoneType) const {
    // The empty zone type is ruled out first, which also avoids refreshing all skills for nothing.
    return !showZoneType.empty() && !GetSkillsWithModelsForZone(showZoneType).empty();
}

std::vector<SkillController*> UISkillAdapter::GetAllSkills() const {
    skills.RefreshAllSkills();
    return skills.Find([](const SkillController&) { return true; });
}

std::vector<SkillController*> UISkillAdapter::GetAllSkillsUnlockedFirst() const {
    // Two passes, unlocked and then locked, keep the system's own order within each group. Nothing
    // is refreshed here, so the levels are those of the last refresh.
    auto ordered = skills.Find([](const SkillController& skill) { return skill.Model().IsUnlocked(); });
    for (SkillController* locked :
         skills.Find([](const SkillController& skill) { return !skill.Model().IsUnlocked(); }))
        ordered.push_back(locked);
    return ordered;
}

std::string UISkillAdapter::GetSkillsObtainedString() const {
    // GetAllSkills refreshes, so the count follows the player's current levels.
    const auto all = GetAllSkills();
    std::int32_t unlocked = 0;
    for (const SkillController* skill : all)
        if (skill->Model().IsUnlocked()) ++unlocked;
    return Progress(unlocked, static_cast<std::int32_t>(all.size()));
}

bool UISkillAdapter::TryActivateSkill(SkillController& skill) const { return skill.TryActivate(); }

bool UISkillAdapter::ShouldShowTimeIcon(const SkillController& skill) const {
    // Decided by the kind of controller and not by its state, so a time skill has the icon even
    // while inactive.
    return dynamic_cast<const Brovan::Skills::TimeSkillController*>(&skill) != nullptr;
}

std::string UISkillAdapter::GetSkillTokenProgressString(const SkillController& skill) const {
    const auto& model = skill.Model();
    // The top level has no next price, so 7 tokens read 7/7.
    if (model.IsAtMaxLevel()) return Progress(model.Tokens(), model.Tokens());
    // The price is that of the level after the current one: 4 tokens at level 1 with a second
    // level at 10 read 4/10.
    return Progress(model.Tokens(), model.GetTokens(model.Level() + 1));
}

float UISkillAdapter::GetSkillTokenProgressPercentage(const SkillController& skill) const {
    const auto& model = skill.Model();
    if (model.IsAtMaxLevel()) return 1.0f;
    const std::int32_t needed = model.GetTokens(model.Level() + 1);
    // A next level that costs nothing is reached already.
    if (needed == 0) return 1.0f;
    // Both numbers are converted before dividing, since a whole-number division would turn 4 of 10
    // into 0 instead of 0.4.
    return static_cast<float>(model.Tokens()) / static_cast<float>(needed);
}

std::string UISkillAdapter::GetActiveString(const SkillController& skill) const {
    if (const auto* charges = dynamic_cast<const Brovan::Skills::ChargesSkillController*>(&skill)) {
        // For a charges skill the duration is the number of charges it was given, so one use out
        // of 3 reads 2/3.
        const float given = skill.Model().GetDuration(skill.Model().Level());
        return Platform::FillPlaceholders(
            PROGRESS_FORMAT, {IntExtensions::ToDotSeparated(charges->ChargesLeft(), "N0"), PlainNumber(given)});
    }
    if (const auto* timed = dynamic_cast<const Brovan::Skills::TimeSkillController*>(&skill))
        return TimeExtensionsUtil::ToShortReadableTime(
            timed->ActiveTimeLeft(), -1, TimeExtensionsUtil::TIME_UNIT::SECOND, TimeExtensionsUtil::TIME_UNIT::DAY);
    // Any other kind of controller, such as an instant skill, has nothing left to count.
    return {};
}

} // namespace Tamsel::Brovan::Game::Skills
