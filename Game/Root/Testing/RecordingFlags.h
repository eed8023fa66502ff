/*
 * Plays a flags service that remembers no flag but keeps the save record it is given. Setting and
 * resetting do nothing, and the record never affects what GetFlag answers.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// No flag is set; the save's records pass through untouched.
struct RecordingFlags : RecordedLifeCycle<Brovan::Flags::IFlagsProviderService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void SetFlag(const std::string&, const std::string&) override {}
    bool GetFlag(const std::string&, const std::string&) const override { return false; }
    // False on each call, so a caller that uses it as a once-only guard takes the first-time path
    // again and again.
    bool GetAndSetFlag(const std::string&, const std::string&) override { return false; }
    void ResetAllFlags(const std::string&) override {}
    Brovan::Flags::FlagsPersistentModel GeneratePersistentData() const override { return held; }
    // Null keeps the record already held.
    void LoadPersistentData(const Brovan::Flags::FlagsPersistentModel* record) override {
        if (record) held = *record;
    }
    Brovan::Flags::FlagsPersistentModel held;
};

} // namespace Tamsel::Brovan::Game::Testing
