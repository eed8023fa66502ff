/*
 * Binds the character factory behind its interface.
 */
#include "BaseGame/Installers/DICharacterInstaller.h"

#include "Core/Game/Base/System/CharacterFactory.h"

namespace Tamsel::Core {

void DICharacterInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Code that resolves the factory must name the interface with these same three type arguments,
    // since each combination is a separate type to the container.
    container
        .Bind<Game::Base::System::ICharacterFactory<Game::Base::System::Character,
                                                    Game::Base::Model::CharacterStaticModel,
                                                    Game::Base::Model::CharacterDynamicModel>>()
        .To<Game::Base::System::CharacterFactory>()
        .NonLazy();
}

} // namespace Tamsel::Core
