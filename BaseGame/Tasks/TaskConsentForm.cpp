/*
 * Carries a consent request through a chain of callbacks: update the information, show the form if
 * required, complete. Each answer is bound to the current run, so one that arrives after a stop or
 * a restart does nothing. Errors from either stage meet in ShowConsentError, which builds the
 * popup from its template.
 */
#include "BaseGame/Tasks/TaskConsentForm.h"

#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <string>

namespace Tamsel::Game::Tasks {

using Platform::Engine::Log;
using Video::Consent::FormError;

void TaskConsentForm::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _consent = container.TryResolve<Video::Consent::IConsentService>();
}

void TaskConsentForm::DoStart() {
    run.Begin();
    if (!_consent) {
        Log::Error("#Tasks# " + ToString() + " has no consent service: consent is not asked");
        Complete();
        return;
    }
    _consent->SetRaiseAdEventsOnMainThread(true);
    _consent->InitializeMainThreadDispatcher();
    // Bound separately from the dispatched call below, because the step may stop either before the
    // request is sent or while its answer is awaited.
    auto updated = run.Bind<const std::optional<FormError>&>(
        *this, [this](const std::optional<FormError>& error) { OnConsentInfoUpdated(error); });
    _consent->RunOnMainThread(run.Bind<>(*this, [this, updated] {
        Video::Consent::ConsentRequestParameters parameters;
        parameters.tagForUnderAgeOfConsent = false;
        _consent->UpdateConsentInformation(parameters, updated);
    }));
}

void TaskConsentForm::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        // No Complete here: the popup's close button does it, or ShowConsentError itself when no
        // popup can be made.
        ShowConsentError(UpdateErrorPrefix, *error);
        return;
    }
    _consent->LoadAndShowConsentFormIfRequired(run.Bind<const std::optional<FormError>&>(
        *this, [this](const std::optional<FormError>& formError) { OnFormDone(formError); }));
}

void TaskConsentForm::OnFormDone(const std::optional<FormError>& error) {
    if (error) ShowConsentError(FormErrorPrefix, *error);
    Complete();
}

void TaskConsentForm::ShowConsentError(std::string_view prefix, const FormError& error) {
    // With UpdateErrorPrefix, code 3 and message "timeout" this gives "Error on update Consent
    // information: Error code 3 timeout".
    const std::string message = std::string(prefix) + std::to_string(error.errorCode) + " " + error.message;
    auto made = Platform::Assets::BuiltinResources::Load<Platform::Assets::ObjectTemplate>(consentErrorPopupTemplate);
    Platform::Engine::SceneObject* object =
        made ? made->Instantiate(world(), nullptr,
                                 Platform::SceneManagement::SceneManager::Of(world()).componentRegistry())
             : nullptr;
    UI::ConsentErrorPopup* popup = object ? object->GetComponentInChildren<UI::ConsentErrorPopup>(true) : nullptr;
    if (!popup) {
        // Nobody could close a popup that is not there: the boot goes on.
        Log::Error("#Tasks# " + ToString() + " cannot show the consent error popup (" + consentErrorPopupTemplate +
                   "): " + message);
        // The template was instantiated but holds no popup, so the useless copy is removed.
        if (object) world().Destroy(*object);
        Complete();
        return;
    }
    _consentErrorPopup = popup;
    popupObject = object;
    popup->OnCloseButton.AddListener(run.Bind<>(*this, [this] {
        // The popup may be gone by now, so the reference is checked; the step completes either
        // way.
        if (UI::ConsentErrorPopup* shown = _consentErrorPopup.Get()) shown->SetActive(false);
        Complete();
    }));
    popup->SetActive(true);
    popup->ShowWithMessage(message);
}

void TaskConsentForm::DoStop() {
    // Raises the serial, so if the run was number 1, its answers carry 1, no longer match 2 and
    // are dropped.
    run.End();
    if (Platform::Engine::SceneObject* object = popupObject.Get()) world().Destroy(*object);
    popupObject = {};
    _consentErrorPopup = {};
}

} // namespace Tamsel::Game::Tasks
