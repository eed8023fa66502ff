/*
 * Answers a restored pack with a log line and a forced remote save and nothing more: the row is
 * read for its id alone, and no popup or caller's step takes part.
 */
#include "Game/Purchases/RestoredPurchaseSave.h"

#include "Core/Game/Base/Model/Static/InAppStaticModel.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Purchases {

RestoredPurchaseSave::RestoredPurchaseSave(Platform::DI::DiContainer& container)
    : RestoredPurchaseSave(container.Resolve<Save::ISaveService>()) {}

void RestoredPurchaseSave::OnPurchaseRestored(const Core::Game::Base::Model::InAppStaticModel& inApp) {
    Platform::Engine::Log::Info("#Purchases# The pack \"" + inApp.id + "\" of an earlier run is granted: saving");
    saveService.ForceSaveInRemote(nullptr);
}

} // namespace Tamsel::Brovan::Game::Purchases
