/*
 * Makes CaseElementsSettings resolvable from a container by binding it to the settings asset that
 * ASSET names.
 */
#include "Game/UI/Utils/BrovanUISettingsInstaller.h"

#include "Game/UI/Utils/CaseElementsSettings.h"
#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Brovan::Game::UI {

void BrovanUISettingsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::Settings::BindSettings<CaseElementsSettings>(container, ASSET);
}

} // namespace Tamsel::Brovan::Game::UI
