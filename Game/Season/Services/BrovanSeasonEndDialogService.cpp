/*
 * Queues the closing dialogs of seasons and launches them one at a time, in the order they were
 * added. Adding a dialog, enabling display and the end of a dialog all lead to the same attempt,
 * which launches at most one script. An attempt that is blocked leaves the queue as it was until
 * the next call.
 */
#include "Game/Season/Services/BrovanSeasonEndDialogService.h"

#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/Dialog/IDialogService.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Modules/Season/Runtime/Primary/SeasonModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Season {

// The shared pointer holds only the address of this service, so a weak pointer to it expires with
// the service.
BrovanSeasonEndDialogService::BrovanSeasonEndDialogService(Collaborators collaborators)
    : c(collaborators), self(std::make_shared<BrovanSeasonEndDialogService*>(this)) {}

BrovanSeasonEndDialogService::BrovanSeasonEndDialogService(Platform::DI::DiContainer& container)
    : BrovanSeasonEndDialogService(Collaborators{
          container.Resolve<Tutorial::IBrovanTutorialsHelper>(), container.Resolve<UI::IBrovanMenuStack>(),
          container.Resolve<BrovanSeasonCaseService>(), container.Resolve<DialogFromFile::DialogFromFileSystem>(),
          container.TryResolve<UI::Dialog::IDialogService>()}) {}

void BrovanSeasonEndDialogService::AddEndDialogToCache(const Brovan::Season::SeasonModel& season) {
    // Without a case in the room this is false, so the lose dialog is chosen.
    const bool won = c.cases.IsActiveCaseCompleted();
    const std::string& name = won ? season.StaticModel().winDialog : season.StaticModel().loseDialog;
    const std::string path = DIALOGS_FOLDER + name;
    // An empty name needs its own test, since the path would then be the bare folder.
    if (name.empty() || !DialogFromFile::DialogFromFileSystem::IsConfinedPath(path)) {
        Platform::Engine::Log::Error("#Season# The end dialog '" + name + "' of season " + season.Id() +
                                     " is no dialog of the dialogs' folder; it is skipped");
    } else {
        _cachedDialogs.push_back(path);
    }
    TryShowEndDialog();
}

void BrovanSeasonEndDialogService::TryShowEndDialog() {
    if (!_canDisplayDialogs || playing || _cachedDialogs.empty()) return;
    if (c.tutorials.IsAnyTutorialRunning() || !c.menus.IsMenuStackEmpty()) return;
    if (c.conversations && c.conversations->IsVisible()) return;
    std::string path = std::move(_cachedDialogs.front());
    _cachedDialogs.pop_front();
    // Set before the launch, so that an attempt made while the script starts cannot launch a
    // second one.
    playing = true;
    std::weak_ptr<BrovanSeasonEndDialogService*> owner = self;
    c.dialogs.Launch(
        std::move(path),
        [owner] {
            // The flag is cleared before the next attempt, which would otherwise return at its
            // first test and leave the rest of the queue waiting.
            if (const auto alive = owner.lock()) {
                (*alive)->playing = false;
                (*alive)->TryShowEndDialog();
            }
        },
        true);
}

void BrovanSeasonEndDialogService::EnableEndDialogDisplay() {
    _canDisplayDialogs = true;
    TryShowEndDialog();
}

} // namespace Tamsel::Brovan::Game::Season
