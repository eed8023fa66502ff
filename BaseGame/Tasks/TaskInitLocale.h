#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Localization/LanguageCode.h"

namespace Tamsel::Core {
class KernelSettings;
}

namespace Tamsel::Game::Tasks {

// Switches the localisation package to the player's language, once per process: in a development build the
// kernel settings' forced language when the package has it; else the language the package last kept in the
// preferences, when it is one of its languages; else the device's. A refused or failing switch is logged;
// the step completes in every case.
class TaskInitLocale : public Core::Task {
public:
    Core::KernelSettings* _kernelSettings = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Localization::LanguageCode SelectLanguage() const;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
