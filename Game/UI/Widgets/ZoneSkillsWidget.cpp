/*
 * Passes a tap on the skills button to the listening menu. The click handler reads the listener
 * when the tap comes, so SetListener may be called before or after the events are subscribed, and
 * without a listener the tap is ignored.
 */
#include "Game/UI/Widgets/ZoneSkillsWidget.h"

namespace Tamsel::Brovan::Game::UI {

void ZoneSkillsWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* own = button.Get()) own->Initialize();
}

void ZoneSkillsWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* own = button.Get()) own->Dispose();
    listener = nullptr;
}

void ZoneSkillsWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* own = button.Get())
        clickListener = own->onClick.AddListener([this] {
            if (listener) listener->OnZoneSkillWidgetClicked();
        });
}

void ZoneSkillsWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* own = button.Get()) own->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

} // namespace Tamsel::Brovan::Game::UI
