#pragma once

#include "Game/Season/ISeasonEndDialogService.h"

#include <deque>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::DialogFromFile {
class DialogFromFileSystem;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanMenuStack;
}
namespace Tamsel::Brovan::Game::UI::Dialog {
class IDialogService;
}

namespace Tamsel::Brovan::Game::Season {

class BrovanSeasonCaseService;

// Queues the dialog scripts that close the seasons ("Brovan/Dialogs/" and the row's win or lose dialog) and plays
// them one after another once the game scene allows it and nothing else is on screen: no tutorial, no menu, no
// other dialog. Nothing of it is saved.
class BrovanSeasonEndDialogService : public ISeasonEndDialogService {
public:
    static constexpr const char* DIALOGS_FOLDER = "Brovan/Dialogs/";

    struct Collaborators {
        const Tutorial::IBrovanTutorialsHelper& tutorials;
        const UI::IBrovanMenuStack& menus;
        const BrovanSeasonCaseService& cases;
        DialogFromFile::DialogFromFileSystem& dialogs;
        // None where no dialog machines run.
        const UI::Dialog::IDialogService* conversations;
    };

    explicit BrovanSeasonEndDialogService(Collaborators collaborators);
    explicit BrovanSeasonEndDialogService(Platform::DI::DiContainer& container);

    // The outcome is read while the case is still in the room: the reset that cancels it comes after. A name
    // that would lead out of the dialogs' resources is logged and not queued.
    void AddEndDialogToCache(const Brovan::Season::SeasonModel& season) override;
    void TryShowEndDialog() override;
    void EnableEndDialogDisplay() override;

    std::size_t QueuedDialogs() const { return _cachedDialogs.size(); }
    bool IsPlaying() const { return playing; }

private:
    Collaborators c;
    std::deque<std::string> _cachedDialogs;
    bool _canDisplayDialogs = false;
    // One of ours runs; the runner calls back once it has ended.
    bool playing = false;
    // The runner's call back finds the service gone when this is.
    std::shared_ptr<BrovanSeasonEndDialogService*> self;
};

} // namespace Tamsel::Brovan::Game::Season
