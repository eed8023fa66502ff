#pragma once

#include "Platform/Process/ChildProcess.h"

namespace Platform::Testing {

using Process::ChildProcess;

} // namespace Platform::Testing
