/*
 * Opens the app's store page when the download button is clicked, and keeps that button's set-up,
 * teardown and listener in step with the popup's own. Inject fetches the settings that hold the
 * address, and subscribing stores a listener id that unsubscribing hands back. Each use of the
 * button, the settings and the canvas group checks for null first, so the popup can still be shown
 * and hidden without them.
 */
#include "Core/Game/UI/NewVersionPopup.h"

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Core::UI {

void NewVersionPopup::Inject(Platform::DI::DiContainer& container) {
    _gameSettings = container.TryResolve<GameSettings>();
}

void NewVersionPopup::InitializeInternal() {
    if (ButtonBase* button = downloadButton.Get()) button->Initialize();
}

void NewVersionPopup::DisposeInternal() {
    if (ButtonBase* button = downloadButton.Get()) button->Dispose();
}

void NewVersionPopup::SubscribeToEventsInternal() {
    if (ButtonBase* button = downloadButton.Get())
        downloadListener = button->onClick.AddListener([this] { OnDownloadClicked(); });
}

void NewVersionPopup::UnSubscribeToEventsInternal() {
    if (ButtonBase* button = downloadButton.Get()) button->onClick.RemoveListener(downloadListener);
    // Cleared even when the button is gone, so that an old id is not kept for a later unsubscribe.
    downloadListener = 0;
}

void NewVersionPopup::OnDownloadClicked() {
    // The null test has to come first, since the address is read through the settings pointer.
    if (!_gameSettings || _gameSettings->URL_ANDROID_STORE.empty()) {
        Platform::Engine::Log::Warning("#UI# The new-version popup has no store address to open");
        return;
    }
    Platform::Engine::Application::OpenURL(_gameSettings->URL_ANDROID_STORE);
}

void NewVersionPopup::ShowInstantlyInternal() {
    gameObject().SetActive(true);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
}

void NewVersionPopup::HideInstantlyInternal() {
    gameObject().SetActive(false);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
}

} // namespace Tamsel::Core::UI
