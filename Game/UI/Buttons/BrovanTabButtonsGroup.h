#pragma once

#include "Core/Game/UI/Buttons/TabButton.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIEvent.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// The tab bar of a menu's pages: its child tabs numbered in child order. A tap on a tab other than the selected
// one raises onTabSelected with its index (the tabs ignore taps while a switch animates); a selection made by
// code raises nothing.
class BrovanTabButtonsGroup : public Platform::Engine::Component, public Platform::IDisposable {
public:
    Platform::UI::UIEvent<int> onTabSelected;

    static void DescribeFields(Platform::Fields::Fields<BrovanTabButtonsGroup>&) {}

    void Initialize();
    // That tab becomes the selected one at once; an index out of range does nothing.
    void SelectInstantly(int index);
    void Dispose() override;

    int SelectedIndex() const { return selectedIndex; }
    int Count() const { return static_cast<int>(buttons.size()); }
    Core::UI::TabButton* Tab(int index) const;

private:
    void OnSelected(Core::UI::TabButton& tab);

    std::vector<Platform::Engine::Ref<Core::UI::TabButton>> buttons;
    std::vector<int> listeners;
    int selectedIndex = -1;
    bool selectingByCode = false;
};

} // namespace Tamsel::Brovan::Game::UI
