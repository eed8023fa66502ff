/*
 * Keeps a row of tabs to one selection. Select only asks a tab to select itself; the tab's
 * onSelected event brings control back to OnTabSelected. There the other tabs are deselected and
 * blocked by a tween sequence, while the new index is stored and announced at once. Initialize has
 * to run first, since it fills the list that the other methods read.
 */
#include "Core/Game/UI/Buttons/TabButtonsGroup.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Core::UI {

void TabButtonsGroup::Initialize() {
    _buttons.clear();
    for (TabButton* button : gameObject().GetComponentsInChildren<TabButton>(true)) _buttons.emplace_back(button);
    // Earlier subscribers are dropped, so listeners have to be added after this call.
    onTabSelected.RemoveAllListeners();
    for (const Platform::Engine::Ref<TabButton>& button : _buttons) {
        button->Initialize();
        button->onSelected.AddListener([this](TabButton& tab) { OnTabSelected(tab); });
    }
    Select(0);
}

void TabButtonsGroup::Select(int index) {
    if (index < 0 || index >= Count()) return;
    if (TabButton* button = _buttons[index].Get()) button->Select();
}

void TabButtonsGroup::Dispose() {
    for (const Platform::Engine::Ref<TabButton>& button : _buttons)
        if (button) button->Dispose();
}

int TabButtonsGroup::FindIndex(const TabButton& tabButton) const {
    for (int i = 0; i < Count(); ++i)
        if (_buttons[i].Get() == &tabButton) return i;
    return -1;
}

void TabButtonsGroup::OnTabSelected(TabButton& tab) {
    const Platform::Engine::Ref<TabButton> selected(&tab);
    const auto others = [this, selected](auto&& act) {
        for (const Platform::Engine::Ref<TabButton>& button : _buttons)
            if (button && !(button == selected)) act(*button);
    };
    Platform::Tween::Sequence block = Platform::Tween::Sequence::Create(world());
    block.SetLink(aliveHandle());
    // Each callback holds its own copy of others, because the sequence plays after this method has
    // returned. The link ties it to the group, whose pointer others carries.
    block.AppendCallback([others] {
        others([](TabButton& other) {
            other.SetInteractable(false);
            if (other.IsSelected()) other.Deselect();
        });
    });
    block.AppendInterval(BLOCK_SECONDS);
    block.AppendCallback([others] { others([](TabButton& other) { other.SetInteractable(true); }); });
    // A tab outside the group stores -1 and raises no event.
    SelectedTabButtonIndex = FindIndex(tab);
    if (SelectedTabButtonIndex >= 0) onTabSelected.Invoke(SelectedTabButtonIndex);
}

} // namespace Tamsel::Core::UI
