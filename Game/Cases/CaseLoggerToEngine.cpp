/*
 * Turns the cases module's messages and element maps into single lines; both map overloads format
 * through Listed and end in LogMessage, the one place that writes to the engine.
 */
#include "Game/Cases/CaseLoggerToEngine.h"

#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::Cases {

namespace {

// A null value prints as its key and "=" alone, so idOf never receives one.
template <class Map, class IdOf>
std::string Listed(std::string_view text, const Map& entries, IdOf idOf) {
    std::string line = std::string(text) + ": ";
    for (const auto& [key, value] : entries) line += ", " + key + "=" + (value ? idOf(*value) : std::string());
    return line;
}

} // namespace

void CaseLoggerToEngine::LogMessage(std::string_view text) { Platform::Engine::Log::Error(text); }

void CaseLoggerToEngine::LogFields(std::string_view text, const FieldRows& fields) {
    LogMessage(Listed(text, fields, [](const Brovan::Cases::CaseElementStaticModel& row) { return row.Id; }));
}

void CaseLoggerToEngine::LogClues(std::string_view text, const Brovan::Cases::CaseElements& clues) {
    LogMessage(Listed(text, clues, [](const Brovan::Cases::CaseElementModel& clue) { return clue.Id(); }));
}

} // namespace Tamsel::Brovan::Game::Cases
