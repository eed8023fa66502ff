#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

// Binds the UI settings asset as CaseElementsSettings; a context names it "BrovanUISettingsInstaller".
class BrovanUISettingsInstaller : public Platform::DI::Installer {
public:
    static constexpr const char* ASSET = "CaseElementsSettings";

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::UI
