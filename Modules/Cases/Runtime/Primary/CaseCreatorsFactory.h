#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Cases {

class ICaseCreator;

// Finds the creator bound under a case row's controller id, or the special one when none is.
class CaseCreatorsFactory {
public:
    void Inject(Platform::DI::DiContainer& container) { this->container = &container; }

    // Null only when not even the special creator is bound.
    ICaseCreator* GetCaseCreator(const std::string& id);

private:
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Cases
