#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::UI {

// Hears the skills button of its menu.
class IZoneSkillsWidgetListener {
public:
    virtual ~IZoneSkillsWidgetListener() = default;
    virtual void OnZoneSkillWidgetClicked() = 0;
};

// The skills button of a menu: shown or hidden by the menu, a tap tells the menu.
class ZoneSkillsWidget : public Core::UI::BaseWidget {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> button;

    static void DescribeFields(Platform::Fields::Fields<ZoneSkillsWidget>& f) {
        f("button", &ZoneSkillsWidget::button).Required();
    }

    // The menu that owns the widget, which outlives it.
    void SetListener(IZoneSkillsWidgetListener* menu) { listener = menu; }
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IZoneSkillsWidgetListener* listener = nullptr;
    int clickListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
