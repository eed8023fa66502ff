#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Lawyers/LawyerDraftWidgets.h"
#include "Game/UI/MenuController.h"
#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
class UILawyerAdapter;
} // namespace Tamsel::Brovan::Game::Lawyers

namespace Tamsel::Brovan::Game::UI {

class ILawyerInfoPopupListener {
public:
    virtual ~ILawyerInfoPopupListener() = default;
    virtual void OnOptionClicked(Lawyers::LawyerController& lawyer) = 0;
};

// One lawyer's whole card, optionally compared with another, with one action button whose text and handler the
// caller gives (none: the action area hides).
class LawyerInfoPopup : public BrovanMenu {
public:
    Platform::Engine::Ref<LawyerDetailInfoWidget> _lawyerDetailInfoWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _optionZone;
    Platform::Engine::Ref<Core::UI::ButtonBase> _buttonOption;
    Platform::Engine::Ref<Platform::UI::Text> _buttonText;

    static void DescribeFields(Platform::Fields::Fields<LawyerInfoPopup>& f) {
        BrovanMenu::DescribeFields(f);
        f("_lawyerDetailInfoWidget", &LawyerInfoPopup::_lawyerDetailInfoWidget).Required();
        f("_optionZone", &LawyerInfoPopup::_optionZone);
        f("_buttonOption", &LawyerInfoPopup::_buttonOption);
        f("_buttonText", &LawyerInfoPopup::_buttonText);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    // The listener may be null (the option does nothing); the lawyers are kept by id.
    void SetData(const Lawyers::LawyerController& lawyer, const std::string& optionText,
                 ILawyerInfoPopupListener* listener, bool compare, const Lawyers::LawyerController* lawyerToCompare);
    std::int32_t LawyerId() const { return lawyerId; }
    void OnOptionClicked();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    Lawyers::UILawyerAdapter* Adapter() const;

    Platform::DI::DiContainer* container = nullptr;
    ILawyerInfoPopupListener* listener = nullptr;
    std::int32_t lawyerId = -1;
    int optionListener = 0;
};

class LawyerInfoPopupController : public MenuController<LawyerInfoPopup> {
public:
    void ShowMenu(const Lawyers::LawyerController& lawyer, const std::string& optionText,
                  ILawyerInfoPopupListener* listener, bool compare, const Lawyers::LawyerController* lawyerToCompare);
    // Hides the popup when it is visible.
    void TryHide();
    bool IsVisible() const { return menu && menu->IsVisible(); }
};

// One lawyer attribute: its icon, title and description.
class AttributeDetailPopup : public BrovanMenu {
public:
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Text> _title;
    Platform::Engine::Ref<Platform::UI::Text> _description;

    static void DescribeFields(Platform::Fields::Fields<AttributeDetailPopup>& f) {
        BrovanMenu::DescribeFields(f);
        f("_icon", &AttributeDetailPopup::_icon);
        f("_title", &AttributeDetailPopup::_title);
        f("_description", &AttributeDetailPopup::_description);
    }

    void SetData(const std::string& icon, const std::string& title, const std::string& description);
};

class AttributeDetailPopupController : public MenuController<AttributeDetailPopup> {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    // The sprite named by the row's icon, its localised title and the title's "_DESC" text.
    void ShowMenu(const Brovan::LawyerAttributes::UIAttributeModel& model);

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
