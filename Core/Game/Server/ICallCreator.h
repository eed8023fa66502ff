#pragma once

#include <memory>

namespace Tamsel::Core {

class CallBase;

// Makes new calls of one class for CallFactory.
class ICallCreator {
public:
    virtual ~ICallCreator() = default;
    virtual std::shared_ptr<CallBase> CreateCall() = 0;
};

} // namespace Tamsel::Core
