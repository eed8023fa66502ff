#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

namespace Platform::UI {

// Sizes its own element to what the element asks for (its layout group's or its layout element's sizes),
// per axis: the least size, the preferred size, or not at all. A scroll view's content follows its rows so.
// Changes to the switches take effect once SetDirty is called (or something else of the canvas changes).
class ContentSizeFitter final : public Engine::ClonableComponent<ContentSizeFitter, UIBehaviour> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void DescribeFields(Fields::Fields<ContentSizeFitter>& f) {
        f("horizontalFit", &ContentSizeFitter::horizontalFit);
        f("verticalFit", &ContentSizeFitter::verticalFit);
    }

    void SetDirty() { SetLayoutDirty(); }

    friend const Fields::EnumNames<FitMode>& EnumFieldNames(FitMode) {
        static const Fields::EnumNames<FitMode> names{{FitMode::Unconstrained, "Unconstrained"},
                                                      {FitMode::MinSize, "MinSize"},
                                                      {FitMode::PreferredSize, "PreferredSize"}};
        return names;
    }

private:
    void AttachTo(CanvasNode& node) override;
};

} // namespace Platform::UI
