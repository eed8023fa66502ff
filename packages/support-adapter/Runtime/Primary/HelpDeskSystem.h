/*
 * Declares the help system as a thin forwarder over one provider.
 */
#pragma once

#include "packages/support-adapter/Runtime/Primary/IHelpSystem.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Support {

class IHelpProviderService;

// Hands both screens to the provider.
class HelpDeskSystem : public IHelpSystem {
public:
    explicit HelpDeskSystem(IHelpProviderService& provider) : provider(&provider) {}
    explicit HelpDeskSystem(Platform::DI::DiContainer& container);

    void ShowConversation() override;
    void ShowFAQS() override;

private:
    // Not owned, and set from a reference rather than a nullable pointer; the provider must
    // outlive this object.
    IHelpProviderService* provider;
};

} // namespace Tamsel::Support
