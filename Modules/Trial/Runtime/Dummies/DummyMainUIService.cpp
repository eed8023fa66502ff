/*
 * Answers the main UI's calls by writing them to the log, keeping no state and drawing nothing.
 * The two setters return a fixed 1, whatever they are given.
 */
#include "Modules/Trial/Runtime/Dummies/DummyMainUIService.h"

#include "Platform/Common/ValueText.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Trial {

using Platform::Engine::Log;

float DummyMainUIService::SetTurns(std::int32_t turnActual, std::int32_t turnMax) {
    // Turn 2 of 5 is logged as "Set turns to 2 / 5" after the tag; the values are not checked or
    // clamped.
    Log::Info("#Trial_MainUI# Set turns to " + std::to_string(turnActual) + " / " + std::to_string(turnMax));
    return 1.0f;
}

float DummyMainUIService::SetActualVeredict(float veredictCounter) {
    Log::Info("#Trial_MainUI# Set veredict to " + Platform::ValueText(veredictCounter));
    return 1.0f;
}

void DummyMainUIService::OnTurnsStart() { Log::Info("#Trial_MainUI# turns start"); }

} // namespace Tamsel::Brovan::Trial
