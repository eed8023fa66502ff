#pragma once

#include "Core/Game/UI/Buttons/TabButton.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/Component.h"
#include "Platform/UI/UIEvent.h"

#include <vector>

namespace Tamsel::Core::UI {

// The tab bar: every tab button below it, one selected at a time. Selecting a tab deselects the one selected
// before and keeps the others from being tapped for the 0.2 s of the switch; onTabSelected carries its index.
class TabButtonsGroup : public Platform::Engine::ClonableComponent<TabButtonsGroup>, public Platform::IDisposable {
public:
    using Event = Platform::UI::UIEvent<int>;
    static constexpr float BLOCK_SECONDS = 0.2f;

    Event onTabSelected;
    int SelectedTabButtonIndex = 0;

    static void DescribeFields(Platform::Fields::Fields<TabButtonsGroup>&) {}

    TabButtonsGroup() = default;
    // A copy collects its own tabs when it is initialised.
    TabButtonsGroup(const TabButtonsGroup& other) : ClonableComponent(other) {}

    // Collects the tabs below (inactive ones too), initialises each and selects the first.
    void Initialize();
    // Only an index of a tab selects it.
    void Select(int index);
    void Dispose() override;
    // The tab's index; -1 when it is not one of the group's.
    int FindIndex(const TabButton& tabButton) const;

    int Count() const { return static_cast<int>(_buttons.size()); }

private:
    void OnTabSelected(TabButton& tab);

    std::vector<Platform::Engine::Ref<TabButton>> _buttons;
};

} // namespace Tamsel::Core::UI
