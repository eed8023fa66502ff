/*
 * Declares the service that speaks a trial's lines, which is also the listener of the dialog it
 * starts. The Say routines clear a flag and wait on it, and the listener callback sets it, so one
 * line must end before the next begins. Initialize has to come before the first line and may
 * follow Dispose again.
 */
#pragma once

#include "Game/Trial/TrialPhrases.h"
#include "Game/UI/Dialog/IDialogListener.h"
#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}
namespace Platform::Fsm {
class Machine;
}
namespace Tamsel::Select {
class ISelectService;
}
namespace Tamsel::Brovan::Game::UI::Dialog {
class IDialogService;
}
namespace Tamsel::Brovan::Game::DialogFromFile {
class DialogFromFileSystem;
}

namespace Tamsel::Brovan::Game::Trial {

class ITrialCamera;

// The lines of the court through the dialog machine "Trial": each line sets the machine's variables, sends its
// talk event and waits (checking every 0.5 s) until the machine reports its step reached. A dialog script
// shown during the trial runs with the machine unloaded; the machine is loaded anew after it.
class TrialDialogService : public Brovan::Trial::ITrialDialogService, public UI::Dialog::IDialogListener {
public:
    static constexpr const char* DIALOG_NAME = "Trial";
    static constexpr const char* DIALOGS_FOLDER = "Brovan/Dialogs/Trial/";
    // As the first start dialog of a case, it means that the case has no intro.
    static constexpr std::string_view NO_DIALOG = "-";
    static constexpr double STEP_POLL_SECONDS = 0.5;

    explicit TrialDialogService(Platform::DI::DiContainer& container);
    TrialDialogService(UI::Dialog::IDialogService& dialogService, DialogFromFile::DialogFromFileSystem& dialogFromFile,
                       Platform::Engine::Random& random, Tamsel::Select::ISelectService* selectService,
                       ITrialCamera* camera);
    ~TrialDialogService() override;

    void Initialize() override;
    void Dispose() override;
    Platform::Routines::Routine SayProsecutor(std::string prosecutor, std::string text) override;
    Platform::Routines::Routine SayLawyer(std::string expression, std::string text, bool sayObjection, bool isValid,
                                          bool isWitness) override;
    Platform::Routines::Routine ShowDialogFromFile(std::string filename) override;
    Platform::Routines::Routine PlayRandomIntroDialog(
        std::shared_ptr<const Brovan::Cases::CaseStaticModel> caseStaticModel) override;

    // Called by the dialog side, possibly while the talk event is still being sent. It does not
    // know which line it ends, since the flag is shared by them.
    void OnDialogStepReached() override { currentActionFinished = true; }
    void OnDialogFinished() override {}

    // Null before Initialize, after Dispose and while a script is running, so callers must check
    // it or know the machine is loaded.
    Platform::Fsm::Machine* DialogFsm() const { return dialogFsm.get(); }

private:
    Platform::Routines::Routine WaitForStep();
    void SetText(std::string_view name, std::string value);
    void SetBool(std::string_view name, bool value);
    void Send(std::string_view event);

    // The services are borrowed, not owned, and must outlive this object, whose destructor may
    // still call dialogService.
    UI::Dialog::IDialogService& dialogService;
    DialogFromFile::DialogFromFileSystem& dialogFromFile;
    Platform::Engine::Random& random;
    // This one and the camera are optional and may be null.
    Tamsel::Select::ISelectService* selectService;
    ITrialCamera* camera;
    // Doubles as the loaded state: Initialize does nothing while it is set, Dispose nothing while
    // it is empty.
    std::shared_ptr<Platform::Fsm::Machine> dialogFsm;
    bool currentActionFinished = false;
    TrialPhrases phrasesSelector;
};

} // namespace Tamsel::Brovan::Game::Trial
