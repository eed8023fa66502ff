/*
 * Binds the JSON system through a factory, so its clan member converter is resolved when the
 * system is made, not during installation.
 */
#include "Core/Game/Json/DIJsonInstaller.h"

#include "Core/Game/Json/JsonSystem.h"

namespace Tamsel::Json {

void DIJsonInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IJsonSystem>()
        .To<JsonSystem>()
        .FromMethod([](Platform::DI::DiContainer& c) {
            return std::make_unique<JsonSystem>(c.Resolve<IJsonCreationConverter<Frameworks::Clans::IClanMember>>());
        })
        .AsSingle();
}

} // namespace Tamsel::Json
