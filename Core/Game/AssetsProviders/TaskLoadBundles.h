#pragma once

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Core/Game/Tasks/Task.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

// The start-up step of the asset bundles. No bundle is published for this game, so it completes as soon as it
// starts.
class TaskLoadBundles : public Tamsel::Core::Task {
public:
    // The ending of the bundle rows meant for this device.
    std::string platform = "android";
    Base::Model::IGameStaticModel* gameModel = nullptr;
    Messaging::IMessageBus* bus = nullptr;

    static void DescribeFields(Platform::Fields::Fields<TaskLoadBundles>& f) {
        Task::DescribeFields(f);
        f("platform", &TaskLoadBundles::platform);
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Core::Game::AssetsProviders
