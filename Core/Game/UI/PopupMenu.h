#pragma once

#include "Core/Game/UI/Menu.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Core::UI {

// A popup outside the menu stack: shown with a fade of its own group joined by a bouncy scale of its body
// (0.2 s, bounciness 1.7), hidden the same way backwards.
class PopupMenu : public Menu {
public:
    static constexpr float AnimationSeconds = 0.2f;
    static constexpr float Bounciness = 1.7f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> contentArea;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        Menu::DescribeFields(f);
        f("contentArea", &PopupMenu::contentArea);
    }

protected:
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
};

} // namespace Tamsel::Core::UI
