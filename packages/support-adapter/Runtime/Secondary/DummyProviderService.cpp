/*
 * Answers both screen requests with an error in the log and nothing else, so callers return
 * normally and no screen opens.
 */
#include "packages/support-adapter/Runtime/Secondary/DummyProviderService.h"

#include "Platform/Engine/Log.h"

namespace Tamsel::Support {

void DummyProviderService::ShowConversation() {
    Platform::Engine::Log::Error("#HelpDesk# ShowConversation is not implemented by the dummy provider");
}

void DummyProviderService::ShowFAQS() {
    Platform::Engine::Log::Error("#HelpDesk# ShowFAQS is not implemented by the dummy provider");
}

} // namespace Tamsel::Support
