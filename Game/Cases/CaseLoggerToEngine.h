#pragma once

#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"

namespace Tamsel::Brovan::Game::Cases {

// The cases module's report, to the engine's error log.
class CaseLoggerToEngine : public Brovan::Cases::ICaseLogger {
public:
    void LogMessage(std::string_view text) override;
    // The text, ": ", then ", " + name + "=" + clue id for each field.
    void LogFields(std::string_view text, const FieldRows& fields) override;
    void LogClues(std::string_view text, const Brovan::Cases::CaseElements& clues) override;
};

} // namespace Tamsel::Brovan::Game::Cases
