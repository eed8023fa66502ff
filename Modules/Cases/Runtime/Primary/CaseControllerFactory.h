#pragma once

#include "Modules/Cases/Runtime/Primary/CaseController.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Cases {

class ICaseLogger;

// Makes the controller bound under a case row's controller id, or the special one when none is.
class CaseControllerFactory {
public:
    // What the container binds under a controller id: makes a new controller per call.
    using Maker = std::function<std::unique_ptr<CaseController>(Platform::DI::DiContainer&)>;

    void Inject(Platform::DI::DiContainer& container);

    // Null only when not even the special controller is bound.
    std::unique_ptr<CaseController> CreateCaseController(const CaseModel& model);

private:
    Platform::DI::DiContainer* container = nullptr;
    ICaseLogger* logger = nullptr;
};

} // namespace Tamsel::Brovan::Cases
