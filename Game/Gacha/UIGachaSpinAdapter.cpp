/*
 * Turns a spin row or a rarity into the texts, colours, sprites and token counts the UI shows, and
 * carries a spin launch from loading popup to result. Rarity lookups join a fixed prefix to the
 * rarity's name, so a new rarity needs matching texts, colours and sprites. Paid and free launches
 * meet in Launch, which shows the loading popup, calls the spin system and passes the reply to
 * OnLaunchOk or OnLaunchError; both hide that popup before showing anything else. The callbacks
 * capture this and the collaborators are held by reference, so all of them must outlive a pending
 * launch.
 */
#include "Game/Gacha/UIGachaSpinAdapter.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Settings/BrovanConfigurationStaticModel.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/Gacha/GachaTexts.h"
#include "Game/Gacha/ILawyerGachaMenuController.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/UI/IGenericPopupController.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Gacha {

namespace {

constexpr const char* UI_SHEET = "UI";

// Colour, sprite and token keys are lower case, so a name "Rare" is looked up as "rare"; the text
// keys skip this step and keep the case ToString gives.
std::string LowerName(Brovan::LawyerAttributes::eRarity rarity) {
    return Platform::ToLowerAscii(Brovan::LawyerAttributes::ToString(rarity));
}

} // namespace

// The braces fill Collaborators by position, so the Resolve calls must stay in the order its
// fields are declared.
UIGachaSpinAdapter::UIGachaSpinAdapter(Platform::DI::DiContainer& container)
    : UIGachaSpinAdapter(Collaborators{
          container.Resolve<IGachaMenus>(), container.Resolve<UI::IGenericPopupController>(),
          container.Resolve<ILawyerGachaMenuController>(),
          container.Resolve<Core::Game::Base::Model::IGameStaticModel>(), container.Resolve<BrovanGachaSpinSystem>(),
          container.Resolve<Core::Game::Utils::IColorLibrary>(),
          container.Resolve<Core::Game::AssetsProviders::IAssetProvider>(),
          container.Resolve<Analytics::IAnalyticsProvider>()}) {}

std::shared_ptr<BrovanGachaSpinStaticModel> UIGachaSpinAdapter::GetSpinStaticModel(const std::string& id) const {
    // The cast gives null both for a null row and for a row of another type, so one null test
    // covers both.
    return std::dynamic_pointer_cast<BrovanGachaSpinStaticModel>(c.staticModel.GetGachaSpin(id));
}

bool UIGachaSpinAdapter::CanSpinBeLaunchedForFree(const std::string& id) const {
    return c.spinSystem.CanBeLaunchedForFree(id);
}

std::int32_t UIGachaSpinAdapter::GetRemainingTimeToFreeLaunch(const std::string& id) const {
    return c.spinSystem.RemainingTimeToFreeLaunch(id);
}

// The rarity's name goes in unchanged: "Rare" would ask for "UI_GACHA_TITLE_Rare".
std::string UIGachaSpinAdapter::GetGachaSpinTitle(const BrovanGachaSpinStaticModel& model) const {
    return Platform::Localization::Localization::GetText(
        "UI_GACHA_TITLE_" + Brovan::LawyerAttributes::ToString(model.rarity), UI_SHEET);
}

std::string UIGachaSpinAdapter::GetGachaMenuTitle(Rarity rarity) const {
    return Platform::Localization::Localization::GetText(
        "UI_LAWYER_GACHA_MENU_TITLE_" + Brovan::LawyerAttributes::ToString(rarity), UI_SHEET);
}

// The overload taking a model forwards here with the model's rarity, so the key is built in one
// place; "Rare" would give "spin_bg_rare".
Platform::Engine::Color UIGachaSpinAdapter::GetSpinBackgroundColor(Rarity rarity) const {
    return c.colors.GetAssociatedColor("spin_bg_" + LowerName(rarity));
}

Platform::Engine::Color UIGachaSpinAdapter::GetSpinBackgroundColor(const BrovanGachaSpinStaticModel& model) const {
    return GetSpinBackgroundColor(model.rarity);
}

Platform::Engine::Color UIGachaSpinAdapter::GetSpinGlowColor(Rarity rarity) const {
    return c.colors.GetAssociatedColor("spin_glow_" + LowerName(rarity));
}

Platform::Engine::Color UIGachaSpinAdapter::GetSpinGlowColor(const BrovanGachaSpinStaticModel& model) const {
    return GetSpinGlowColor(model.rarity);
}

std::shared_ptr<Platform::Engine::Sprite> UIGachaSpinAdapter::GetGachaIconSprite(Rarity rarity) const {
    return c.assets.ProvideResourceByName<Platform::Engine::Sprite>("icon_gacha_" + LowerName(rarity));
}

std::shared_ptr<Platform::Engine::Sprite> UIGachaSpinAdapter::GetGachaIconSprite(
    const BrovanGachaSpinStaticModel& model) const {
    return GetGachaIconSprite(model.rarity);
}

std::shared_ptr<Platform::Engine::Sprite> UIGachaSpinAdapter::GetGachaBackgroundSprite(Rarity rarity) const {
    return c.assets.ProvideResourceByName<Platform::Engine::Sprite>("bg_gacha_" + LowerName(rarity));
}

std::shared_ptr<Platform::Engine::Sprite> UIGachaSpinAdapter::GetGachaBackgroundSprite(
    const BrovanGachaSpinStaticModel& model) const {
    return GetGachaBackgroundSprite(model.rarity);
}

int UIGachaSpinAdapter::GetTokensForFiringLawyer(Rarity lawyerRarity) const {
    auto configuration = std::dynamic_pointer_cast<Core::Game::Settings::BrovanConfigurationStaticModel>(
        c.staticModel.GetConfiguration());
    // Covers a missing configuration as well as one of another type; either way firing yields 0
    // tokens.
    if (!configuration) return 0;
    // Uses find rather than indexing, so asking about an unlisted rarity adds no entry to the
    // shared configuration.
    auto found = configuration->FireLawyerTokens.find(LowerName(lawyerRarity));
    return found == configuration->FireLawyerTokens.end() ? 0 : found->second;
}

void UIGachaSpinAdapter::PurchaseSpin(const BrovanGachaSpinStaticModel& model) { Launch(model, true); }

void UIGachaSpinAdapter::FreeVideoSpin(const BrovanGachaSpinStaticModel& model) { Launch(model, false); }

void UIGachaSpinAdapter::Launch(const BrovanGachaSpinStaticModel& model, bool paid) {
    // Copied because the callbacks below may run after the caller's model is gone; only the id
    // travels on.
    const std::string spinId = model.id;
    // The launch starts inside the popup's callback, so a reply, even an immediate one, cannot ask
    // to hide the popup before that callback has run.
    c.menus.ShowLoadingPopup([this, spinId, paid] {
        // Both methods must keep the same signature, since one member pointer stands for either.
        // The paid flag is also captured for OnLaunchOk, because the reply carries only prizes and
        // an id.
        auto launch = paid ? &BrovanGachaSpinSystem::LaunchLawyerSpin : &BrovanGachaSpinSystem::LaunchLawyerFreeSpin;
        (c.spinSystem.*launch)(
            spinId, [this, paid](const auto& prizes, const std::string& id) { OnLaunchOk(prizes, id, paid); },
            [this](int errorCode) { OnLaunchError(errorCode); }, true);
    });
}

void UIGachaSpinAdapter::OnLaunchOk(const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes,
                                    const std::string& spinId, bool paid) {
    // Prizes and id are captured by value, as the references may no longer be valid when the popup
    // has finished hiding.
    c.menus.HideLoadingPopup([this, prizes, spinId, paid] {
        // Only paid launches report a spend, and they do so before the prize check, so a paid
        // reply with no prize is still counted. The row is looked up again by id for its amount; 0
        // is sent if it cannot be found.
        if (paid) {
            std::shared_ptr<BrovanGachaSpinStaticModel> spin = GetSpinStaticModel(spinId);
            c.analytics.SendEvent(
                Analytics::SpendHardCoinEvent(Analytics::eSpendHardCoinType::GACHA, spinId, spin ? spin->amount : 0));
        }
        // A reply without a prize has nothing to show.
        if (prizes.empty()) {
            Platform::Engine::Log::Error("#Gacha# the spin " + spinId + " came back without a prize");
            ShowErrorPopup(c.popup);
            return;
        }
        // Relies on the return above: front() on an empty vector is undefined.
        c.resultMenu.ShowMenu(prizes.front());
    });
}

// A refused launch sends no spend event, even when paid. The code goes only to the log; the player
// gets the same popup as for an empty reply.
void UIGachaSpinAdapter::OnLaunchError(int errorCode) {
    Platform::Engine::Log::Warning("#Gacha# spin refused with " + std::to_string(errorCode));
    c.menus.HideLoadingPopup([this] { ShowErrorPopup(c.popup); });
}

} // namespace Tamsel::Brovan::Game::Gacha
