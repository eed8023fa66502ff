#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/Sequence.h"

#include <memory>

namespace Tamsel::Brovan::Game::UI {

// What the UI system does with every menu controller: set it up and tear it down, in its own order.
class IMenuController {
public:
    virtual ~IMenuController() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

// The one controller of one menu, through which features show and hide it. Its hooks run around the UI
// system's push and pop: PreShow and PreHide at once, PostShow and PostHide once the transition has played,
// also when the stack refuses it. A close by the menu's own close button or the back key bypasses it.
template <class TMenu>
class MenuController : public IMenuController, public Platform::DI::IInjectable {
public:
    TMenu* menu = nullptr;
    BrovanUISystem* _uiSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override {
        InjectDependencies(container.TryResolve<TMenu>(), container.TryResolve<BrovanUISystem>());
    }
    void InjectDependencies(TMenu* shownMenu, BrovanUISystem* uiSystem) {
        menu = shownMenu;
        _uiSystem = uiSystem;
    }

    void Initialize() override {
        if (menu) menu->Initialize();
        InitializeInternal();
    }
    void Dispose() override {
        DisposeInternal();
        if (menu) menu->Dispose();
    }

    void SubscribeToEvents() {
        UnSubscribeToEvents();
        SubscribeToEventsInternal();
        isSubscribedToEvents = true;
    }
    void UnSubscribeToEvents() {
        if (!isSubscribedToEvents) return;
        UnSubscribeToEventsInternal();
        isSubscribedToEvents = false;
    }
    bool IsSubscribedToEvents() const { return isSubscribedToEvents; }

    Platform::Tween::Sequence ShowMenu() {
        PreShow();
        SubscribeToEvents();
        return Transition(true);
    }
    Platform::Tween::Sequence HideMenu() {
        PreHide();
        UnSubscribeToEvents();
        return Transition(false);
    }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}

private:
    Platform::Tween::Sequence Transition(bool show) {
        if (!menu || !_uiSystem) {
            Platform::Engine::Log::Error("#UI# A menu controller has no menu or no UI system; nothing is shown");
            return {};
        }
        Platform::Tween::Sequence sequence = Platform::Tween::Sequence::Create(_uiSystem->world());
        sequence.SetLink(_uiSystem->aliveHandle());
        sequence.Append(show ? _uiSystem->ShowMenu(*menu) : _uiSystem->HideMenu(*menu))
            .AppendCallback([this, show, alive = std::weak_ptr<bool>(alive)] {
                if (alive.expired()) return;
                show ? PostShow() : PostHide();
            });
        return sequence;
    }

    bool isSubscribedToEvents = false;

protected:
    // The transitions' callbacks come after this controller only while it lives.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tamsel::Brovan::Game::UI
