#pragma once

#include "BaseGame/Tasks/StepRun.h"
#include "BaseGame/UI/ConsentErrorPopup.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Video/Consent/IConsentService.h"

#include <string>
#include <string_view>

namespace Tamsel::Game::Tasks {

// Asks the ad platform's consent service for up-to-date consent information (the player is not marked under
// the age of consent) and has it show its consent form when one is required. A failed update shows the
// consent error popup, and the step completes only once the player closes it; a failed form shows the popup
// too, and the step completes at once. Without a consent service, the step completes with an error logged.
class TaskConsentForm : public Core::Task {
public:
    // The popup's template: a resource path ("Brovan/UI/Popups/ConsentErrorPopup", a SceneObject asset).
    std::string consentErrorPopupTemplate;
    Platform::Engine::Ref<UI::ConsentErrorPopup> _consentErrorPopup;

    static constexpr std::string_view UpdateErrorPrefix = "Error on update Consent information: Error code ";
    static constexpr std::string_view FormErrorPrefix = "Error on load and show : Error code ";

    static void DescribeFields(Platform::Fields::Fields<TaskConsentForm>& f) {
        Core::Task::DescribeFields(f);
        f("consentErrorPopupTemplate", &TaskConsentForm::consentErrorPopupTemplate);
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    // Drops the answers still awaited and takes down the popup of this run.
    void DoStop() override;

private:
    void OnConsentInfoUpdated(const std::optional<Video::Consent::FormError>& error);
    void OnFormDone(const std::optional<Video::Consent::FormError>& error);
    void ShowConsentError(std::string_view prefix, const Video::Consent::FormError& error);

    Video::Consent::IConsentService* _consent = nullptr;
    // The copy of the template that holds the popup.
    Platform::Engine::Ref<Platform::Engine::SceneObject> popupObject;
    StepRun run;
};

} // namespace Tamsel::Game::Tasks
