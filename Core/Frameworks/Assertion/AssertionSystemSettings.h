#pragma once

namespace Tamsel::Frameworks::Assertion::Systems {

struct AssertionSystemSettings {
    // Kept for the settings asset; the system shows no popup.
    bool ShowPopupOnError = true;
    // When clear, no check sends anything.
    bool SendAnalyticOnError = true;
};

} // namespace Tamsel::Frameworks::Assertion::Systems
