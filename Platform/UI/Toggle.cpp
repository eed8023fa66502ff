/*
 * Sets a toggle's state and notifies listeners of real changes only.
 */
#include "Platform/UI/Toggle.h"

namespace Platform::UI {

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    // Stored before the event, so listeners that call isOn() see the new state.
    _isOn = value;
    onValueChanged.Invoke(value);
}

} // namespace Platform::UI
