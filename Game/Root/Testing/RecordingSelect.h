/*
 * Holds the lock as a plain name that reads back as the object name filter; a second Lock replaces
 * the first name, Unlock empties it, and none of these calls is traced.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/select/Runtime/Primary/ISelectService.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// Keeps the lock it is given.
struct RecordingSelect : RecordedLifeCycle<Tamsel::Select::ISelectService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    const std::string& ObjectNameFilter() const override { return lock; }
    void Lock(const std::string& name) override { lock = name; }
    void Unlock() override { lock.clear(); }
    std::string lock;
};

} // namespace Tamsel::Brovan::Game::Testing
