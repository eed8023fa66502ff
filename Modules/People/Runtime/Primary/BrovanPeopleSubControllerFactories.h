#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::People {

class BrovanPeopleController;
class PeopleQueueSubController;
class PeopleRequestsSubController;
class PeopleSlotSubController;

// The container's factories of a game person's slot, requests and queue sub-controllers, each made for its
// person and injected.
using PeopleSlotSubControllerFactory = Platform::DI::Factory<PeopleSlotSubController, BrovanPeopleController&>;
using PeopleRequestsSubControllerFactory = Platform::DI::Factory<PeopleRequestsSubController, BrovanPeopleController&>;
using PeopleQueueSubControllerFactory = Platform::DI::Factory<PeopleQueueSubController, BrovanPeopleController&>;

} // namespace Tamsel::Brovan::People
