/*
 * Binds one shared clan-member converter under its own type as well as its interfaces, so either
 * resolves to the same object.
 */
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"

#include "Core/Frameworks/Clans/ClanMemberJsonCreationConverter.h"

namespace Tamsel::Frameworks::Clans {

void DiClanSystemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<ClanMemberJsonCreationConverter>().AsSingle();
}

} // namespace Tamsel::Frameworks::Clans
