/*
 * Declares the step that loops one authored song, whose name comes in through the described fields
 * while the music service comes from injection.
 */
#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::Game::Audio {
class IMusicService;
}

namespace Tamsel::Brovan::Game::Tasks {

// Loops the court's song (authored: its clip's name); completes.
class TaskPlayCourtMusic : public Core::Task {
public:
    Audio::IMusicService* _musicService = nullptr;
    std::string _song;

    static void DescribeFields(Platform::Fields::Fields<TaskPlayCourtMusic>& f) {
        Task::DescribeFields(f);
        // Required and not empty, which is why DoStart() passes the name on without a check.
        f("_song", &TaskPlayCourtMusic::_song).Required().NotEmpty();
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
