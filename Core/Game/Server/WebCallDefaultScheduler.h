#pragma once

#include "Core/Game/Server/IWebCallScheduler.h"
#include "Core/Game/Server/ePriority.h"
#include "Platform/DI/Lifecycle.h"

#include <array>
#include <deque>
#include <map>
#include <memory>

namespace Tamsel::Core {

// One first-in-first-out queue per priority (made on first use); the urgent queue is emptied before the
// normal one.
class WebCallDefaultScheduler : public IWebCallScheduler {
public:
    using Interfaces = Platform::DI::InterfaceList<IWebCallScheduler>;

    void AddRequest(std::shared_ptr<CallBase> call) override;
    std::shared_ptr<CallBase> GetNextCallToProcess() override;
    void Clear() override;
    bool HasQueuedCalls() const override;

private:
    std::map<ePriority, std::deque<std::shared_ptr<CallBase>>> queue;
    static constexpr std::array<ePriority, 2> priorityOrder = {ePriority::PRIORITY_URGENT, ePriority::PRIORITY_NORMAL};
};

} // namespace Tamsel::Core
