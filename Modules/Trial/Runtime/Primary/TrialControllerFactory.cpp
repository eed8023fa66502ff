/*
 * Picks the maker for a trial's controller by the id in the case's static data, falls back to the
 * special one, and lets it build the controller from the container. Inject must have set the
 * container first.
 */
#include "Modules/Trial/Runtime/Primary/TrialControllerFactory.h"

#include "Modules/Cases/Runtime/Primary/CaseConstants.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Trial {

using Platform::Engine::Log;

std::unique_ptr<TrialController> TrialControllerFactory::CreateTrialController(ITrialCreationData& creationData) {
    Cases::CaseController* trialCase = creationData.GetCaseController();
    const std::string id = trialCase && trialCase->Model() ? trialCase->Model()->StaticModel->Controller : "";
    Maker* maker = container->TryResolve<Maker>(id);
    if (!maker) {
        Log::Error("#trial# Unable to create trial controller for " + id + ", using default");
        maker = container->TryResolve<Maker>(std::string(Cases::CaseConstants::CONTROLLER_SPECIAL));
    }
    // Reached with null only when the special maker is not bound either.
    if (!maker) return nullptr;
    try {
        // A ResolveError thrown while the controller is built is logged and becomes null, so
        // callers must check the result.
        return (*maker)(*container);
    } catch (const Platform::DI::ResolveError& error) {
        Log::Error(std::string("#trial# Unable to create trial controller: ") + error.what());
        return nullptr;
    }
}

} // namespace Tamsel::Brovan::Trial
