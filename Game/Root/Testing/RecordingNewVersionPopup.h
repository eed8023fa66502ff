#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Save/Ports/INewVersionPopupService.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Tamsel::Brovan::Game::Testing {

// The popup is a menu of the trace's: it closes at once or when the trace's menus are closed.
struct RecordingNewVersionPopup : TracePart, INewVersionPopupService {
    using TracePart::TracePart;
    Platform::Async::Task<> ShowNewVersionPopup() override {
        Record("ShowNewVersionPopup");
        if (calls.closeMenusAtOnce) return Platform::Async::Task<>::Completed();
        Platform::Async::TaskCompletionSource<> closed;
        calls.OpenMenu([closed]() mutable { closed.SetResult(); });
        return closed.GetTask();
    }
};

} // namespace Tamsel::Brovan::Game::Testing
