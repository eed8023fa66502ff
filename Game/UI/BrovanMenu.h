#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/Menu.h"
#include "Game/UI/Animations/MenuAnimation.h"
#include "Game/UI/IBrovanMenu.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"

#include <string>

namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Brovan::Game::UI {

class BrovanUISystem;

// Every game menu and popup: which header tabs it shows (the UI system shows the header with them), whether it
// hides the world camera, its show and hide (its menu animation, else a 0.2 s fade) with their sounds, and the
// main menu hidden while it is the only menu open and shown again, focused, when the stack empties.
class BrovanMenu : public Core::UI::Menu, public IBrovanMenu, public Platform::DI::IInjectable {
public:
    static constexpr const char* APPEAR_SOUND = "popup_appear";
    static constexpr const char* DISAPPEAR_SOUND = "popup_disappear";
    static constexpr float FADE_DURATION = 0.2f;

    // A second close button, which acts as the back key.
    Platform::Engine::Ref<Core::UI::ButtonBase> _closeButtonAlt;
    Platform::Engine::Ref<MenuAnimation> _menuAnimation;
    bool _showHeader = false;
    bool _showHeaderMoney = true;
    bool _showHeaderPrestige = true;
    bool _showHeaderBuilders = true;
    bool _showHeaderGems = true;
    bool _showHeaderTokens = false;
    bool _showHeaderSeasonPoints = true;
    bool _hideCamera = false;
    // The tween id of the menu's own running animations, completed when it has hidden.
    std::string _animationsId;

    BrovanUISystem* _uISystem = nullptr;
    Core::Audio::ISoundService* _soundService = nullptr;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        Menu::DescribeFields(f);
        f("_closeButtonAlt", &BrovanMenu::_closeButtonAlt);
        f("_menuAnimation", &BrovanMenu::_menuAnimation);
        f("_showHeader", &BrovanMenu::_showHeader);
        f("_showHeaderMoney", &BrovanMenu::_showHeaderMoney);
        f("_showHeaderPrestige", &BrovanMenu::_showHeaderPrestige);
        f("_showHeaderBuilders", &BrovanMenu::_showHeaderBuilders);
        f("_showHeaderGems", &BrovanMenu::_showHeaderGems);
        f("_showHeaderTokens", &BrovanMenu::_showHeaderTokens);
        f("_showHeaderSeasonPoints", &BrovanMenu::_showHeaderSeasonPoints);
        f("_hideCamera", &BrovanMenu::_hideCamera);
        f("_animationsId", &BrovanMenu::_animationsId);
    }

    // The UI system and the sound service, when bound.
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(BrovanUISystem* uiSystem, Core::Audio::ISoundService* soundService) {
        _uISystem = uiSystem;
        _soundService = soundService;
    }

    bool HideCamera() const { return _hideCamera; }
    bool ShowHeader() const { return _showHeader; }
    bool ShowHeaderMoney() const { return _showHeaderMoney; }
    bool ShowHeaderPrestige() const { return _showHeaderPrestige; }
    bool ShowHeaderBuilders() const { return _showHeaderBuilders; }
    bool ShowHeaderGems() const { return _showHeaderGems; }
    bool ShowHeaderTokens() const { return _showHeaderTokens; }
    bool ShowHeaderSeasonPoints() const { return _showHeaderSeasonPoints; }
    const std::string& AnimationId() const { return _animationsId; }
    // The menu animation's show length (0 without one).
    float ShowAnimationLength() const;

    virtual bool ShouldShowMainMenuOnHide() const { return true; }
    virtual bool ShouldHideMainMenuOnShow() const { return true; }
    virtual bool PlaySound() const { return true; }
    // Called on the top menu after gems were spent, and when the currencies change.
    virtual void OnGemsSpendSuccess() {}
    virtual void OnCurrencyRefresh() {}

protected:
    BrovanMenu() = default;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override;
    void PreHide() override {}
    void PostHide() override;
    void GainFocusInternal() override;

private:
    void PlayMenuSound(const char* sound);
    // The header draws just above this menu when the menu shows it.
    void RaiseHeader();
    void RestartSequence();

    Platform::Tween::Sequence _sequence;
    int closeAltListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
