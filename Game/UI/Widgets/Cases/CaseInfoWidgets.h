#pragma once

#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Brovan::Cases {
class CaseModel;
}

namespace Tamsel::Brovan::Game::UI {

// The image shows the sprite of that name, none when the asset provider has no such sprite (without a
// provider, the name as it is).
void ShowSprite(Platform::UI::Image* image, const std::string& spriteName,
                Core::Game::AssetsProviders::IAssetProvider* assets);

// The special client's portrait and the case's description.
class SpecialClientInfoWidget : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Image> clientIcon;
    Platform::Engine::Ref<Platform::UI::Text> clientDescription;

    static void DescribeFields(Platform::Fields::Fields<SpecialClientInfoWidget>& f) {
        f("clientIcon", &SpecialClientInfoWidget::clientIcon);
        f("clientDescription", &SpecialClientInfoWidget::clientDescription);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetData(const Brovan::Cases::CaseModel& caseModel, const std::string& clientIconName);

private:
    Core::Game::AssetsProviders::IAssetProvider* assets = nullptr;
};

// A speech bubble of the trial: who speaks (a portrait) and what they say.
class TrialDialogueWidget : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Image> portrait;
    Platform::Engine::Ref<Platform::UI::Text> label;

    static void DescribeFields(Platform::Fields::Fields<TrialDialogueWidget>& f) {
        f("portrait", &TrialDialogueWidget::portrait);
        f("label", &TrialDialogueWidget::label);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetText(const std::string& text);
    void SetPortrait(const std::string& spriteName);

private:
    Core::Game::AssetsProviders::IAssetProvider* assets = nullptr;
};

// A background square over the whole screen, whatever its orientation: its side is the camera's longer one.
class BrovanUIBackgroundCameraAdapter : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Engine::Camera> camera;
    Platform::Engine::Ref<Platform::UI::RectTransform> rect;

    static void DescribeFields(Platform::Fields::Fields<BrovanUIBackgroundCameraAdapter>& f) {
        f("camera", &BrovanUIBackgroundCameraAdapter::camera);
        f("rect", &BrovanUIBackgroundCameraAdapter::rect);
    }

    // For the scene to call; the game itself never does.
    void AdjustBackgroundToCamera();
};

// Where an offer button goes in a layout; it does nothing of its own.
class OfferButtonWidget : public Platform::Engine::Component {
public:
    static void DescribeFields(Platform::Fields::Fields<OfferButtonWidget>&) {}
};

} // namespace Tamsel::Brovan::Game::UI
