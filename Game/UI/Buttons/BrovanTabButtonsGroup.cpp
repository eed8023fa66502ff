/*
 * Keeps one tab selected among the child tab buttons. Initialize collects them and listens to each
 * one's onSelected; a tap then runs through OnSelected, which deselects the others and passes the
 * index on. SelectInstantly changes the same selectedIndex without raising onTabSelected.
 */
#include "Game/UI/Buttons/BrovanTabButtonsGroup.h"

namespace Tamsel::Brovan::Game::UI {

using Core::UI::TabButton;

void BrovanTabButtonsGroup::Initialize() {
    // Must come before the list is cleared: Dispose pairs listeners[i] with buttons[i] to
    // unsubscribe.
    Dispose();
    buttons.clear();
    for (TabButton* button : gameObject().GetComponentsInChildren<TabButton>(true)) buttons.emplace_back(button);
    for (const Platform::Engine::Ref<TabButton>& button : buttons) {
        button->Initialize();
        listeners.push_back(button->onSelected.AddListener([this](TabButton& tab) { OnSelected(tab); }));
    }
}

TabButton* BrovanTabButtonsGroup::Tab(int index) const {
    return index >= 0 && index < Count() ? buttons[index].Get() : nullptr;
}

void BrovanTabButtonsGroup::SelectInstantly(int index) {
    if (!Tab(index)) return;
    // Makes OnSelected return early if Select raises onSelected, so a selection by code is not
    // announced as a tap.
    selectingByCode = true;
    for (int i = 0; i < Count(); ++i) {
        TabButton* button = buttons[i].Get();
        if (!button) continue;
        if (i == index && !button->IsSelected()) button->Select();
        if (i != index && button->IsSelected()) button->Deselect();
        // A switch started again completes the one playing: its look is final at once.
        (button->IsSelected() ? button->ShowSelected() : button->ShowDeselected()).Complete();
    }
    selectingByCode = false;
    selectedIndex = index;
}

void BrovanTabButtonsGroup::OnSelected(TabButton& tab) {
    if (selectingByCode) return;
    int index = -1;
    for (int i = 0; i < Count(); ++i)
        if (buttons[i].Get() == &tab) index = i;
    if (index < 0 || index == selectedIndex) return;
    // Stored before the event, so a listener that reads SelectedIndex gets the new tab.
    selectedIndex = index;
    for (int i = 0; i < Count(); ++i)
        if (TabButton* other = buttons[i].Get(); other && i != index && other->IsSelected()) other->Deselect();
    onTabSelected.Invoke(index);
}

void BrovanTabButtonsGroup::Dispose() {
    for (std::size_t i = 0; i < buttons.size() && i < listeners.size(); ++i)
        if (TabButton* button = buttons[i].Get()) {
            button->onSelected.RemoveListener(listeners[i]);
            button->Dispose();
        }
    // With no listeners left, a second Dispose does nothing.
    listeners.clear();
}

} // namespace Tamsel::Brovan::Game::UI
