/*
 * Turns the trial's dialogs into log lines: what either side says is logged, while scripts and the
 * intro leave no trace. Either way the caller gets a routine that ends after one frame.
 */
#include "Modules/Trial/Runtime/Dummies/DummyTrialDialogService.h"

#include "Platform/Engine/Log.h"
#include "Platform/Routines/NextFrame.h"

namespace Tamsel::Brovan::Trial {

using Platform::Engine::Log;
using Platform::Routines::NextFrame;
using Platform::Routines::Routine;

namespace {

Routine OneFrame() { co_await NextFrame{}; }

} // namespace

Routine DummyTrialDialogService::SayProsecutor(std::string, std::string text) {
    // Logged when the call is made, not when the returned routine runs.
    Log::Info("#Trial_UI# PROSECUTOR SAYS -> " + text);
    return OneFrame();
}

Routine DummyTrialDialogService::SayLawyer(std::string, std::string text, bool, bool, bool) {
    Log::Info("#Trial_UI# LAWYER SAYS -> " + text);
    return OneFrame();
}

Routine DummyTrialDialogService::ShowDialogFromFile(std::string) { return OneFrame(); }

Routine DummyTrialDialogService::PlayRandomIntroDialog(std::shared_ptr<const Cases::CaseStaticModel>) {
    return OneFrame();
}

} // namespace Tamsel::Brovan::Trial
