/*
 * Speaks the court's lines by filling the variables of a dialog machine, sending it an event and
 * polling a flag that the machine's step callback sets. SetText, SetBool and Send work on the
 * loaded machine and cope with its absence, so a line still ends without one. Initialize and
 * Dispose load and release the machine, and ShowDialogFromFile calls them around a script so that
 * the two do not run together.
 */
#include "Game/Trial/TrialDialogService.h"

#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Trial/Ports/ITrialCamera.h"
#include "Game/UI/Dialog/IDialogService.h"
#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Fsm/Machine.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitUntil.h"

namespace Tamsel::Brovan::Game::Trial {

using Platform::Routines::Routine;

// The dialog services and Random are required; selection and camera are looked up with TryResolve
// and may be null, so their uses are guarded.
TrialDialogService::TrialDialogService(Platform::DI::DiContainer& container)
    : TrialDialogService(container.Resolve<UI::Dialog::IDialogService>(),
                         container.Resolve<DialogFromFile::DialogFromFileSystem>(),
                         container.Resolve<Platform::Engine::Random>(),
                         container.TryResolve<Tamsel::Select::ISelectService>(), container.TryResolve<ITrialCamera>()) {
}

// The phrase selector shares the caller's Random, so a draw added or removed here also shifts the
// phrases chosen after it for a given seed.
TrialDialogService::TrialDialogService(UI::Dialog::IDialogService& dialogService,
                                       DialogFromFile::DialogFromFileSystem& dialogFromFile,
                                       Platform::Engine::Random& random, Tamsel::Select::ISelectService* selectService,
                                       ITrialCamera* camera)
    : dialogService(dialogService), dialogFromFile(dialogFromFile), random(random), selectService(selectService),
      camera(camera), phrasesSelector(random) {}

// The dialog was started with this object as its listener, so it is finished before the object
// goes. Unlocking selection and camera is left to Dispose.
TrialDialogService::~TrialDialogService() {
    if (dialogFsm) dialogService.FinishCurrentDialog();
}

void TrialDialogService::Initialize() {
    // Keeps a second call from loading another machine. After a failed load dialogFsm is still
    // null, so a later call tries again.
    if (dialogFsm) return;
    dialogFsm = dialogService.LoadDialog(DIALOG_NAME);
    if (dialogFsm) dialogService.StartDialog(dialogFsm, this);
}

void TrialDialogService::Dispose() {
    // The end of a trial and its disposal both come here: the second call finds nothing to let go.
    if (!dialogFsm) return;
    dialogService.FinishCurrentDialog();
    // The empty pointer is what marks the service as disposed, and it lets Initialize load a new
    // machine.
    dialogFsm.reset();
    if (selectService) selectService->Unlock();
    if (camera) camera->Unlock();
}

// The value is dropped without a message when no machine is loaded or it has no text variable of
// that name.
void TrialDialogService::SetText(std::string_view name, std::string value) {
    if (std::string* variable = dialogFsm ? dialogFsm->Find<std::string>(name) : nullptr) *variable = std::move(value);
}

void TrialDialogService::SetBool(std::string_view name, bool value) {
    if (bool* variable = dialogFsm ? dialogFsm->Find<bool>(name) : nullptr) *variable = value;
}

void TrialDialogService::Send(std::string_view event) {
    if (dialogFsm) {
        dialogFsm->SendEvent(event);
    } else {
        // Without its machine the trial would wait for a step that never comes.
        Platform::Engine::Log::Error("#Trial# The dialog machine is not loaded; the line is skipped");
        currentActionFinished = true;
    }
}

// The flag is tested before the first sleep, so a step reached during Send costs no time. A later
// one is noticed at the next poll: reached after 0.7 s, it is seen at about 1.0 s. There is one
// flag, so lines must be played one after another.
Routine TrialDialogService::WaitForStep() {
    while (!currentActionFinished) co_await Platform::Routines::WaitForSeconds(STEP_POLL_SECONDS);
}

Routine TrialDialogService::SayProsecutor(std::string prosecutor, std::string text) {
    // Cleared before Send, because the machine may reach its step inside that call; clearing it
    // afterwards would lose the step and the wait would not end.
    currentActionFinished = false;
    SetText("PHRASE", std::move(text));
    // The draw runs from 0 to 99, so 51 to 99 let the lawyer answer: 49 in 100. His phrase is set
    // either way.
    SetBool("SHOW_LAWYER_AFTER_PROSECUTOR", random.Range(0, 100) > 50);
    SetText("PHRASE_LAWYER", phrasesSelector.GetSelectCluePhrase());
    SetText("PROSECUTOR_NAME", std::move(prosecutor));
    Send("TALK_PROSECUTOR");
    co_await WaitForStep();
}

Routine TrialDialogService::SayLawyer(std::string expression, std::string text, bool sayObjection, bool isValid,
                                      bool isWitness) {
    currentActionFinished = false;
    // Draws 0 to 49 drop the objection, which is half of them. When none was asked for, no number
    // is drawn.
    if (sayObjection && random.Range(0, 100) < 50) sayObjection = false;
    SetBool("RESULT_VALID", isValid);
    SetText("PHRASE_LAWYER", std::move(text));
    SetText("LAWYER_EXPRESSION", std::move(expression));
    SetBool("SAY_OBJECTION", sayObjection);
    // The judge answers an objection only if it was kept and the clue is invalid.
    SetBool("JUDGE_OBJECTION_REPLICA", sayObjection && !isValid);
    SetText("PHRASE_LAWYER_OBJECTION", phrasesSelector.GetObjectionPhrase());
    SetText("PHRASE_JUDGE_OBJECTION", "JUDGE_INVALID_OBJECTION");
    // A witness takes precedence over validity: the phrase is then fixed, even for an invalid
    // clue.
    SetText("PHRASE_JUDGE", isWitness ? std::string("JUDGE_WITNESS_PHRASE")
                            : isValid ? phrasesSelector.GetOkJudgePhrase()
                                      : phrasesSelector.GetFailJudgePhrase());
    Send("TALK_LAWYER");
    co_await WaitForStep();
}

Routine TrialDialogService::ShowDialogFromFile(std::string filename) {
    Dispose();
    // The flag is shared with the callback, which may still be held by the script system after
    // this routine has been stopped and its locals are gone.
    auto finished = std::make_shared<bool>(false);
    dialogFromFile.Launch(
        filename, [finished] { *finished = true; }, true);
    Platform::Routines::WaitUntil done([finished] { return *finished; });
    co_await done;
    Initialize();
}

// "-" counts only as the first entry, and it then rules out the whole list.
Routine TrialDialogService::PlayRandomIntroDialog(
    std::shared_ptr<const Brovan::Cases::CaseStaticModel> caseStaticModel) {
    // A row without start dialogs is taken as one without an intro.
    if (!caseStaticModel || caseStaticModel->StartDialogs.empty() || caseStaticModel->StartDialogs.front() == NO_DIALOG)
        co_return;
    // These references point into the model, which stays alive across the wait because the routine
    // holds its shared_ptr parameter.
    const std::vector<std::string>& dialogs = caseStaticModel->StartDialogs;
    // The upper bound is exclusive, so three dialogs give an index from 0 to 2.
    const std::string& chosen = dialogs[static_cast<std::size_t>(random.Range(0, static_cast<int>(dialogs.size())))];
    co_await ShowDialogFromFile(DIALOGS_FOLDER + chosen);
}

} // namespace Tamsel::Brovan::Game::Trial
