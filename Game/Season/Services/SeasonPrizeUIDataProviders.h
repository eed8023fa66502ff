/*
 * Defines what the UI can ask about a season prize: titles, descriptions, icon names and a
 * formatted amount, through one base class with a derived class per kind. The prize is an argument
 * of each call and is not stored. The base builds the offer description and the amount itself, so
 * a derived class overrides them only when its kind differs, as money does for the amount. Fixed
 * icon names and empty texts are answered inline. The clue and skill providers hold pointers to
 * game data they don't own, and these may be null.
 */
#pragma once

#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
class SkillController;
} // namespace Tamsel::Brovan::Skills
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}
namespace Tamsel::Brovan::Game::Skills {
class UISkillAdapter;
}

namespace Tamsel::Brovan::Game::Season {

// The texts and icon names of one kind of prize: "step" texts label it on the season's track, "claim" texts fill
// the prize show, "offer" texts the offer cards. Bound by id, the id being the kind. Keys are of the sheet
// "SEASONS" unless said otherwise; "{0}" in a text is filled literally.
class SeasonPrizeUIDataProvider {
public:
    static constexpr const char* SHEET = "SEASONS";

    // Virtual so that deleting a provider through a base pointer runs the derived destructor.
    virtual ~SeasonPrizeUIDataProvider() = default;
    // The seven pure methods from here on have no default, so a new kind must answer each; one
    // with nothing to say returns an empty string, as coins does for the claim description.
    virtual std::string GetPrizeStepTitle(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    virtual std::string GetPrizeStepDescription(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    virtual std::string GetPrizeClaimTitle(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    virtual std::string GetPrizeClaimSubtitle(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    virtual std::string GetPrizeClaimDescription(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    // Icon methods give names, not images; callers must expect an empty name for clue claims and
    // for skills.
    virtual std::string GetPrizeStepIconName(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    virtual std::string GetPrizeClaimIconName(const Brovan::Season::SeasonPrizeModel& prize) const = 0;
    // The step's description.
    virtual std::string GetPrizeOfferDescription(const Brovan::Season::SeasonPrizeModel& prize) const {
        return GetPrizeStepDescription(prize);
    }
    // "SE_<KIND>_AMOUNT_SINGLE" at 1, else "SE_<KIND>_AMOUNT_MULTIPLE", with the amount in whole numbers.
    virtual std::string GetPrizeAmountFormatted(const Brovan::Season::SeasonPrizeModel& prize) const;

protected:
    // The helpers are static because they need no provider state, and protected because they serve
    // only this class and those derived from it.
    static std::string Text(const char* key);
    // The key's text with the amount in whole numbers as its {0}.
    static std::string TextWithAmount(const char* key, const Brovan::Season::SeasonPrizeModel& prize);
    // "+1,234".
    static std::string PlusAmount(const Brovan::Season::SeasonPrizeModel& prize);
};

// The text keys of this kind say GEMS while its icon names say coins. It needs no outside data, so
// it has no constructor of its own.
class CoinsSeasonPrizeUIDataProvider : public SeasonPrizeUIDataProvider {
public:
    std::string GetPrizeStepTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeStepDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeClaimTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimSubtitle(const Brovan::Season::SeasonPrizeModel&) const override;
    // Coins have no long claim text, so the answer is an empty string and no key is looked up.
    std::string GetPrizeClaimDescription(const Brovan::Season::SeasonPrizeModel&) const override { return {}; }
    std::string GetPrizeStepIconName(const Brovan::Season::SeasonPrizeModel&) const override {
        return "icon_event_coins";
    }
    std::string GetPrizeClaimIconName(const Brovan::Season::SeasonPrizeModel&) const override { return "prizes_coins"; }
};

// The clue's own description (sheet "CASES") and icon come from its row.
class ClueSeasonPrizeUIDataProvider : public SeasonPrizeUIDataProvider {
public:
    // The model is not owned and must outlive the provider; null is allowed and only empties the
    // claim icon name.
    explicit ClueSeasonPrizeUIDataProvider(const BrovanGameStaticModel* data) : data(data) {}
    // Looks the model up once, so one bound after the provider is made is not picked up.
    explicit ClueSeasonPrizeUIDataProvider(Platform::DI::DiContainer& container);

    std::string GetPrizeStepTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeStepDescription(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimSubtitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeStepIconName(const Brovan::Season::SeasonPrizeModel&) const override {
        return "icon_event_clue";
    }
    // Empty for a clue without a row.
    std::string GetPrizeClaimIconName(const Brovan::Season::SeasonPrizeModel& prize) const override;

private:
    const BrovanGameStaticModel* data;
};

// The amount appears in two texts, a short one for the step and a long one for the claim. Both
// icon names are fixed and say leadership, not energy.
class EnergySeasonPrizeUIDataProvider : public SeasonPrizeUIDataProvider {
public:
    std::string GetPrizeStepTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeStepDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeClaimTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimSubtitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeStepIconName(const Brovan::Season::SeasonPrizeModel&) const override {
        return "icon_event_leadership";
    }
    std::string GetPrizeClaimIconName(const Brovan::Season::SeasonPrizeModel&) const override {
        return "prizes_leadership";
    }
};

// Its amount in short units ("SE_MONEY_AMOUNT").
class MoneySeasonPrizeUIDataProvider : public SeasonPrizeUIDataProvider {
public:
    std::string GetPrizeStepTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    // Shows the whole number with a plus, while GetPrizeAmountFormatted shortens the same amount.
    std::string GetPrizeStepDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeClaimTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimSubtitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimDescription(const Brovan::Season::SeasonPrizeModel&) const override { return {}; }
    std::string GetPrizeStepIconName(const Brovan::Season::SeasonPrizeModel&) const override {
        return "icon_event_money";
    }
    std::string GetPrizeClaimIconName(const Brovan::Season::SeasonPrizeModel&) const override { return "prizes_money"; }
    // The only kind here that overrides the base's amount text; its key has no singular form.
    std::string GetPrizeAmountFormatted(const Brovan::Season::SeasonPrizeModel& prize) const override;
};

// The skill's own texts (the skills' facade) and icons (its row); empty for a skill the player's data lacks.
class SkillSeasonPrizeUIDataProvider : public SeasonPrizeUIDataProvider {
public:
    // Both pointers are borrowed and may be null; each method tests the ones it uses.
    SkillSeasonPrizeUIDataProvider(const Brovan::Skills::ISkillsSystem* skills, const Skills::UISkillAdapter* texts)
        : skills(skills), texts(texts) {}
    explicit SkillSeasonPrizeUIDataProvider(Platform::DI::DiContainer& container);

    // The step title is one fixed text for every skill; the skill's own name appears as the claim
    // title.
    std::string GetPrizeStepTitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeStepDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeClaimTitle(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeClaimSubtitle(const Brovan::Season::SeasonPrizeModel&) const override;
    std::string GetPrizeClaimDescription(const Brovan::Season::SeasonPrizeModel& prize) const override;
    // Step and claim icons come from two different fields of the skill's row.
    std::string GetPrizeStepIconName(const Brovan::Season::SeasonPrizeModel& prize) const override;
    std::string GetPrizeClaimIconName(const Brovan::Season::SeasonPrizeModel& prize) const override;

private:
    // Finds the skill by the prize's id on each call and does not keep the pointer, so no stale
    // skill is held between calls.
    const Brovan::Skills::SkillController* Skill(const Brovan::Season::SeasonPrizeModel& prize) const;

    // Brovan::Skills is spelled out because plain Skills means Game::Skills inside this namespace,
    // as in the next field.
    const Brovan::Skills::ISkillsSystem* skills;
    const Skills::UISkillAdapter* texts;
};

} // namespace Tamsel::Brovan::Game::Season
