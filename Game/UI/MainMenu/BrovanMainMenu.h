/*
 * Declares the main menu as a component whose widgets come from scene data and whose services and
 * target menus come from injection. DescribeFields ties the scene references to their names,
 * Inject fills the two pointer structs, and the protected overrides are the lifecycle steps that
 * work on both. The private lists hold what initialising and subscribing gathered, so that it can
 * be resolved or undone later. Single refresh steps are public, so one part can be updated without
 * showing the menu again and without the save that comes with showing.
 */
#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/MainMenu/VideoMultiplierButtonWidget.h"
#include "Game/UI/MainMenu/Widgets/MainMenuLiveWidgets.h"
#include "Game/UI/Widgets/MainMenu/MainMenuWidgets.h"
#include "Platform/Engine/Material.h"
#include "Platform/SceneData/MaterialFields.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace tamsel::authentication {
// Forward declarations are enough here because the header holds only pointers to these types; the
// .cpp file includes the headers it needs to call them.
class IAuthenticationSystem;
}
namespace Tamsel::Brovan::Quests {
class BrovanQuestSystem;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}
namespace Tamsel::Brovan::Video {
class IVideoService;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
class IGameSaver;
namespace Marketing {
class IMarketingUnlockedService;
}
namespace Season {
class ISeasonUIAdapter;
}
namespace Zones {
class UIZonesAdapter;
}
} // namespace Tamsel::Brovan::Game

namespace Tamsel::Brovan::Game::UI {

class IAlert;
class IEmployeesMenuController;
class IInvestigationsMenuController;
class ILawyerDraftMenuController;
class IManagementRoomMenuController;
class IMarketingMenuController;
class IQuestsMenuController;
class ISettingsMenuController;
class IShopMenuController;
class ISkillsInventoryMenuController;
class IVipMenuController;

// The heads-up display under every other menu: the buttons that open the feature menus, the live widgets of the
// running game and the alert badges. It refreshes them in a fixed order before it shows, and saves the game then
// (never forcing a remote save), so every return to the city saves.
class BrovanMainMenu : public BrovanMenu {
public:
    // Shared by the fade out and the fade in, so both directions take the same time.
    static constexpr float BOTTOM_FADE_DURATION = 0.15f;
    // The tab of the management room menu that the statistics button opens.
    static constexpr int STATISTICS_TAB = 1;
    // The marketing button shows once this procedure type's marketing is unlocked.
    static constexpr const char* MARKETING_PROCEDURE = "DIVORCE";

    // References like these may be empty or outlive their target, so code resolves them with Get()
    // and checks the result at each use instead of keeping raw pointers.
    Platform::Engine::Ref<InvestigationsButtonWidget> investigationsButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> statisticsButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> employeesButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> medalsButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> gpgsButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> settingsButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> lawyersButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> marketingButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> shopButton;
    Platform::Engine::Ref<QuestsButtonWidget> questsButtonWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> vipButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> noAdsButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> skillsInventoryButton;
    Platform::Engine::Ref<SeasonPassOfferButtonWidget> seasonOfferButtonWidget;
    Platform::Engine::Ref<PostSeasonOfferButtonWidget> postSeasonOfferButtonWidget;
    Platform::Engine::Ref<VideoMultiplierButtonWidget> multiplierButton;
    Platform::Engine::Ref<ActiveMarketingCampaignWidget> activeMarketingCampaignWidget;
    Platform::Engine::Ref<ActiveSeasonWidget> activeSeasonWidget;
    Platform::Engine::Ref<EnergyBarWidget> energyBar;
    Platform::Engine::Ref<ActiveSkillsParentWidget> activeSkillsWidget;
    Platform::Engine::Ref<MainMenuSalesWidget> salesWidget;
    // Holds the part that HideBottomContent and ShowBottomContent fade. Nothing else in this class
    // touches it, so leaving it empty only turns those fades into empty sequences.
    Platform::Engine::Ref<Platform::UI::CanvasGroup> bottomContent;
    Platform::Engine::Ref<Platform::UI::Image> googlePlayIcon;
    // The sign-in callback puts one of these two on googlePlayIcon; until a sign-in attempt
    // succeeds, the icon keeps the material it was loaded with.
    std::shared_ptr<Platform::Engine::Material> googlePlayButtonConnectedMaterial;
    std::shared_ptr<Platform::Engine::Material> googlePlayButtonDisconnectedMaterial;

    // Pairs each name with a member. The names are plain strings, so renaming a member doesn't
    // rename its entry, and a new scene reference stays empty unless it is added here too. The
    // base call comes first and contributes the inherited fields.
    static void DescribeFields(Platform::Fields::Fields<BrovanMainMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("investigationsButton", &BrovanMainMenu::investigationsButton).Required();
        f("statisticsButton", &BrovanMainMenu::statisticsButton).Required();
        f("employeesButton", &BrovanMainMenu::employeesButton).Required();
        f("medalsButton", &BrovanMainMenu::medalsButton).Required();
        f("gpgsButton", &BrovanMainMenu::gpgsButton).Required();
        f("settingsButton", &BrovanMainMenu::settingsButton).Required();
        f("lawyersButton", &BrovanMainMenu::lawyersButton).Required();
        f("marketingButton", &BrovanMainMenu::marketingButton).Required();
        f("shopButton", &BrovanMainMenu::shopButton).Required();
        f("questsButtonWidget", &BrovanMainMenu::questsButtonWidget).Required();
        f("vipButton", &BrovanMainMenu::vipButton).Required();
        f("noAdsButton", &BrovanMainMenu::noAdsButton).Required();
        f("skillsInventoryButton", &BrovanMainMenu::skillsInventoryButton).Required();
        // Entries without Required may be left out of a layout; the code that uses them checks for
        // an empty reference and carries on.
        f("seasonOfferButtonWidget", &BrovanMainMenu::seasonOfferButtonWidget);
        f("postSeasonOfferButtonWidget", &BrovanMainMenu::postSeasonOfferButtonWidget);
        f("multiplierButton", &BrovanMainMenu::multiplierButton).Required();
        f("activeMarketingCampaignWidget", &BrovanMainMenu::activeMarketingCampaignWidget);
        f("activeSeasonWidget", &BrovanMainMenu::activeSeasonWidget);
        f("energyBar", &BrovanMainMenu::energyBar).Required();
        f("activeSkillsWidget", &BrovanMainMenu::activeSkillsWidget);
        f("salesWidget", &BrovanMainMenu::salesWidget);
        f("bottomContent", &BrovanMainMenu::bottomContent);
        f("googlePlayIcon", &BrovanMainMenu::googlePlayIcon);
        f("googlePlayButtonConnectedMaterial", &BrovanMainMenu::googlePlayButtonConnectedMaterial);
        f("googlePlayButtonDisconnectedMaterial", &BrovanMainMenu::googlePlayButtonDisconnectedMaterial);
    }

    // Borrowed pointers that the menu never deletes, so the objects must outlive it. Inject fills
    // this struct by position: a field inserted in the middle shifts all later values, while one
    // added at the end stays null until Inject resolves it as well.
    struct Services {
        tamsel::authentication::IAuthenticationSystem* authentication = nullptr;
        IGameSaver* gameSaver = nullptr;
        const Video::IVideoService* video = nullptr;
        Quests::BrovanQuestSystem* quests = nullptr;
        const BrovanGameStaticModel* staticModel = nullptr;
        const Zones::UIZonesAdapter* zones = nullptr;
        const Marketing::IMarketingUnlockedService* marketing = nullptr;
        Brovan::Skills::ISkillsSystem* skills = nullptr;
        const Season::ISeasonUIAdapter* season = nullptr;
    };
    // The menus its buttons open.
    struct Menus {
        // Read at the moment of a tap, not when the listeners are added, and a null entry makes
        // its button do nothing.
        IInvestigationsMenuController* investigations = nullptr;
        IManagementRoomMenuController* managementRoom = nullptr;
        IEmployeesMenuController* employees = nullptr;
        ISettingsMenuController* settings = nullptr;
        ILawyerDraftMenuController* lawyerDraft = nullptr;
        IMarketingMenuController* marketing = nullptr;
        IShopMenuController* shop = nullptr;
        IQuestsMenuController* quests = nullptr;
        IVipMenuController* vip = nullptr;
        ISkillsInventoryMenuController* skillsInventory = nullptr;
    };
    // Resolves everything from the container and hands it to InjectServices, which can also be
    // called directly when no container is at hand.
    void Inject(Platform::DI::DiContainer& container) override;
    // Replaces both sets as a whole, so a pointer left out of the new set becomes null instead of
    // keeping its former value. Tap handlers read the members when they run, so they pick up the
    // new set without subscribing again.
    void InjectServices(const Services& services, const Menus& menus) {
        this->services = services;
        this->menus = menus;
    }

    // Runs all the single refresh steps but doesn't save; the save belongs to PreShow.
    void Refresh();
    void RefreshNoAdsButton();
    void RefreshQuestButton();
    void RefreshEnergyBar();
    void RefreshInvestigationsButton();
    void RefreshSalesWidget();
    void RefreshAlerts();
    // This pair alone decides whether the VIP button is visible, so the choice survives every
    // Refresh but is reset to hidden by initialisation.
    void ShowVipButton();
    void HideVipButton();
    // Starts the change and returns the sequence, so a caller can wait for it or chain onto it.
    Platform::Tween::Sequence HideBottomContent();
    Platform::Tween::Sequence ShowBottomContent();

    bool PlaySound() const override { return false; }
    // Updates the badges alone, and only while the menu is initialised and visible.
    void OnCurrencyRefresh() override;
    // The alert badges found below the menu at initialisation, inactive ones too, while they live.
    std::vector<IAlert*> Alerts() const;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void TickInternal(float deltaTime) override;

private:
    void OnGooglePlayButtonClick();
    void RefreshMarketingButton();
    void RefreshSeasonOfferButtons();
    // Every button handler has to be added through this method; one added directly to a button
    // would be missed when unsubscribing.
    void Listen(const Platform::Engine::Ref<Core::UI::ButtonBase>& button, std::function<void()> tap);

    Services services;
    Menus menus;
    // Stored as components because that is what a Ref can follow; Alerts() turns them back into
    // the interface and drops the dead ones.
    std::vector<Platform::Engine::Ref<Platform::Engine::Component>> alerts;
    // Each button with the id of the handler added to it. Filled while subscribing and emptied
    // when unsubscribing, so it has entries only in between.
    std::vector<std::pair<Platform::Engine::Ref<Core::UI::ButtonBase>, int>> listeners;
};

} // namespace Tamsel::Brovan::Game::UI
