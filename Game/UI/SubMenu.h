#pragma once

#include "Game/UI/Animations/MenuAnimation.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// A tab page inside a menu (not a menu of the stack). Its show and hide are sequences that the caller appends
// to its own or lets play; the page takes no taps during either, and tweens tagged with its animations id are
// completed once it has hidden.
class SubMenu : public Platform::Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.2f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> canvasGroup;
    std::string animationsId;
    Platform::Engine::Ref<MenuAnimation> menuAnimation;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("canvasGroup", &SubMenu::canvasGroup).Required();
        f("animationsId", &SubMenu::animationsId);
        f("menuAnimation", &SubMenu::menuAnimation);
    }

    virtual void Initialize();
    virtual void Dispose();
    virtual void Refresh() {}
    virtual void PreShow() {}
    virtual void PostHide() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void OnGemsSpendSuccess() {}
    virtual void SubscribeToEvents() = 0;
    virtual void UnSubscribeToEvents() = 0;
    virtual void Tick(float) {}

    Platform::Tween::Sequence Show();
    Platform::Tween::Sequence Hide();
    bool IsVisible() const { return gameObject().activeSelf(); }

protected:
    SubMenu() = default;
    virtual Platform::Tween::Sequence ShowInternal();
    virtual Platform::Tween::Sequence HideInternal();

private:
    Platform::Tween::Sequence NewSequence() const;
    // Completes the running one (with its callbacks) and makes that the running one.
    Platform::Tween::Sequence Restart(Platform::Tween::Sequence next);

    Platform::Tween::Sequence sequence;
};

} // namespace Tamsel::Brovan::Game::UI
