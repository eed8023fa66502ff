/*
 * Answers the menus that come up while the game boots and plays, and reports on them at the end,
 * all driven by one table of rows. Observe matches the menu on top of the stack to a row and calls
 * its answer; CloseStartUp does so for the start-up's own menus, stepping frames itself;
 * PrintSummary runs the rows' print methods. The answers keep tap results and money readings in
 * members which the prints later read. `onTop` and `answered` carry what was done for the current
 * menu from one call to the next, and the VIP menu is answered only after the HUD's button was.
 */
#include "Apps/brovan/StartUpMenus.h"

#include "Apps/brovan/HudPrint.h"
#include "Apps/brovan/SeasonPrint.h"
#include "Apps/brovan/ZoneMenusPrint.h"
#include "Core/Game/UI/Menu.h"
#include "Game/Root/GameSystem.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MainMenu/BrovanMainMenu.h"
#include "Game/UI/PlaceholderMenu.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Game/UI/Sales/SalesMenu.h"
#include "Game/UI/Welcome/WelcomeMenus.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <cstdio>
#include <iterator>
#include <sstream>

namespace Brovan::App {

namespace UI = Tamsel::Brovan::Game::UI;
using Platform::UI::UITree;
using Tamsel::Core::UI::Menu;

namespace {

// This prefix and the VIP one end in a slash, so a child's path is appended as it is; the sales
// path has none and its user adds it.
constexpr const char* WELCOME = "Canvas/UI/Menus/WelcomeMenu/content/";
constexpr const char* VIP = "Canvas/UI/Menus/VipMenu/content/";
constexpr const char* SALES = "Canvas/UI/Menus/SalesMenu";
constexpr const char* SPLASH = "SplashCanvas/SplashScreen";
constexpr const char* GAME_SCENE = "Brovan - Game";
// Half a second: a menu's hide, or the next start-up step's menu to open.
constexpr int SETTLE_FRAMES = 30;
// The start-up opens a few menus in turn at most.
constexpr int START_UP_MENUS = 4;

enum class When {
    Boot,    // while the game boots, and boots again after a restart
    Always,  // in the boot and in play
    StartUp, // once the game plays, before the player's first taps
    Summary, // printed at the end
};

template <class T>
bool IsA(const Menu* top) {
    // A cast of null gives null, so an empty stack matches none of the menu types.
    return dynamic_cast<const T*>(top) != nullptr;
}
bool StackEmpty(const Menu* top) { return top == nullptr; }

// A menu still opening or hiding does not count as settled; the answers that test this wait for a
// later frame.
bool Settled(const Menu& menu) { return menu.IsVisible() && !menu.IsTransitioning(); }

std::size_t Indent(const std::string& line) { return line.find_first_not_of(' '); }

// The sales menu's own lines of the drawn tree: its object's line and those nested under it.
void PrintSalesMenu(Platform::Engine::World& world) {
    // The dump's indentation gives the nesting. If the menu's line is indented by 4, the lines
    // after it belong to it until one is indented by 4 or less.
    std::istringstream dump(UITree::Dump(world));
    std::size_t depth = std::string::npos;
    for (std::string line; std::getline(dump, line);) {
        const std::size_t indent = Indent(line);
        if (indent == std::string::npos) continue;
        if (depth == std::string::npos) {
            // The space after the name is part of the match, so an object whose name merely begins
            // with it is not taken.
            if (line.compare(indent, 10, "SalesMenu ") != 0) continue;
            depth = indent;
        } else if (indent <= depth) {
            break;
        }
        // Only the menu's own indent is cut off: with a depth of 4, a child indented by 6 keeps 2
        // spaces.
        std::printf("brovan: sales menu %s\n", line.substr(depth).c_str());
    }
}

} // namespace

// One menu or one part of the summary. A row with `onTop` must also have an `answer`, because the
// callers invoke it without a test; a null `print` is skipped.
struct StartUpMenus::Row {
    // The menu, by the name of its root on the canvas ("MainMenu": the HUD, on top when the stack is empty).
    const char* menu;
    When when;
    // How the runner answers it, or what it prints.
    const char* does;
    bool (*onTop)(const Menu* top);
    void (StartUpMenus::*answer)(Menu* top);
    void (StartUpMenus::*print)(const Tamsel::Core::Kernel& kernel);
};

// The table's order matters twice: the first matching row wins, and the summary is printed in this
// order. Being static, the rows keep their addresses, which Observe relies on when it compares row
// pointers between frames.
const std::vector<StartUpMenus::Row>& StartUpMenus::Rows() {
    static const std::vector<Row> rows = {
        {"NewVersionBrovan2Popup", When::Boot,
         "an older game's save begins a new game behind it: its continue button tapped, the tap in the summary",
         &IsA<UI::NewVersionBrovan2Popup>, &StartUpMenus::AnswerNewVersion, &StartUpMenus::PrintNewVersion},
        {"WelcomeMenu", When::Always,
         "a boot after time away: its labels kept, its close button tapped by name, what it credited in the summary",
         &IsA<UI::WelcomeMenu>, &StartUpMenus::AnswerWelcome, &StartUpMenus::PrintWelcome},
        {"SalesMenu", When::Always,
         "a sale offered (from the session \"sales_ses\" on): printed once the splash has faded out over it, one "
         "\"brovan: sales menu ...\" line an element, then its close button tapped",
         &IsA<UI::SalesMenu>, &StartUpMenus::AnswerSales, nullptr},
        {"MainMenu", When::Always, "the first VIP that comes during play: the HUD's VIP button tapped", &StackEmpty,
         &StartUpMenus::AnswerHud, nullptr},
        {"VipMenu", When::Always,
         "opened by the HUD's VIP button: its video button tapped, what the VIP paid in the summary", &IsA<UI::VipMenu>,
         &StartUpMenus::AnswerVip, &StartUpMenus::PrintVip},
        {"PlaceholderMenu", When::StartUp,
         "a start-up menu still to come (the season's offers): its title printed, its close button tapped",
         &IsA<UI::PlaceholderMenu>, &StartUpMenus::AnswerPlaceholder, nullptr},
        {"MainMenu", When::Summary, "the HUD's buttons and widgets as the canvas shows them", nullptr, nullptr,
         &StartUpMenus::PrintHud},
        {"Header", When::Summary, "the header's tabs: money with the vault's fill, prestige, builders idle/all, gems",
         nullptr, nullptr, &StartUpMenus::PrintHeader},
        {"season", When::Summary, "the season: its state, points, time left and case, and its track", nullptr, nullptr,
         &StartUpMenus::PrintSeason},
        {"zone menus", When::Summary, "the figures and texts the zone menus and the firm's statistics show", nullptr,
         nullptr, &StartUpMenus::PrintZoneMenus},
    };
    return rows;
}

// `playing` shuts out the Boot rows and `startUp` lets in the StartUp ones; Summary rows are not
// matched. Observe passes false for `startUp`, so a placeholder menu is left to CloseStartUp.
const StartUpMenus::Row* StartUpMenus::RowOnTop(const Menu* top, bool playing, bool startUp) {
    for (const Row& row : Rows()) {
        const bool now =
            row.when == When::Always || (row.when == When::Boot && !playing) || (row.when == When::StartUp && startUp);
        if (now && row.onTop && row.onTop(top)) return &row;
    }
    return nullptr;
}

StartUpMenus::StartUpMenus(Platform::Engine::World& world) : world(world) {}

// Searched for again whenever the kept reference yields null; the result is null as long as the
// world has no such object.
UI::BrovanUISystem* StartUpMenus::UISystem() {
    auto* ui = uiSystem.Get();
    if (!ui && (ui = world.FindObjectOfType<UI::BrovanUISystem>()))
        uiSystem = Platform::Engine::Ref<UI::BrovanUISystem>(ui);
    return ui;
}

void StartUpMenus::Observe(bool playing) {
    UI::BrovanUISystem* ui = UISystem();
    if (!ui) return;
    Menu* top = ui->TopMostMenu();
    const Row* row = RowOnTop(top, playing, false);
    // A different row, or none, means another menu is on top, so the note that it was dealt with
    // is dropped.
    if (row != onTop) answered = false;
    onTop = row;
    // Called on every observed frame while the menu stays on top, so each answer has to guard
    // itself against repeating its work.
    if (row) (this->*row->answer)(top);
}

void StartUpMenus::CloseStartUp() {
    // The bound keeps menus that go on opening from holding the run here; normally one of the
    // returns ends the loop earlier.
    for (int menus = 0; menus < START_UP_MENUS; ++menus) {
        UI::BrovanUISystem* ui = UISystem();
        Menu* top = ui ? ui->TopMostMenu() : nullptr;
        const Row* row = RowOnTop(top, true, true);
        // With the stack empty the HUD's row matches, which is not a StartUp row, so this is also
        // the way out once the start-up's menus are gone.
        if (!row || row->when != When::StartUp) return;
        answered = false;
        (this->*row->answer)(top);
        // An answer that could not act leaves the flag false; another round would only meet the
        // same menu.
        if (!answered) return;
        // The next start-up step opens its menu, if it has one, within these frames.
        world.RunUntil(
            [this] {
                UI::BrovanUISystem* ui = UISystem();
                const Menu* next = ui ? ui->TopMostMenu() : nullptr;
                const Row* row = RowOnTop(next, true, true);
                // Waits for a settled menu, since the answer turns away one still opening. If none
                // comes within the frames, the next round finds no StartUp row and returns.
                return next && row && row->when == When::StartUp && Settled(*next);
            },
            SETTLE_FRAMES);
    }
}

void StartUpMenus::PrintSummary(const Tamsel::Core::Kernel& kernel) {
    for (const Row& row : Rows())
        if (row.print) (this->*row.print)(kernel);
}

// The money added under one item type, with that type as both halves of the key; zero when the
// game system, its currency service or the expected controller is missing. Callers read it before
// a tap and subtract that from a later reading: 150 before and 400 at the end give 250 credited.
double StartUpMenus::Added(const std::string& itemType) const {
    const auto* game = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    const auto* money = game && game->_currencyService
                            ? dynamic_cast<const Tamsel::Brovan::Currency::BrovanCurrencyController*>(
                                  game->_currencyService->MoneyController())
                            : nullptr;
    if (!money) return 0.0;
    const auto found = money->Added().find({itemType, itemType});
    return found == money->Added().end() ? 0.0 : found->second;
}

void StartUpMenus::AnswerNewVersion(Menu*) {
    // An empty result is not stored, so frames without a tap do not wipe out the text of an
    // earlier one.
    if (std::string tap = UI::NewVersionBrovan2Popup::TapContinueIfWaiting(world); !tap.empty()) newVersionTap = tap;
}

void StartUpMenus::PrintNewVersion(const Tamsel::Core::Kernel&) {
    if (!newVersionTap.empty())
        std::printf("brovan: an older game's save began a new game behind the new-version popup; continue: %s\n",
                    newVersionTap.c_str());
}

void StartUpMenus::AnswerWelcome(Menu*) {
    // Once a tap has worked, the flag keeps later welcome menus of the run unanswered, so the
    // summary speaks of the first.
    if (welcomeTapped || !UI::WelcomeMenu::Waiting(world)) return;
    // The texts are read before the tap, while the menu still shows them; labels that are not
    // shown are left out.
    for (const char* label :
         {"titleLabel", "descriptionLabel", "offlineIncomeWidget/incomeAmountLabel", "vaultInfoWidget/vaultAmountLabel",
          "offlineOfferWidget/offerLabel", "continueButton/label"})
        if (UITree::IsShown(world, std::string(WELCOME) + label))
            welcomeLines.push_back(std::string(label) + " \"" + UITree::TextOf(world, std::string(WELCOME) + label) +
                                   "\"");
    // Read before the tap, so that what closing the menu credits falls into the summary's
    // difference.
    welcomeBefore = Added("Welcome");
    UI::WelcomeMenu::TapCloseIfWaiting(world);
    // A tap that did not reach the button (the boot's splash still above it) is tried again; one that did has
    // begun the menu's hide.
    welcomeTapped = !UI::WelcomeMenu::Waiting(world);
    if (welcomeTapped)
        welcomeTap = "its close button tapped by name, the menu hid";
    else
        welcomeLines.clear();
}

void StartUpMenus::PrintWelcome(const Tamsel::Core::Kernel&) {
    // The credit is worked out here and not at the tap, so money that arrives some frames later is
    // included.
    if (welcomeTapped) {
        std::string shown;
        for (const std::string& line : welcomeLines) shown += (shown.empty() ? "" : ", ") + line;
        std::printf("brovan: the welcome-back menu showed %s; %s; %.2f money credited as \"Welcome\"\n", shown.c_str(),
                    welcomeTap.c_str(), Added("Welcome") - welcomeBefore);
    } else {
        std::printf("brovan: no welcome-back menu this run\n");
    }
}

void StartUpMenus::AnswerSales(Menu* top) {
    // Nothing is printed or tapped while the menu is moving or the splash lies over it; a later
    // frame tries again.
    if (!top || !Settled(*top) || UITree::IsShown(world, SPLASH)) return;
    // Here the flag means "already printed": the tap is repeated on later frames if the menu
    // stays, the listing is not.
    if (!answered) PrintSalesMenu(world);
    answered = true;
    // The click starts the hide, so the tap's outcome is read off a menu already leaving: what counts is that
    // it left the stack.
    const UITree::Outcome tap = UITree::Tap(world, std::string(SALES) + "/closeButton");
    // The menu counts as still open only if it is both on top and settled; one that has begun to
    // hide is taken as closed.
    if (UI::BrovanUISystem* ui = UISystem(); ui && ui->TopMostMenu() == top && Settled(*top))
        std::printf("brovan: sales menu not closed: %s\n", tap.ToString().c_str());
    else
        std::printf("brovan: sales menu closed by its closeButton\n");
}

void StartUpMenus::AnswerHud(Menu*) {
    // Only the first VIP is claimed: the summary says what it paid.
    UI::BrovanUISystem* ui = UISystem();
    // `vipAsked` holds from this tap until the video button's, and `vipsClaimed` from then on, so
    // together they let one VIP through.
    if (vipAsked || vipsClaimed > 0 || !ui || !ui->IsVipButtonShown()) return;
    const auto vip = ui->ShownVip();
    // Noted while the HUD still shows this VIP; the summary sets it beside the money actually
    // credited.
    vipReward = vip ? vip->GetRewardAmount() : 0.0;
    // The HUD's button when the scene has the main menu, else what that button does.
    auto* main = dynamic_cast<UI::BrovanMainMenu*>(ui->MainMenu());
    // A button that is inactive in the hierarchy is treated like a missing one, and the menu is
    // then shown through its controller.
    if (Platform::Engine::SceneObject* button = main && main->vipButton ? &main->vipButton->gameObject() : nullptr;
        button && button->activeInHierarchy()) {
        vipButtonTap = UITree::Tap(*button).ToString();
    } else if (Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE)) {
        Platform::DI::DiContainer* game = Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene);
        if (auto* menu = game ? game->TryResolve<UI::IVipMenuController>() : nullptr) menu->Show();
        vipButtonTap = "no HUD in this scene: the VIP menu shown as its button does";
    }
    vipAsked = true;
}

void StartUpMenus::AnswerVip(Menu* top) {
    // A VIP menu that opened without the HUD's answer is left alone. Clearing the flag below also
    // stops a second tap while the menu is still on top.
    if (!vipAsked || !top || !Settled(*top)) return;
    // Read before the video button is tapped, for the same reason as the welcome menu's reading.
    vipBefore = Added("Vip");
    vipVideoTap = UITree::Tap(world, std::string(VIP) + "extraCurrencyWidget/videoButton").ToString();
    vipAsked = false;
    ++vipsClaimed;
}

void StartUpMenus::PrintVip(const Tamsel::Core::Kernel&) {
    if (vipsClaimed > 0)
        std::printf("brovan: a VIP came during play: HUD's VIP button %s; VIP menu's video button %s; %.2f money "
                    "credited as \"Vip\" (its reward %.2f)\n",
                    vipButtonTap.c_str(), vipVideoTap.c_str(), Added("Vip") - vipBefore, vipReward);
}

void StartUpMenus::AnswerPlaceholder(Menu* top) {
    auto* placeholder = dynamic_cast<UI::PlaceholderMenu*>(top);
    if (!placeholder || !Settled(*placeholder) || !placeholder->closeButton) return;
    // Copied before the tap, because the line is printed when the menu may no longer exist. The
    // reference below serves the same end: the wait asks it for the menu each time instead of
    // using the raw pointer.
    const std::string title = placeholder->Title();
    const Platform::Engine::Ref<UI::PlaceholderMenu> menu(placeholder);
    UITree::Tap(placeholder->closeButton->gameObject());
    world.RunUntil(
        [&menu] {
            const UI::PlaceholderMenu* shown = menu.Get();
            return !shown || !shown->IsVisible();
        },
        SETTLE_FRAMES);
    std::printf("brovan: the start-up showed the menu \"%s\" (still to come); closed it\n", title.c_str());
    // Tells CloseStartUp that it may wait for the next start-up menu.
    answered = true;
}

// The qualified name is needed: inside the class a plain PrintHud would find this member and not
// the free function. The same goes for the other prints that pass their work on.
void StartUpMenus::PrintHud(const Tamsel::Core::Kernel&) { Brovan::App::PrintHud(world); }

void StartUpMenus::PrintHeader(const Tamsel::Core::Kernel&) { Brovan::App::PrintHeader(world); }

void StartUpMenus::PrintSeason(const Tamsel::Core::Kernel&) {
    Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE);
    // Without the game scene or its container the season's lines are simply left out.
    if (Platform::DI::DiContainer* game =
            scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr)
        Brovan::App::PrintSeason(*game);
}

// Of the print methods, this one alone uses the kernel that PrintSummary hands to each.
void StartUpMenus::PrintZoneMenus(const Tamsel::Core::Kernel& kernel) { Brovan::App::PrintZoneMenus(world, kernel); }

} // namespace Brovan::App
