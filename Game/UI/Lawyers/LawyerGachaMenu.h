#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Gacha/ILawyerGachaMenuController.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Lawyers/LawyerDraftWidgets.h"
#include "Game/UI/MenuController.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
}

namespace Tamsel::Brovan::Game::UI {

class ILawyerGachaMenuEventsListener {
public:
    virtual ~ILawyerGachaMenuEventsListener() = default;
    virtual void OnHireButtonClicked() = 0;
    virtual void OnDeclineButtonClicked() = 0;
    // The close button and the back key: a way out through the controller.
    virtual void OnCloseButtonClicked() = 0;
};

// The lawyer a spin has won, framed in its rarity's colours and art: kept, or declined for lawyer tokens.
class LawyerGachaMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<Platform::UI::Text> _titleLabel;
    Platform::Engine::Ref<Platform::UI::Image> _titleIcon;
    Platform::Engine::Ref<Platform::UI::Image> _titleLine;
    Platform::Engine::Ref<Platform::UI::Image> _background;
    Platform::Engine::Ref<Platform::UI::Image> _pattern;
    Platform::Engine::Ref<LawyerDetailInfoWidget> _lawyerInfoWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> _hireButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> _declineButton;
    Platform::Engine::Ref<Platform::UI::Text> _tokensAmountLabel;

    static void DescribeFields(Platform::Fields::Fields<LawyerGachaMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("_titleLabel", &LawyerGachaMenu::_titleLabel);
        f("_titleIcon", &LawyerGachaMenu::_titleIcon);
        f("_titleLine", &LawyerGachaMenu::_titleLine);
        f("_background", &LawyerGachaMenu::_background);
        f("_pattern", &LawyerGachaMenu::_pattern);
        f("_lawyerInfoWidget", &LawyerGachaMenu::_lawyerInfoWidget).Required();
        f("_hireButton", &LawyerGachaMenu::_hireButton).Required();
        f("_declineButton", &LawyerGachaMenu::_declineButton).Required();
        f("_tokensAmountLabel", &LawyerGachaMenu::_tokensAmountLabel);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetListener(ILawyerGachaMenuEventsListener* controller) { listener = controller; }
    // Kept by id.
    void SetData(const Lawyers::LawyerController& lawyer);
    // The lawyer shown; null once it has left the firm.
    Lawyers::LawyerController* Lawyer() const;
    std::int32_t LawyerId() const { return lawyerId; }
    void OnCloseButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    ILawyerGachaMenuEventsListener* listener = nullptr;
    std::int32_t lawyerId = -1;
    int hireListener = 0;
    int declineListener = 0;
};

// Shows a spin's lawyer; keeping it hides the menu, declining fires it for tokens through the server, and the
// menu closes once the exchange has succeeded and the popups over it have hidden. Every way out refreshes the
// open shop, where spins are bought.
class LawyerGachaMenuController : public MenuController<LawyerGachaMenu>,
                                  public Gacha::ILawyerGachaMenuController,
                                  public ILawyerGachaMenuEventsListener {
public:
    static constexpr const char* SOUND_FORMAT = "gacha_throw_{0}";

    void Inject(Platform::DI::DiContainer& container) override;

    // A prize whose exchange id names no hired lawyer shows nothing.
    void ShowMenu(const Brovan::LawyerToken::LawyerGachaPrizeModel& prize) override;
    void OnFireLawyerSuccess() override;
    void OnFireLawyerError() override;

    void OnHireButtonClicked() override { HideMenu(); }
    void OnDeclineButtonClicked() override;
    void OnCloseButtonClicked() override { HideMenu(); }

    bool IsVisible() const { return menu && menu->IsVisible(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreHide() override;

private:
    template <class T>
    T* Find() const {
        return container ? container->TryResolve<T>() : nullptr;
    }
    void HideThenRefreshHeader();

    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
