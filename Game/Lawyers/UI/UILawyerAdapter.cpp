/*
 * Turns a lawyer into the names, images, colours and texts that menus and cards show, and a draft
 * offer into its allowed steps and chance band. A controller may have no model, and the getters
 * then fall back to rarity 0, portrait 00, an undefined gender or a salary of 0. Firing takes two
 * separate calls: ShowFireLawyerConfirmPopup asks and hands the caller's actions to the popup, and
 * FireLawyer does the firing without asking, so the caller has to join them. The adapter holds no
 * lawyer state of its own and reads the registry afresh for each search.
 */
#include "Game/Lawyers/UI/UILawyerAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/FormatCultures.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/Ports/ILawyerFireTokens.h"
#include "Game/Lawyers/UI/Ports/ILawyerPopups.h"
#include "Game/Settings/BalanceSettings.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Globalization/NumberFormatter.h"
#include "Platform/Localization/Localization.h"

#include <array>
#include <cstdio>

namespace Tamsel::Brovan::Game::Lawyers {

namespace {

using Brovan::LawyerAttributes::eRarity;
using Platform::Localization::Localization;

// Localisation keys use this name as it is and colour keys use it in lower case, so renaming a
// rarity changes which texts and colours are found.
std::string RarityName(const LawyerController& lawyer) {
    const LawyerModel* model = lawyer.Lawyer();
    return Brovan::LawyerAttributes::ToString(static_cast<eRarity>(model ? model->rarity : 0));
}

// There is no default label, so a compiler can warn when a gender is added without a case; a
// number outside the enum still ends as "UNDEFINED".
std::string GenderName(Brovan::People::eBrovanPeopleGender gender) {
    switch (gender) {
    case Brovan::People::eBrovanPeopleGender::MALE: return "MALE";
    case Brovan::People::eBrovanPeopleGender::FEMALE: return "FEMALE";
    case Brovan::People::eBrovanPeopleGender::UNDEFINED: break;
    }
    return "UNDEFINED";
}

// The threshold is a float because the chance is one. The float nearest 0.9 lies just below the
// double 0.9, so against a double threshold a chance of 0.9f would miss HIGH and fall to MEDIUM.
struct Band {
    float threshold;
    const char* name;
};

// Tried in order: the first whose threshold the chance reaches.
constexpr std::array bands{Band{1.0f, "HIGHEST"}, Band{0.9f, "HIGH"}, Band{0.8f, "MEDIUM"}, Band{0.6f, "LOW"},
                           Band{0.3f, "LOWEST"}};

} // namespace

// Assets and colours are optional and may be null; the other collaborators must be bound and are
// kept by reference, so they have to outlive the adapter. The values are matched by position and
// must follow the field order of Collaborators.
UILawyerAdapter::UILawyerAdapter(Platform::DI::DiContainer& container)
    : UILawyerAdapter(Collaborators{container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>(),
                                    container.TryResolve<Core::Game::Utils::IColorLibrary>(),
                                    container.Resolve<Settings::BalanceSettings>(),
                                    container.Resolve<ILawyerHiringSystem>(), container.Resolve<LawyersSystem>(),
                                    container.Resolve<UILawyerAttributesAdapter>(), container.Resolve<ILawyerPopups>(),
                                    container.Resolve<ILawyerFireTokens>()}) {}

std::string UILawyerAdapter::GetLawyerPortraitName(const LawyerController& lawyer) {
    const LawyerModel* model = lawyer.Lawyer();
    std::array<char, 16> digits{};
    // Two digits are a minimum, not a limit: 7 gives "07" and 123 gives "123". Sixteen characters
    // hold a 32-bit int with its sign and terminator.
    std::snprintf(digits.data(), digits.size(), "%02d", model ? static_cast<int>(model->visualId) : 0);
    return Platform::FillPlaceholders(LAWYER_PORTRAIT_FORMAT, {digits.data()});
}

std::string UILawyerAdapter::GetLawyerGradientName(const LawyerController& lawyer) {
    const LawyerModel* model = lawyer.Lawyer();
    // Gradients are numbered from 1 and rarities from 0, so COMMON, which is 1, uses
    // bg_gradient_2.
    return "bg_gradient_" + std::to_string((model ? model->rarity : 0) + 1);
}

std::string UILawyerAdapter::GetLawyerPatternColorKey(const LawyerController& lawyer) {
    return "pattern_" + Core::Game::Utils::StringExtensions::ToLower(RarityName(lawyer));
}

// Also null when no asset provider is bound, so callers must be ready for a card without a
// picture.
std::shared_ptr<Platform::Engine::Sprite> UILawyerAdapter::GetLawyerImage(const LawyerController& lawyer) const {
    return c.assets ? c.assets->ProvideResourceByName<Platform::Engine::Sprite>(GetLawyerPortraitName(lawyer))
                    : nullptr;
}

std::shared_ptr<Platform::Engine::Sprite> UILawyerAdapter::GetLawyerGradientImage(
    const LawyerController& lawyer) const {
    return c.assets ? c.assets->ProvideResourceByName<Platform::Engine::Sprite>(GetLawyerGradientName(lawyer))
                    : nullptr;
}

Platform::Engine::Color UILawyerAdapter::GetLawyerPatternColor(const LawyerController& lawyer) const {
    // White stands in when there is no colour library.
    return c.colors ? c.colors->GetAssociatedColor(GetLawyerPatternColorKey(lawyer)) : Platform::Engine::Color::white();
}

Platform::Engine::Color UILawyerAdapter::GetRarityTabColor(const LawyerController& lawyer) const {
    return c.colors
               ? c.colors->GetAssociatedColor(Core::Game::Utils::StringExtensions::ToLower(RarityName(lawyer)) + "_tab")
               : Platform::Engine::Color::white();
}

std::string UILawyerAdapter::GetLawyerRarityText(const LawyerController& lawyer) const {
    // The rarity's name completes the key, so RARE reads UI_LAWYER_RARITY_RARE; a new rarity needs
    // a text under its own key.
    return Localization::GetText("UI_LAWYER_RARITY_" + RarityName(lawyer), SHEET);
}

// The text is chosen by gender because some languages inflect the word, even where English has
// "Hired" for both.
std::string UILawyerAdapter::GetLawyerHiredText(const LawyerController& lawyer) const {
    const LawyerModel* model = lawyer.Lawyer();
    return Localization::GetText(
        "UI_HIRED_" + GenderName(model ? model->gender : Brovan::People::eBrovanPeopleGender::UNDEFINED), SHEET);
}

Brovan::Zones::ILawyerOffice* UILawyerAdapter::GetOfficeAssociatedToLawyer(const LawyerController& lawyer) const {
    return lawyer.Office();
}

std::vector<Brovan::LawyerAttributes::UIAttributeModel> UILawyerAdapter::GetListOfAttributes(
    const LawyerController& lawyer, bool includeSalary) const {
    std::vector<Brovan::LawyerAttributes::UIAttributeModel> rows;
    // The salary row does not depend on the model check below, so a controller without a model
    // still gives this one row when asked.
    if (includeSalary) rows.push_back(c.attributes.GenerateSalaryUIAttribute(lawyer));
    if (const LawyerModel* model = lawyer.Lawyer())
        for (const auto& attribute : model->Attributes()) rows.push_back(c.attributes.GenerateUIAttribute(attribute));
    return rows;
}

double UILawyerAdapter::GetLawyerBaseSalary(const LawyerController& lawyer) const {
    const LawyerModel* model = lawyer.Lawyer();
    return model ? model->baseSalary : 0.0;
}

std::string UILawyerAdapter::GetHourlySalaryFormatted(double salary) const {
    return Platform::FillPlaceholders(Localization::GetText("CM_PER_HOUR_FORMAT", "COMMON"),
                                      {Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(salary)});
}

// Narrowed to float here, once for the step and both limits, so that they are all worked from the
// same rounded figure.
float UILawyerAdapter::IdealSalary(const LawyerDraftCandidate& candidate) const {
    return static_cast<float>(c.hiringSystem.GetIdealSalaryForCandidate(candidate));
}

// A share of the ideal salary, not of the current offer, so steps up and down are the same size
// and undo each other, rounding aside.
float UILawyerAdapter::GetLawyerSalaryOfferIncrement(const LawyerDraftCandidate& candidate) const {
    return IdealSalary(candidate) * c.balanceSettings.offerIncrementPercentage;
}

// Tests the offer as it would be after the step, not as it stands. With an ideal of 1000, a step
// of 50 and a limit of 1400, an offer of 1350 may rise but 1380 may not, though it is still under
// the limit.
bool UILawyerAdapter::CanIncreaseCurrentSalaryOffer(const LawyerDraftCandidate& candidate, double currentOffer) const {
    const float raised = static_cast<float>(currentOffer) + GetLawyerSalaryOfferIncrement(candidate);
    return raised <= IdealSalary(candidate) * c.balanceSettings.maxValidOfferPercentage;
}

// The mirror of the check for raising: with a step of 50 and a lower limit of 150, 200 may drop to
// exactly 150, while 199 would reach 149 and is refused.
bool UILawyerAdapter::CanReduceCurrentSalaryOffer(const LawyerDraftCandidate& candidate, double currentOffer) const {
    const float lowered = static_cast<float>(currentOffer) - GetLawyerSalaryOfferIncrement(candidate);
    return lowered >= IdealSalary(candidate) * c.balanceSettings.minValidOfferPercentage;
}

std::string UILawyerAdapter::GetHireProbabilityBand(double offer, const LawyerDraftCandidate& candidate) const {
    const float chance = c.hiringSystem.GetHiringChance(offer, candidate);
    // A chance of 0.85 passes over 1.0 and 0.9 and stops at 0.8, MEDIUM. The search relies on
    // falling thresholds; with 0.3 first, 0.85 would come out as LOWEST. A chance under 0.3
    // matches none and takes the return below the loop.
    for (const Band& band : bands)
        if (band.threshold <= chance) return band.name;
    return "LOWEST";
}

// Two lookups: the band's own word first, then the sentence it is put into, as "medium" in "Chance
// to accept: medium".
std::string UILawyerAdapter::GetHireProbabilityText(double offer, const LawyerDraftCandidate& candidate) const {
    const std::string band =
        Localization::GetText("UI_DRAFT_PROBABILITY_" + GetHireProbabilityBand(offer, candidate), SHEET);
    return Platform::FillPlaceholders(Localization::GetText("UI_DRAFT_PROBABILITY", SHEET), {band});
}

void UILawyerAdapter::ShowFireLawyerConfirmPopup(const LawyerController& lawyer, std::function<void()> onRejectCallback,
                                                 std::function<void()> onConfirmCallback) const {
    std::string message;
    if (lawyer.FromGacha()) {
        // The count is worked out when the popup opens and written without decimals in the device
        // language's format, so 1500 reads "1,500" in English.
        const std::string tokens = Platform::Globalization::NumberFormatter::Format(
            c.fireTokens.GetTokensForFiringLawyer(lawyer), "N0", Core::Game::Utils::FormatCultures::DeviceLanguage());
        message = Platform::FillPlaceholders(Localization::GetText("UI_FIRE_GACHA_LAWYER_SURE_DESC", SHEET), {tokens});
    } else {
        message = Localization::GetText("UI_FIRE_LAWYER_SURE_DESC", SHEET);
    }
    c.popups.ShowChoicePopup(Localization::GetText("UI_FIRE_LAWYER_SURE_TITLE", SHEET), message,
                             Localization::GetText("UI_RETURN", SHEET), Localization::GetText("UI_FIRE", SHEET),
                             std::move(onRejectCallback), std::move(onConfirmCallback));
}

void UILawyerAdapter::FireLawyer(LawyerController& lawyer) {
    if (!lawyer.FromGacha()) {
        c.lawyersSystem.FireLawyer(lawyer);
        return;
    }
    // Found again by id once the popup shows: the lawyer may have gone in between.
    const std::int32_t id = lawyer.Id();
    // The callback may run well after this method has returned, so it captures the id by value and
    // not the lawyer reference. It also captures this, so the adapter must still exist when the
    // popup has shown.
    c.popups.ShowLoadingPopup([this, id] {
        const auto& hired = c.lawyersSystem.HiredLawyers();
        if (const auto found = hired.find(id); found != hired.end()) c.lawyersSystem.FireLawyer(*found->second);
    });
}

LawyerController* UILawyerAdapter::FindLawyerByExchangeId(const std::string& exchangeId) const {
    // Every ordinary lawyer has the empty id.
    if (exchangeId.empty()) return nullptr;
    return c.lawyersSystem.FindFirst([&exchangeId](const LawyerController& lawyer) {
        // The model is checked before its exchange id is read, since a controller may have none.
        return lawyer.Lawyer() && lawyer.Lawyer()->exchangeId == exchangeId;
    });
}

// Lets a caller keep an id across frames and look the lawyer up when needed, instead of holding a
// pointer that a firing may leave stale.
LawyerController* UILawyerAdapter::FindHiredLawyer(std::int32_t id) const {
    const auto& hired = c.lawyersSystem.HiredLawyers();
    const auto found = hired.find(id);
    return found == hired.end() ? nullptr : found->second;
}

} // namespace Tamsel::Brovan::Game::Lawyers
