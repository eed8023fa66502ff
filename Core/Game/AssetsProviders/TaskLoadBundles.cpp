/*
 * Looks up the model and the bus during injection and completes inside DoStart, so steps that
 * depend on this one are not held up.
 */
#include "Core/Game/AssetsProviders/TaskLoadBundles.h"

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Game::AssetsProviders {

void TaskLoadBundles::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    gameModel = container.TryResolve<Base::Model::IGameStaticModel>();
    bus = container.TryResolve<Messaging::IMessageBus>();
}

void TaskLoadBundles::DoStart() { Complete(); }

} // namespace Tamsel::Core::Game::AssetsProviders
