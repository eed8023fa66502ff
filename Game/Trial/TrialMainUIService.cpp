/*
 * Passes the trial's turn count and verdict on to the header, turning the signed verdict counter
 * into a bar position.
 */
#include "Game/Trial/TrialMainUIService.h"

#include "Game/Trial/Ports/ITrialHeader.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Trial {

TrialMainUIService::TrialMainUIService(Platform::DI::DiContainer& container)
    : TrialMainUIService(container.Resolve<ITrialHeader>()) {}

float TrialMainUIService::SetTurns(std::int32_t turnActual, std::int32_t turnMax) {
    header.SetTurns(turnActual, turnMax);
    // A fixed value, unlike SetActualVeredict, which returns what the header reports.
    return 1.0f;
}

float TrialMainUIService::SetActualVeredict(float veredictCounter) {
    std::string line = "#Trial_MainUI# Set veredict to {0}";
    line.replace(line.find("{0}"), 3, std::to_string(veredictCounter));
    Platform::Engine::Log::Info(line);
    // Maps -1..1 onto 0..1: -1 gives 0, 0 gives 0.5 and 0.5 gives 0.75. Nothing is clamped here,
    // so a counter of 2 would pass 1.5.
    return header.SetProgress(0.5f + 0.5f * veredictCounter);
}

void TrialMainUIService::OnTurnsStart() { header.Show(); }

} // namespace Tamsel::Brovan::Game::Trial
