#pragma once

#include "Modules/Quests/Runtime/Secondary/IBrovanUIQuestListener.h"

#include <functional>
#include <string>

namespace Platform::Engine {
class World;
}
namespace Platform::DI {
class DiContainer;
}

namespace Brovan::App {

// The quests as the quests menu will play them at the end of a run: the active group's quests with their texts
// and progress, each completed one claimed through the quests' UI adapter (the loading popup, the server's
// answer, the reward's flight to the header), and the money the claims credited.
class QuestsPlay : public Tamsel::Brovan::Quests::IBrovanUIQuestListener {
public:
    explicit QuestsPlay(Platform::Engine::World& world) : world(world) {}

    // Prints the group, claims what is completed one quest at a time, then prints the group again.
    void ClaimCompleted();

    void OnQuestClaimedSuccess() override { answer = "granted"; }
    void OnQuestClaimedError() override { answer = "refused"; }

private:
    void PrintActiveGroup(Platform::DI::DiContainer& game, const char* when) const;
    // Steps frames until the condition holds, for a request's time-out of wall time at most.
    bool WaitFor(const std::function<bool()>& condition);

    Platform::Engine::World& world;
    std::string answer;
    bool fast = false; // a fast run: frames keep the wall clock's pace only while a request is open
};

} // namespace Brovan::App
