/*
 * Runs the menus as a stack: showing pushes a menu above the others, and only the top one can be
 * hidden. ShowMenu and HideMenu change the stack and lock the input at once, then return a
 * sequence that does the visible part later and unlocks at its end, so the stack can be ahead of
 * the screen. The main menu is shown and hidden apart from the stack. Tick handles the back key
 * and passes the time on, and the last functions fit the layout to notched screens.
 */
#include "Core/Game/UI/UISystem.h"

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/InputConstants.h"
#include "Core/Game/UI/UIConstants.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Common/TypeName.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <typeinfo>

namespace Tamsel::Core::UI {

using Platform::Engine::Log;
using Platform::Engine::Ref;
using Platform::Engine::Screen;
using Platform::Tween::Sequence;

namespace {

bool runningInEditor = false;

// How the engine writes a vector and a rectangle in its logs.
std::string Text(glm::vec2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

std::string Text(const Platform::Engine::Rect& r) {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.width), static_cast<double>(r.height));
    return text;
}

// A menu in the stack's logs: its name and its class.
std::string Text(const Menu& menu) {
    const std::string type = Platform::DemangledName(typeid(menu));
    // Keeps what follows the last colon: a menu named Shop of class A::B::ShopMenu is logged as
    // Shop (ShopMenu).
    const auto colon = type.rfind(':');
    return menu.name() + " (" + (colon == std::string::npos ? type : type.substr(colon + 1)) + ")";
}

} // namespace

void UISystem::Inject(Platform::DI::DiContainer& container) {
    // Without a module, LockInput and UnlockInput do nothing and the back key is not filtered.
    InjectDependencies(container.TryResolve<FilteredInputModule>());
}

Sequence UISystem::NewSequence() const {
    Sequence sequence = Sequence::Create(world());
    sequence.SetLink(aliveHandle());
    return sequence;
}

// Gives the caller a real sequence to append or wait for even when nothing is shown or hidden. The
// line is logged when the sequence plays, not when the command is refused.
Sequence UISystem::Refusal(std::string line, bool error) const {
    Sequence sequence = NewSequence();
    sequence.AppendCallback([line = std::move(line), error] { error ? Log::Error(line) : Log::Info(line); });
    return sequence;
}

void UISystem::Initialize() {
    _menusStack.clear();
    // The offsets are in place before InitializeInternal and the main menu's own Initialize run,
    // so both find the adjusted layout.
    AdjustForNotch();
    InitializeInternal();
    if (Menu* main = MainMenu()) {
        main->Initialize();
        main->HideInstantly();
    }
}

void UISystem::Dispose() {
    // DisposeInternal comes first, so it still finds the stack as it was.
    DisposeInternal();
    _menusStack.clear();
}

void UISystem::Prune() {
    std::erase_if(_menusStack, [](const StackEntry& entry) { return !entry.menu; });
}

Menu* UISystem::TopMostMenu() const {
    for (auto entry = _menusStack.rbegin(); entry != _menusStack.rend(); ++entry)
        if (Menu* menu = entry->menu.Get()) return menu;
    return UIConstants::NO_MENU;
}

std::vector<Menu*> UISystem::MenusStack() const {
    std::vector<Menu*> menus;
    for (const StackEntry& entry : _menusStack)
        if (Menu* menu = entry.menu.Get()) menus.push_back(menu);
    return menus;
}

bool UISystem::IsInStack(const Menu& menu) const {
    return std::any_of(_menusStack.begin(), _menusStack.end(),
                       [&menu](const StackEntry& entry) { return entry.menu.Get() == &menu; });
}

void UISystem::LockInput() {
    if (InputModule) InputModule->Lock();
}

void UISystem::UnlockInput() {
    if (InputModule) InputModule->Unlock();
}

void UISystem::ListenToClose(Menu& menu) {
    // Drops an earlier listener of this menu, so one click does not bring two hide requests.
    StopListeningToClose(menu);
    const int id = menu.onCloseButtonClicked.AddListener([this](Menu& closed) { OnMenuCloseButtonClicked(closed); });
    closeListeners.emplace_back(Ref<Menu>(&menu), id);
}

void UISystem::StopListeningToClose(Menu& menu) {
    std::erase_if(closeListeners, [&menu](const std::pair<Ref<Menu>, int>& listener) {
        Menu* listened = listener.first.Get();
        // RemoveListener needs the live menu; a pair whose menu is gone is only dropped from the
        // list.
        if (listened == &menu) menu.onCloseButtonClicked.RemoveListener(listener.second);
        return !listened || listened == &menu;
    });
}

Sequence UISystem::ShowMenu(Menu& menu) {
    Prune();
    // IsVisible also catches a menu shown apart from the stack, as ShowMainMenu does.
    if (IsInStack(menu) || menu.IsVisible())
        return Refusal("#UI# Menu is already somewhere in the menus stack. It can't be shown again.", false);
    if (menu.IsTransitioning())
        return Refusal("#UI# Menu is transitioning. The show commands will be ignored to not break the animations.",
                       false);
    // The order given to the menu on top, not its canvas's: a push still to play has not set that yet.
    const int sortOrder = _menusStack.empty() ? _menusInitialSortOrder : _menusStack.back().sortOrder + 1;
    // Pushed now, not when the sequence plays, so a second call for this menu is refused and the
    // next menu gets its place above. With an initial order of 10 the first menu gets 10 and the
    // second 11; once the second is hidden, the next gets 11 again.
    _menusStack.push_back({Ref<Menu>(&menu), sortOrder});
    Log::Info("#UI# Added menu " + Text(menu) + " into the menus stack.");
    // Locked from the call on, which covers the wait before the sequence plays; the last callback
    // holds the matching unlock.
    LockInput();

    const Ref<Menu> pushed(&menu);
    Sequence sequence = NewSequence();
    sequence
        .AppendCallback([this, pushed, sortOrder] {
            // The top when this plays: the pushed menu itself, so the one below keeps its focus while covered.
            if (Menu* top = TopMostMenu()) top->LoseFocus();
            Menu* shown = pushed.Get();
            if (!shown) return;
            shown->gameObject().SetActive(true);
            shown->ChangeSortOrder(UIConstants::UI_SORT_ORDER_LAYER, sortOrder);
            OnMenuShowStarted(*shown);
        })
        .Append(menu.Show())
        .AppendCallback([this, pushed] {
            Menu* shown = pushed.Get();
            if (shown) {
                ListenToClose(*shown);
                shown->GainFocus();
            }
            // Outside the test for the menu, so the lock is given back even if the menu is gone,
            // and before the finished hook, which thus runs with this lock released.
            UnlockInput();
            if (shown) OnMenuShowFinished(*shown);
        });
    return sequence;
}

Sequence UISystem::HideMenu(Menu& menu) {
    Prune();
    const std::string name = Text(menu);
    // The three tests come first, so a refused hide takes no menu off the stack and no lock.
    if (!IsInStack(menu))
        return Refusal("#UI# Menu " + name + " is not on the menus stack. Ignoring the hide command.", true);
    if (menu.IsTransitioning())
        return Refusal(
            "#UI# Menu " + name + " is transitioning. Ignoring hide command to avoid breaking the animations.", true);
    if (TopMostMenu() != &menu)
        return Refusal("#UI# Menu " + name +
                           " is not the top most menu. Ignoring hide command. You should close menus in order from top "
                           "to bottom.",
                       true);
    LockInput();
    // Prune removed the dead entries and the menu was found on top, so the last entry is this one.
    _menusStack.pop_back();
    Log::Info("#UI# Removed menu " + name + " from the menus stack");
    // Read after the pop, so it is the menu that will be uncovered; empty when the stack is.
    const Ref<Menu> below(TopMostMenu());

    const Ref<Menu> popped(&menu);
    Sequence sequence = NewSequence();
    sequence
        .AppendCallback([this, popped] {
            Menu* hidden = popped.Get();
            if (!hidden) return;
            // Done before the animation, so a second click on the close button while the menu
            // leaves does not ask for another hide.
            StopListeningToClose(*hidden);
            hidden->LoseFocus();
            OnMenuHideStarted(*hidden);
        })
        .Append(menu.Hide())
        .AppendCallback([this, popped] {
            if (Menu* hidden = popped.Get()) {
                OnMenuHideFinished(*hidden);
                hidden->gameObject().SetActive(false);
            }
            UnlockInput();
        });
    if (below)
        sequence.AppendCallback([below] {
            if (Menu* revealed = below.Get()) revealed->GainFocus();
        });
    return sequence;
}

Sequence UISystem::HideTopMostMenu() {
    Prune();
    Menu* top = TopMostMenu();
    return top ? HideMenu(*top) : Sequence();
}

// The stack changes with the call, as HideMenu runs while the routine is being built. The routine
// only polls the sequence every 0.1 seconds, so the task can finish that much later. It also ends
// when the sequence stops being active, and a refused hide completes the task too, after its log
// line.
Platform::Async::Task<> UISystem::HideTopMostMenuAsync() {
    Prune();
    Menu* top = TopMostMenu();
    if (!top) return Platform::Async::Task<>::Completed();
    Platform::Async::TaskCompletionSource<> done;
    Platform::Routines::StartRoutine(
        *this, Platform::Routines::Routine::From([sequence = HideMenu(*top), done]() -> Platform::Routines::Routine {
            Platform::Async::TaskCompletionSource<> finished = done;
            while (sequence.IsActive() && !sequence.IsComplete()) co_await Platform::Routines::WaitForSeconds{0.1};
            finished.SetResult();
        }));
    return done.GetTask();
}

void UISystem::ShowMainMenu(std::function<void()> onFinished) {
    Menu* main = MainMenu();
    if (!main || main->IsVisible()) {
        if (onFinished) onFinished();
        return;
    }
    const Ref<Menu> shown(main);
    // The menu is not pushed, and no input lock or close listener is taken. The sequence starts by
    // itself, so the local can be let go.
    Sequence sequence = NewSequence();
    sequence.Append(main->Show()).AppendCallback([shown, onFinished = std::move(onFinished)] {
        if (Menu* menu = shown.Get()) menu->GainFocus();
        if (onFinished) onFinished();
    });
}

void UISystem::HideMainMenu(std::function<void()> onFinished) {
    Menu* main = MainMenu();
    if (!main) {
        if (onFinished) onFinished();
        return;
    }
    main->LoseFocus();
    Sequence sequence = NewSequence();
    sequence.Append(main->Hide()).AppendCallback([onFinished = std::move(onFinished)] {
        if (onFinished) onFinished();
    });
}

void UISystem::OnMenuCloseButtonClicked(Menu& menu) {
    if (TopMostMenu() != &menu) {
        Log::Error("#UI# Received close button event from a menu that's not at the top. Ignoring it.");
        return;
    }
    Log::Info("#UI# Received close button event from the top most menu. Hiding it.");
    HideMenu(menu);
}

bool UISystem::BackKeyAllowed() const {
    if (!InputModule) return true;
    const std::string& filter = InputModule->clickableObject;
    // With the filter on another object the key is ignored altogether, for the top menu and the
    // close-game popup alike.
    return filter == InputConstants::NO_FILTER || filter == InputConstants::BACK_BUTTON_NAME;
}

void UISystem::Tick(float deltaTime) {
    Prune();
    if (Platform::Engine::Keyboard::Of(world()).GetKeyDown("escape") && BackKeyAllowed()) {
        if (Menu* top = TopMostMenu())
            top->OnAndroidBackButtonClicked();
        else
            ShowCloseGamePopup();
    }
    if (Menu* main = MainMenu(); main && main->IsVisible()) main->Tick(deltaTime);
    // Asked for again, since the back key or the main menu's tick can have changed the stack.
    if (Menu* top = TopMostMenu(); top && top->IsVisible()) top->Tick(deltaTime);
    TickInternal(deltaTime);
}

void UISystem::AdjustForNotch() {
    if (HasNotch()) {
        Log::Info("#UI# Adjusting UI for notch device.");
        ApplyNotchOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    } else {
        Log::Info("#UI# Adjusting ui for non-notch device.");
        ApplyNotchOffsets({0.0f, 80.0f}, {0.0f, 40.0f});
    }
}

void UISystem::ApplyNotchOffsets(glm::vec2 headerOffset, glm::vec2 menusOffset) {
    Log::Info("#UI# Applying header offset " + Text(headerOffset));
    if (Platform::UI::RectTransform* topBar = _topBarRect.Get()) topBar->SetAnchoredPosition(headerOffset);
    Log::Info("#UI# Applying menus offset " + Text(menusOffset));
    Platform::UI::RectTransform* menus = _menusContainer.Get();
    if (!menus) return;
    menus->SetAnchoredPosition(menusOffset);
    // The height grows with the header offset: an offset of 80 and a container size delta of 1000
    // give 1080. Without a container the menus are moved but keep their size.
    if (const Platform::UI::RectTransform* container = _uiContainer.Get())
        menus->SetSizeWithCurrentAnchors(Platform::UI::RectTransform::Axis::Vertical,
                                         headerOffset.y + container->sizeDelta().y);
}

bool UISystem::IsRunningInEditor() { return runningInEditor; }
void UISystem::SetRunningInEditor(bool value) { runningInEditor = value; }

bool UISystem::IsScreenIphoneXResolution() {
    // Width over height, so only tall portrait screens pass: 1125 by 2436 gives about 0.4618 and
    // passes, 1080 by 1920 gives 0.5625 and does not.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) <= 0.4621f;
}

bool UISystem::IsEditorIphoneXResolution() { return IsRunningInEditor() && IsScreenIphoneXResolution(); }

// False outside the editor, where HasNotch then rests on the safe area alone.
bool UISystem::IsIphoneXResolution() { return IsEditorIphoneXResolution(); }

float UISystem::CalculateSafeResolutionVerticalDelta() {
    return static_cast<float>(Screen::height()) - Screen::safeArea().height;
}

float UISystem::CalculateSafeResolutionHorizontalDelta() {
    return static_cast<float>(Screen::width()) - Screen::safeArea().width;
}

bool UISystem::HasLargeSafeAreaAtTop() {
    const Platform::Engine::Rect full{0.0f, 0.0f, static_cast<float>(Screen::width()),
                                      static_cast<float>(Screen::height())};
    Log::Info("#UI# Detected full rect as " + Text(full) + ". Safe area is " + Text(Screen::safeArea()));
    // On a screen 2000 high, more than 100 must lie outside the safe area: 132 counts, 90 does
    // not.
    return CalculateSafeResolutionVerticalDelta() > 0.05f * static_cast<float>(Screen::height());
}

bool UISystem::HasNotch() { return IsIphoneXResolution() || HasLargeSafeAreaAtTop(); }

} // namespace Tamsel::Core::UI
