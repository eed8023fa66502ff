#pragma once

#include "Core/Game/Analytics/IAnalyticsProvider.h"

#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Base::Model {

// A framework table asked for a row it does not hold: a critical analytics error "MISSING_STATIC" and an
// error line, both "Missing static of type <type word> with id <id>".
class MissingStaticReport {
public:
    static void Send(Analytics::IAnalyticsProvider& analytics, std::string_view type, const std::string& id);
};

} // namespace Tamsel::Core::Game::Base::Model
