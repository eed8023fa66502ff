#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::People {

class PeopleAnimationSubController;
class PeopleController;
class PeopleNavigationSubController;
class PeopleTimedJobSubController;

// The container's factories of a person's three sub-controllers, each made for its controller and injected.
using PeopleNavigationFactory = Platform::DI::Factory<PeopleNavigationSubController, PeopleController&>;
using PeopleAnimationFactory = Platform::DI::Factory<PeopleAnimationSubController, PeopleController&>;
using PeopleTimedJobFactory = Platform::DI::Factory<PeopleTimedJobSubController, PeopleController&>;

} // namespace Tamsel::People
