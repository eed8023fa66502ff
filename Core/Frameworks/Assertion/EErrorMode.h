#pragma once

namespace Tamsel::Frameworks::Assertion::Systems {

// When a check reports: OnFalse is the ordinary assertion (report when the check fails).
enum class EErrorMode { OnTrue = 0, OnFalse = 1 };

} // namespace Tamsel::Frameworks::Assertion::Systems
