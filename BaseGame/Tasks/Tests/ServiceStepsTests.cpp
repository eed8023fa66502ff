#include "BaseGame/Idfa/CallAdvertisingTrackingRequest.h"
#include "BaseGame/Idfa/IdfaSystem.h"
#include "BaseGame/Tasks/TaskConsentForm.h"
#include "BaseGame/Tasks/TaskIDFATracking.h"
#include "BaseGame/Tasks/Tests/BootStepsFixture.h"
#include "Core/Game/Notifications/PushMessagingController.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <thread>
#include <vector>

namespace {

using namespace Tamsel::Game::Tasks::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Localization::LanguageCode;
using Platform::Localization::Localization;
using Platform::UI::UITree;
using Tamsel::Video::Consent::FormError;
using Strings = std::vector<std::string>;

// Loads before each test, so the test bodies can look up steps and components straight away.
class ServiceStepsTest : public BootStepsTest {
protected:
    void SetUp() override { Load(); }
};

// --- Consent ---

using ConsentStepTest = ServiceStepsTest;

TEST_F(ConsentStepTest, TheUpdateIsAskedOnTheMainThreadForAPlayerOfAgeThenTheFormIfRequired) {
    Tamsel::Core::Task& step = StepAt("Consent");
    step.TryStart();
    // The whole list is compared, so a missing, extra or reordered call fails. The main-thread
    // setup has to come before the update request, whose answer would otherwise have nowhere
    // agreed to arrive.
    EXPECT_EQ(consent.calls, (Strings{"SetRaiseAdEventsOnMainThread true", "InitializeMainThreadDispatcher",
                                      "RunOnMainThread", "UpdateConsentInformation underAge=false"}));
    EXPECT_FALSE(step.IsCompleted());
    ASSERT_TRUE(consent.AnswerUpdate());
    EXPECT_EQ(consent.calls.back(), "LoadAndShowConsentFormIfRequired");
    // Two answers are needed: the update's leads to the form, and the form's ends the step.
    // Neither is enough by itself on this path.
    EXPECT_FALSE(step.IsCompleted());
    ASSERT_TRUE(consent.AnswerForm());
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(UITree::Find(world, "ConsentErrorPopup(Clone)", true), nullptr);
}

TEST_F(ConsentStepTest, AnUpdateErrorHoldsTheBootUntilThePlayerClosesThePopup) {
    Tamsel::Core::Task& step = StepAt("Consent");
    step.TryStart();
    // The code and the text of this error both reappear in the popup's message below: 3 and
    // "Network unreachable".
    ASSERT_TRUE(consent.AnswerUpdate(FormError{3, "Network unreachable"}));
    EXPECT_EQ(consent.calls.back(), "UpdateConsentInformation underAge=false") << "no form after a failed update";
    EXPECT_EQ(UITree::TextOf(world, "ConsentErrorPopup(Clone)/Body/Message"),
              "Error on update Consent information: Error code 3 Network unreachable");
    // Two seconds of frames show that no short timeout ends the step. The tap then completes it at
    // once, with no frame in between.
    RunSeconds(2.0);
    EXPECT_FALSE(step.IsCompleted());
    EXPECT_EQ(UITree::Tap(world, "ConsentErrorPopup(Clone)/Body/Close"), UITree::TapResult::Tapped);
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(UITree::Find(world, "ConsentErrorPopup(Clone)"), nullptr) << "closed";
}

TEST_F(ConsentStepTest, AFormErrorShowsThePopupAndTheBootGoesOn) {
    Tamsel::Core::Task& step = StepAt("Consent");
    step.TryStart();
    consent.AnswerUpdate();
    consent.AnswerForm(FormError{5, "Form unavailable"});
    // Unlike an update error, a form error does not wait for the player. The step is complete
    // while its popup is still up, so the popup has to outlive the step's run and still close on a
    // tap.
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(UITree::TextOf(world, "ConsentErrorPopup(Clone)/Body/Message"),
              "Error on load and show : Error code 5 Form unavailable");
    EXPECT_NE(UITree::Find(world, "ConsentErrorPopup(Clone)"), nullptr) << "still up";
    UITree::Tap(world, "ConsentErrorPopup(Clone)/Body/Close");
    EXPECT_EQ(UITree::Find(world, "ConsentErrorPopup(Clone)"), nullptr);
}

TEST_F(ConsentStepTest, AStoppedStepTakesItsPopupDownAndIgnoresLateAnswers) {
    Tamsel::Core::Task& step = StepAt("Consent");
    step.TryStart();
    consent.AnswerUpdate(FormError{3, "Offline"});
    step.StopTask();
    // One frame runs before the search, which leaves room for a removal that takes effect at the
    // end of a frame.
    world.Step();
    EXPECT_EQ(UITree::Find(world, "ConsentErrorPopup(Clone)", true), nullptr);
    // A second run is stopped before its update is answered. If the late success were taken up,
    // the form would be asked for and become the last call, so the last call staying the update
    // request proves it was ignored.
    step.TryStart();
    step.StopTask();
    consent.AnswerUpdate(); // the stopped run's
    EXPECT_EQ(consent.calls.back(), "UpdateConsentInformation underAge=false");
    EXPECT_FALSE(step.IsCompleted());
}

TEST_F(ConsentStepTest, APopupThatCannotBeMadeDoesNotHoldTheBoot) {
    auto* step = Find<Tamsel::Game::Tasks::TaskConsentForm>("Steps/Consent");
    // With this template the popup cannot be made, so there would be no close button to release
    // the step. It has to log the failure and complete by itself.
    step->consentErrorPopupTemplate = "Brovan/UI/Popups/Missing";
    LogCapture log;
    step->TryStart();
    consent.AnswerUpdate(FormError{3, "Offline"});
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_TRUE(log.Contains("cannot show the consent error popup", LogType::Error));
}

// --- Push messaging ---

using PushStepTest = ServiceStepsTest;

TEST_F(PushStepTest, ACheckThatAnswersOnAnotherThreadCompletesTheStepOnTheMainThread) {
    Tamsel::Core::Task& step = StepAt("Push");
    step.TryStart();
    EXPECT_EQ(push.CheckCount(), 1);
    EXPECT_EQ(&Find<Tamsel::Notifications::PushMessagingController>("Push")->gameObject().scene()->world(), &world);
    // The controller must sit in the scene that survives scene loads, not in the one the boot
    // leaves behind.
    EXPECT_EQ(Find<Tamsel::Notifications::PushMessagingController>("Push")->gameObject().scene(),
              &world.dontDestroyOnLoadScene())
        << "kept across scene changes";
    std::thread service([this] { push.Answer(Platform::Notifications::PushDependencyStatus::Available); });
    // Joining first means the answer has been delivered, so the step being incomplete below is due
    // to the queue and not to timing. The next world step runs the queued work and completes it.
    service.join();
    EXPECT_FALSE(step.IsCompleted()) << "nothing written from the service's thread";
    // A lower bound, since other code may have queued work too.
    EXPECT_GE(Platform::Async::MainThreadDispatcher::PendingCount(), 1u);
    world.Step();
    EXPECT_TRUE(step.IsCompleted());
}

TEST_F(PushStepTest, AnAnswerOnTheMainThreadCompletesAtOnceAndAStoppedStepIgnoresItsAnswer) {
    Tamsel::Core::Task& step = StepAt("Push");
    step.TryStart();
    // The step waits for an answer, not for success: an unavailable service completes it as well.
    // On the main thread no frame is needed.
    push.Answer(Platform::Notifications::PushDependencyStatus::UnavailableOther);
    EXPECT_TRUE(step.IsCompleted()) << "whatever the answer";

    // The first stop clears the completed run; the second ends a new run before its answer. The
    // world step below then gives the queued late answer its chance to complete the step wrongly.
    step.StopTask();
    step.TryStart();
    step.StopTask();
    std::thread late([this] { push.Answer(Platform::Notifications::PushDependencyStatus::Available); });
    late.join();
    world.Step();
    EXPECT_FALSE(step.IsCompleted());
}

// --- Language ---

class LocaleStepTest : public ServiceStepsTest {
protected:
    // The build flag is process-wide, so its value is kept for TearDown. Localization is reset so
    // that a language left by an earlier test cannot decide the result, and then pointed at the
    // fixture's own preferences.
    void SetUp() override {
        ServiceStepsTest::SetUp();
        development = Platform::Engine::Application::isDevelopmentBuild();
        Localization::Reset();
        Localization::SetPreferences(&preferences);
    }
    // Localization holds the address of a fixture member, so it is detached before the fixture is
    // destroyed.
    void TearDown() override {
        Localization::SetPreferences(nullptr);
        Localization::Reset();
        Platform::Engine::Device::ResetLocale();
        Platform::Engine::Application::SetDevelopmentBuild(development);
    }
    // Runs the same step again for each case. A finished run sets dontRunAgain, which would keep
    // later cases from switching the language, so the flag is cleared and the step stopped first.
    LanguageCode RunStep() {
        Tamsel::Core::Task& step = StepAt("Locale");
        step.dontRunAgain = false;
        step.StopTask();
        step.TryStart();
        EXPECT_TRUE(step.IsCompleted());
        return Localization::CurrentLanguage();
    }
    bool development = false;
};

TEST_F(LocaleStepTest, TheForcedLanguageInADevelopmentBuildThenTheStoredOneThenTheDevices) {
    using Forced = Tamsel::Core::KernelSettings::LANGUAGE_CODE;
    struct Case {
        const char* name;
        bool developmentBuild;
        Forced forced;
        const char* stored;
        const char* locale;
        LanguageCode expected;
    };
    // Each row lets one source fail and the next decide. In the second, Japanese is forced but has
    // no table, so the stored "ES" wins over the device's German. In the fifth, "Klingon" is no
    // language, so the device's "ca_ES" decides and gives Spanish. In the last, nothing is stored
    // and "ja_JP" is not mapped, which leaves English.
    const Case cases[] = {
        {"forced in development", true, Forced::FR, "ES", "de_DE", LanguageCode::FR},
        {"forced, no table for it", true, Forced::JA, "ES", "de_DE", LanguageCode::ES},
        {"forced outside development", false, Forced::FR, "ES", "de_DE", LanguageCode::ES},
        {"nothing stored", false, Forced::DISABLED, "", "de_DE", LanguageCode::DE},
        {"stored text names no language", false, Forced::DISABLED, "Klingon", "ca_ES", LanguageCode::ES},
        {"the device's, not mapped", false, Forced::DISABLED, "", "ja_JP", LanguageCode::EN},
    };
    for (const Case& c : cases) {
        Platform::Engine::Application::SetDevelopmentBuild(c.developmentBuild);
        kernelSettings.forcedLanguage = c.forced;
        preferences.SetString(Localization::LanguagePreferenceKey, c.stored);
        Platform::Engine::Device::SetLocale(c.locale);
        EXPECT_EQ(RunStep(), c.expected) << c.name;
    }
    // The last case began with an empty stored text, so "EN" can only have been written by the
    // switch itself.
    EXPECT_EQ(Localization::StoredLanguage(), "EN") << "the package keeps what it switched to";
}

TEST_F(LocaleStepTest, TheLanguageIsSwitchedOncePerProcess) {
    Platform::Engine::Device::SetLocale("fr_FR");
    Tamsel::Core::Task& step = StepAt("Locale");
    step.TryStart();
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageCode::FR);
    EXPECT_TRUE(step.dontRunAgain);
    Platform::Engine::Device::SetLocale("es_ES");
    // The device now says Spanish, but dontRunAgain is set, so the step completes without
    // switching and French stays.
    step.WaitDependencies(); // the boot runs again after a restart
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageCode::FR);
}

TEST_F(LocaleStepTest, ARefusedSwitchIsLoggedAndTheStepStillCompletes) {
    // A data folder whose only table is English: the device's German has none.
    const std::filesystem::path data = Platform::Engine::Application::dataPath();
    // Written before the data path is changed, so a failed write ends the test with the path
    // untouched.
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "data" / "Localization" / "EN.json", R"({"UI": {}})"));
    Platform::Engine::Application::SetDataPath(folder / "data");
    Platform::Engine::Device::SetLocale("de_DE");
    LogCapture log;
    EXPECT_EQ(RunStep(), LanguageCode::EN);
    // The data path is process-wide and is put back here, since TearDown does not restore it.
    Platform::Engine::Application::SetDataPath(data);
    EXPECT_TRUE(log.Contains("Local localization loading failed", LogType::Error));
}

// --- The small steps ---

TEST_F(ServiceStepsTest, TheControllersAreInitialisedOncePerProcess) {
    Tamsel::Core::Task& step = StepAt("Controllers");
    step.TryStart();
    EXPECT_TRUE(step.IsCompleted() && step.dontRunAgain);
    EXPECT_TRUE(views->isInitialized());
}

TEST_F(ServiceStepsTest, TheTrackingReplyCompletesTheTrackingStepEitherWay) {
    Tamsel::Game::Idfa::IdfaSystem idfa;
    EXPECT_FALSE(idfa.ShouldShowMenu());
    auto* step = Find<Tamsel::Game::Tasks::TaskIDFATracking>("Steps/Idfa");
    step->_idfaSystem = &idfa;
    for (bool enabled : {false, true}) {
        Tamsel::Game::Idfa::CallAdvertisingTrackingRequest reply;
        EXPECT_EQ(reply.command(), "Config/AdvertisingTrackingRequest");
        reply.isEnabled = enabled;
        // Stopping before each reply clears the previous completion, so each pass proves its own
        // reply. The handler is called directly, without starting the step.
        step->StopTask();
        step->OnAdvertisingTrackingReply(reply);
        EXPECT_TRUE(step->IsCompleted()) << enabled;
    }
    step->StopTask();
    // ShouldShowMenu is false for this system, and starting the step completes it with no reply at
    // all.
    step->TryStart();
    EXPECT_TRUE(step->IsCompleted());
}

} // namespace
