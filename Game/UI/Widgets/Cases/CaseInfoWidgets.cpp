/*
 * Puts case data on screen: sprites and texts for a client and a trial bubble, and a square sized
 * from a camera. Both widgets that show a sprite take the asset provider in Inject and pass it to
 * ShowSprite, so Inject has to come first for names to be checked. Unset references are skipped.
 */
#include "Game/UI/Widgets/Cases/CaseInfoWidgets.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::AssetsProviders::IAssetProvider;

void ShowSprite(Platform::UI::Image* image, const std::string& spriteName, IAssetProvider* assets) {
    if (!image) return;
    // The provider is asked only when there is one and the name isn't empty, so clearing an image
    // with an empty name logs no warning.
    const bool known =
        !assets || spriteName.empty() || assets->ProvideResourceByName<Platform::Engine::Sprite>(spriteName);
    if (!known) Platform::Engine::Log::Warning("#UI# No sprite named " + spriteName + "; the image shows none");
    image->sprite = known ? spriteName : std::string();
}

void SpecialClientInfoWidget::Inject(Platform::DI::DiContainer& container) {
    assets = container.TryResolve<IAssetProvider>();
}

void SpecialClientInfoWidget::SetData(const Brovan::Cases::CaseModel& caseModel, const std::string& clientIconName) {
    ShowSprite(clientIcon.Get(), clientIconName, assets);
    if (Platform::UI::Text* description = clientDescription.Get()) description->text = caseModel.Description();
}

void TrialDialogueWidget::Inject(Platform::DI::DiContainer& container) {
    assets = container.TryResolve<IAssetProvider>();
}

void TrialDialogueWidget::SetText(const std::string& text) {
    if (Platform::UI::Text* shown = label.Get()) shown->text = text;
}

void TrialDialogueWidget::SetPortrait(const std::string& spriteName) { ShowSprite(portrait.Get(), spriteName, assets); }

void BrovanUIBackgroundCameraAdapter::AdjustBackgroundToCamera() {
    const Platform::Engine::Camera* shown = camera.Get();
    Platform::UI::RectTransform* box = rect.Get();
    if (!shown || !box) return;
    // A 1080 by 1920 camera gives a 1920 by 1920 box. The size is read once per call, so a later
    // camera change needs another call.
    const float side = static_cast<float>(std::max(shown->pixelWidth, shown->pixelHeight));
    box->SetSizeDelta({side, side});
}

} // namespace Tamsel::Brovan::Game::UI
