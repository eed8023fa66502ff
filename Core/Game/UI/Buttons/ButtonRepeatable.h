#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"

namespace Tamsel::Core::UI {

// A button that clicks again and again while it is held: the first click as it goes down (once the start
// delay has passed since the last one), the second after `_secondClickDelay`, then ever faster, down to
// `_finalClicksDelay` from click `_clicksForFinalDelay` on. Releasing does not click. Its click effect and
// sound play at most every `_clickFxMinDelay`. A button that stops being interactable while held lets go.
class ButtonRepeatable : public Platform::Engine::ClonableComponent<ButtonRepeatable, ButtonBase> {
public:
    float _secondClickDelay = 0.5f;
    float _startClicksDelay = 0.2f;
    float _finalClicksDelay = 0.05f;
    int _clicksForFinalDelay = 25;
    float _clickFxMinDelay = 0.07f;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        ButtonBase::DescribeFields(f);
        f("_secondClickDelay", &ButtonRepeatable::_secondClickDelay);
        f("_startClicksDelay", &ButtonRepeatable::_startClicksDelay);
        f("_finalClicksDelay", &ButtonRepeatable::_finalClicksDelay);
        f("_clicksForFinalDelay", &ButtonRepeatable::_clicksForFinalDelay);
        f("_clickFxMinDelay", &ButtonRepeatable::_clickFxMinDelay);
    }

    int ClicksCount = 0;

protected:
    void Update() override;
    void StartClick() override;
    void ReleaseClick() override;
    void ShowClickAnimation() override;

private:
    float _clickDelay = 0.0f;
    double _timeLastClickFx = 0.0;
};

} // namespace Tamsel::Core::UI
