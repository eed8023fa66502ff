#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Core::UI {

// A tab of a tab bar. Selecting it fades its selected look in over the other and widens it in 0.2 s (the
// mirror when it is deselected). A release selects it unless it is switching, not interactable or selected
// already: a release that a drag or the pointer leaving caused selects it too, without the click.
class TabButton : public Platform::Engine::ClonableComponent<TabButton, ButtonBase> {
public:
    using Event = Platform::UI::UIEvent<TabButton&>;
    static constexpr float SWITCH_SECONDS = 0.2f;

    Event onSelected;
    Event onDeselected;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _nonSelectedArea;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _selectedArea;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _resizableArea;
    float _nonSelectedWidth = 0.0f;
    float _selectedWidth = 0.0f;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        ButtonBase::DescribeFields(f);
        f("_nonSelectedArea", &TabButton::_nonSelectedArea);
        f("_selectedArea", &TabButton::_selectedArea);
        f("_resizableArea", &TabButton::_resizableArea);
        f("_nonSelectedWidth", &TabButton::_nonSelectedWidth);
        f("_selectedWidth", &TabButton::_selectedWidth);
    }

    TabButton() = default;
    // A copy has the settings, not the switch playing.
    TabButton(const TabButton& other)
        : ClonableComponent(other), _nonSelectedArea(other._nonSelectedArea), _selectedArea(other._selectedArea),
          _resizableArea(other._resizableArea), _nonSelectedWidth(other._nonSelectedWidth),
          _selectedWidth(other._selectedWidth) {}

    bool IsSelected() const { return _isSelected; }
    bool IsTransitioning() const { return _isTransitioning; }

    void Select();
    void Deselect();
    // The switch's sequence; a switch still playing is completed first.
    Platform::Tween::Sequence ShowSelected();
    Platform::Tween::Sequence ShowDeselected();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void OnClickDetected() override;

private:
    Platform::Tween::Sequence Switch(const Platform::Engine::Ref<Platform::UI::CanvasGroup>& shown,
                                     const Platform::Engine::Ref<Platform::UI::CanvasGroup>& hidden, float fromWidth,
                                     float toWidth);

    Platform::Tween::Sequence _sequence;
    bool _isSelected = false;
    bool _isTransitioning = false;
};

} // namespace Tamsel::Core::UI
