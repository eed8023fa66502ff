#pragma once

#include "Modules/Travel/Runtime/Secondary/ITravelEventsListener.h"

namespace Tamsel::Brovan::Game::Travel {

// The game does nothing around a travel to a city.
class BrovanTravelEventsListener : public Brovan::Travel::ITravelEventsListener {
public:
    Platform::Async::Task<> OnTravelStarted(int) override { return Platform::Async::Task<>::Completed(); }
    Platform::Async::Task<> OnTravelFinished(int) override { return Platform::Async::Task<>::Completed(); }
};

} // namespace Tamsel::Brovan::Game::Travel
