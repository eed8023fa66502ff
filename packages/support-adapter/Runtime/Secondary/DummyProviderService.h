#pragma once

#include "packages/support-adapter/Runtime/Secondary/IHelpProviderService.h"

namespace Tamsel::Support {

// A provider of no service, bound nowhere: each screen request is logged as not implemented.
class DummyProviderService : public IHelpProviderService {
public:
    void ShowConversation() override;
    void ShowFAQS() override;
};

} // namespace Tamsel::Support
