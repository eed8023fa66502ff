#pragma once

#include "Core/Game/UI/LoadingScreen.h"
#include "Platform/UI/Image.h"

namespace Tamsel::Brovan::Game::UI {

// The game's scene-change cover: the logo shows at once and the screen fades in over 0.2 s; at the end the
// logo fades out over 0.2 s, then the screen over 0.3 s.
class BrovanLoadingScreen : public Core::UI::LoadingScreen {
public:
    static constexpr float SHOW_FADE = 0.2f;
    static constexpr float LOGO_FADE = 0.2f;
    static constexpr float HIDE_FADE = 0.3f;

    Platform::Engine::Ref<Platform::UI::Image> logo;

    static void DescribeFields(Platform::Fields::Fields<BrovanLoadingScreen>& f) {
        LoadingScreen::DescribeFields(f);
        f("logo", &BrovanLoadingScreen::logo);
    }

protected:
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
};

} // namespace Tamsel::Brovan::Game::UI
