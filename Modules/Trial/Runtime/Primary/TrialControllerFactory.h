#pragma once

#include "Modules/Trial/Runtime/Primary/TrialController.h"

#include <functional>
#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Trial {

class ITrialCreationData;

// Makes the trial controller bound under the case row's controller id, or the special one when none is.
class TrialControllerFactory {
public:
    // What the container binds under a controller id: makes a new controller per call.
    using Maker = std::function<std::unique_ptr<TrialController>(Platform::DI::DiContainer&)>;

    void Inject(Platform::DI::DiContainer& value) { container = &value; }

    // Null (logged) when not even the special controller can be made, its ports being unbound.
    std::unique_ptr<TrialController> CreateTrialController(ITrialCreationData& creationData);

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Trial
