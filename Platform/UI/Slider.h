#pragma once

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform::UI {

// A value between a minimum and a maximum (a progress bar, a volume control). Values are kept within the
// range and rounded when the slider holds whole numbers; each change raises onValueChanged. A tap does
// nothing: a player drags a slider (SetValue), code sets it.
class Slider final : public Engine::ClonableComponent<Slider, Selectable> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    static void DescribeFields(Fields::Fields<Slider>& f) {
        Selectable::DescribeFields(f);
        f("minValue", &Slider::minValue);
        f("maxValue", &Slider::maxValue);
        f("wholeNumbers", &Slider::wholeNumbers);
        f("value", &Slider::_value);
        f.Check([](const Slider& s) -> std::optional<std::string> {
            if (s.maxValue < s.minValue) return "maxValue is below minValue";
            return std::nullopt;
        });
    }

    float value() const { return Clamped(_value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = Clamped(value); }
    // The value as a fraction of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

private:
    float Clamped(float value) const;
    float _value = 0.0f;
};

} // namespace Platform::UI
