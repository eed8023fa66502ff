#pragma once

namespace Tamsel::Support {

// The customer-support service behind the help system.
class IHelpProviderService {
public:
    virtual ~IHelpProviderService() = default;
    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

} // namespace Tamsel::Support
