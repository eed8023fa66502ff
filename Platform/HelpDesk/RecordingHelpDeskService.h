#pragma once

#include "Platform/HelpDesk/LocalHelpDeskService.h"

#include <memory>
#include <vector>

namespace Platform::HelpDesk {

// Fake for tests: the local form's calls kept in memory, in order; the FAQ screens still open the page's
// address (Application::openedURLs); the test raises the delegate's callbacks.
class RecordingHelpDeskService final : public LocalHelpDeskService {
public:
    RecordingHelpDeskService() : LocalHelpDeskService(std::make_unique<Analytics::RecordedCalls>(), "FAQ.html") {}

    const std::vector<Analytics::ServiceCall>& Calls() const {
        return static_cast<const Analytics::RecordedCalls&>(log()).calls;
    }
    IHelpDeskDelegate* Delegate() const { return currentDelegate(); }
};

} // namespace Platform::HelpDesk
