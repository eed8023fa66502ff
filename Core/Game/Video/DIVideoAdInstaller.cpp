/*
 * Puts the mediation settings and the scene's video ad system into the container for other classes
 * to resolve.
 */
#include "Core/Game/Video/DIVideoAdInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Settings/SettingsFile.h"

namespace Tamsel::Video {

void DIVideoAdInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!settings) settings = Platform::Settings::SettingsFile::Load<Mediation::MediationSettings>("MediationSettings");
    // A failed load leaves the optional empty; default settings fill it, so the dereference below
    // has a value.
    if (!settings) settings.emplace();
    container.Bind<Mediation::MediationSettings>().FromInstance(*settings);
    if (VideoAdSystem* instance = system.Get()) container.Bind<VideoAdSystem>().FromInstance(instance);
}

} // namespace Tamsel::Video
