/*
 * Looks up a case creator by id in the container, which must be injected first; an unbound id is
 * logged and answered with the special creator, and the caller gets a plain pointer.
 */
#include "Modules/Cases/Runtime/Primary/CaseCreatorsFactory.h"

#include "Modules/Cases/Runtime/Primary/CaseConstants.h"
#include "Modules/Cases/Runtime/Secondary/ICaseCreator.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Cases {

ICaseCreator* CaseCreatorsFactory::GetCaseCreator(const std::string& id) {
    if (ICaseCreator* creator = container->TryResolve<ICaseCreator>(id)) return creator;
    Platform::Engine::Log::Error("#cases# Unable to get a creator controller for (" + id + "), using default");
    return container->TryResolve<ICaseCreator>(std::string(CaseConstants::CONTROLLER_SPECIAL));
}

} // namespace Tamsel::Brovan::Cases
