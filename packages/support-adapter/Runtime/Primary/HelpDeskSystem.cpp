/*
 * Forwards both screen requests to the provider, which the container constructor resolves, so
 * making the system from a container also needs IHelpProviderService bound there.
 */
#include "packages/support-adapter/Runtime/Primary/HelpDeskSystem.h"

#include "packages/support-adapter/Runtime/Secondary/IHelpProviderService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Support {

HelpDeskSystem::HelpDeskSystem(Platform::DI::DiContainer& container)
    : HelpDeskSystem(container.Resolve<IHelpProviderService>()) {}

void HelpDeskSystem::ShowConversation() { provider->ShowConversation(); }

void HelpDeskSystem::ShowFAQS() { provider->ShowFAQS(); }

} // namespace Tamsel::Support
