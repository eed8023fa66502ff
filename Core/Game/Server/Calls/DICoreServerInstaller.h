#pragma once

#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fields/Fields.h"

#include <optional>

namespace Tamsel::Core {

class CallGeoIp;

// The scene installer of the server connection, a component of the object that carries the call engine.
// It binds, in this order: the settings (after forgetting any deciphered secret, so that each start
// deciphers once), the server clock, the scheduler, the call engine on this object, the analytics handler
// of the call events, the signer, the text downloader on this object, CallFactory, the creators of the
// framework's call classes, ICallGeoIp to the country lookup (GeoIpEngine, else the one on this object), and,
// when BindUserModel is set, the player profile as one instance. The components missing on the object are
// added to it. Modules bind the creators of their own call
// classes in their installers with CallFactory::BindCreatorOf<T>.
//
// It sits with the call catalogue rather than with the call engine, as it binds the catalogue's creators.
//
// The project context binds what these use: the message bus, the JSON system, analytics, the assertion
// system, the kernel's and the game's settings, and the engine's frame and device clocks.
class DICoreServerInstaller : public Platform::Contexts::SceneInstaller {
public:
    // Authored: the settings asset. Without one, the installer reads Data/Settings/CoreServerSettings.json with
    // the secrets (CoreServerSettings::Load) and keeps them; a refused file raises ResolveError.
    CoreServerSettings* settings = nullptr;
    // Whether the player profile is bound here.
    bool BindUserModel = true;
    // Authored: the country lookup; when unset, the one on this object.
    CallGeoIp* GeoIpEngine = nullptr;

    static void DescribeFields(Platform::Fields::Fields<DICoreServerInstaller>& f) {
        f("BindUserModel", &DICoreServerInstaller::BindUserModel);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    std::optional<CoreServerSettings> loadedSettings;
};

} // namespace Tamsel::Core
