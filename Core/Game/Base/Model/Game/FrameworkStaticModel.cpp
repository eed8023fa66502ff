/*
 * Instantiates GameStaticModel once for the framework's rows, matching the extern declaration in
 * the header. A row type changed in one list must change in the alias and the other list too.
 */
#include "Core/Game/Base/Model/Game/FrameworkStaticModel.h"

namespace Tamsel::Core::Game::Base::Model {

template class GameStaticModel<InAppStaticModel, InGameStaticModel, ResourceStaticModel, CharacterStaticModel,
                               LevelingStaticModel, ItemStaticModel, BuildingStaticModel, InventoryStaticModel,
                               ConfigurationStaticModel, GachaSpinStaticModel, BundleModel, ArenaStaticModel,
                               QuestStaticModel, QuestGroupStaticModel>;

} // namespace Tamsel::Core::Game::Base::Model

BROVAN_JSON_DESCRIPTION(Tamsel::Core::Game::Base::Model::FrameworkStaticModel);
