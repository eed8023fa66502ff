/*
 * Plays two menus as a player would and remembers what they showed and paid: it closes the
 * welcome-back menu, and claims one VIP through its button and then its video. Observe is meant to
 * be called repeatedly; each call looks at the menus as they stand, acts if one is ready and
 * otherwise returns, with flags carrying the progress between calls. Money is measured by noting
 * the controller's added amount before a tap and subtracting it when the summary is printed.
 */
#include "Apps/brovan/WelcomePlay.h"

#include "Game/Root/GameSystem.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MainMenu/BrovanMainMenu.h"
#include "Game/UI/Welcome/WelcomeMenus.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <cstdio>

namespace Brovan::App {

namespace UI = Tamsel::Brovan::Game::UI;
using Platform::UI::UITree;

namespace {

constexpr const char* WELCOME = "Canvas/UI/Menus/WelcomeMenu/content/";
constexpr const char* VIP = "Canvas/UI/Menus/VipMenu/content/";
constexpr const char* GAME_SCENE = "Brovan - Game";

// The menu on top of the game's menus, its show played.
template <class Menu>
Menu* Waiting(const Platform::Engine::World& world) {
    // Null unless the menu exists, is on top, is visible and has stopped moving, so a tap is not
    // spent on a menu still sliding in. It makes two searches of the world, which is why the
    // caller asks the cheaper top.Is first.
    auto* menu = world.FindObjectOfType<Menu>();
    const auto* ui = world.FindObjectOfType<UI::BrovanUISystem>();
    if (!menu || !ui || ui->TopMostMenu() != menu || !menu->IsVisible() || menu->IsTransitioning()) return nullptr;
    return menu;
}

} // namespace

// The amount the money controller holds under this type, or 0 when the game, the controller or the
// entry is absent. Callers use differences: 100 before and 350 at the summary prints 250.00.
double WelcomePlay::Added(const std::string& itemType) const {
    const auto* game = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    const auto* money = game && game->_currencyService
                            ? dynamic_cast<const Tamsel::Brovan::Currency::BrovanCurrencyController*>(
                                  game->_currencyService->MoneyController())
                            : nullptr;
    if (!money) return 0.0;
    const auto found = money->Added().find({itemType, itemType});
    return found == money->Added().end() ? 0.0 : found->second;
}

void WelcomePlay::Observe() {
    ObserveWelcome();
    ObserveVip();
}

void WelcomePlay::ObserveWelcome() {
    // Ordered by cost: the flag ends the work for good once the menu is closed, and the look at
    // the top of the stack spares the closer check on other frames.
    if (welcomeTapped || !top.Is<UI::WelcomeMenu>() || !UI::WelcomeMenu::Waiting(world)) return;
    // The texts are read before the tap, while the menu still stands. Labels not shown are left
    // out; the others are kept as the label's path and its quoted text.
    for (const char* label :
         {"titleLabel", "descriptionLabel", "offlineIncomeWidget/incomeAmountLabel", "vaultInfoWidget/vaultAmountLabel",
          "offlineOfferWidget/offerLabel", "continueButton/label"})
        if (UITree::IsShown(world, std::string(WELCOME) + label))
            welcomeLines.push_back(std::string(label) + " \"" + UITree::TextOf(world, std::string(WELCOME) + label) +
                                   "\"");
    // Noted before the tap, so that money credited by the closing itself falls into the
    // difference.
    welcomeBefore = Added("Welcome");
    UI::WelcomeMenu::TapCloseIfWaiting(world);
    // A tap that did not reach the button (the boot's splash still above it) is tried again; one that did has
    // begun the menu's hide.
    welcomeTapped = !UI::WelcomeMenu::Waiting(world);
    // After a failed try the lines are dropped, because the next call reads the labels again and
    // would list them twice.
    if (welcomeTapped)
        welcomeTap = "its close button tapped by name, the menu hid";
    else
        welcomeLines.clear();
}

// Works in two steps over several calls. The first waits for the VIP button with no menu open,
// presses it and sets `vipAsked`; the second waits for the VIP menu to stand still and taps its
// video button. After that the first line returns at once.
void WelcomePlay::ObserveVip() {
    if (!vipAsked && vipsClaimed > 0) return;
    auto* ui = top.UISystem();
    if (!ui) return;
    if (vipAsked) {
        if (!top.Is<UI::VipMenu>() || !Waiting<UI::VipMenu>(world)) return;
        // Taken before the video button is tapped, so that the reward counts as new money.
        vipBefore = Added("Vip");
        vipVideoTap = UITree::Tap(world, std::string(VIP) + "extraCurrencyWidget/videoButton").ToString();
        vipAsked = false;
        ++vipsClaimed;
        return;
    }
    // Only the first VIP is claimed: the summary says what it paid.
    if (vipsClaimed > 0 || !ui->IsVipButtonShown() || !ui->IsMenuStackEmpty()) return;
    // Read while the VIP is on show, to be printed later beside the money actually credited.
    const auto vip = ui->ShownVip();
    vipReward = vip ? vip->GetRewardAmount() : 0.0;
    // The HUD's button when the scene has the main menu, else what that button does.
    auto* main = world.FindObjectOfType<UI::BrovanMainMenu>();
    // The button stays null without a main menu or without a button on it, and an inactive one is
    // passed over too; the menu's controller is then used instead.
    if (Platform::Engine::SceneObject* button = main && main->vipButton ? &main->vipButton->gameObject() : nullptr;
        button && button->activeInHierarchy()) {
        vipButtonTap = UITree::Tap(*button).ToString();
    } else if (Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE)) {
        Platform::DI::DiContainer* game = Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene);
        if (auto* menu = game ? game->TryResolve<UI::IVipMenuController>() : nullptr) menu->Show();
        vipButtonTap = "no HUD in this scene: the VIP menu shown as its button does";
    }
    // Hands over to the branch above, which looks for the menu on later calls, once its show has
    // played.
    vipAsked = true;
}

void WelcomePlay::PrintSummary() const {
    if (welcomeTapped) {
        std::string shown;
        for (const std::string& line : welcomeLines) shown += (shown.empty() ? "" : ", ") + line;
        // The difference is taken now, not at the tap, so it covers everything credited as
        // "Welcome" up to the summary.
        std::printf("brovan: the welcome-back menu showed %s; %s; %.2f money credited as \"Welcome\"\n", shown.c_str(),
                    welcomeTap.c_str(), Added("Welcome") - welcomeBefore);
    } else {
        std::printf("brovan: no welcome-back menu this run\n");
    }
    // Printed only once the video button step has been reached; a VIP whose menu did not come up
    // by the end of the run gets no line.
    if (vipsClaimed > 0)
        std::printf("brovan: a VIP came during play: HUD's VIP button %s; VIP menu's video button %s; %.2f money "
                    "credited as \"Vip\" (its reward %.2f)\n",
                    vipButtonTap.c_str(), vipVideoTap.c_str(), Added("Vip") - vipBefore, vipReward);
}

} // namespace Brovan::App
