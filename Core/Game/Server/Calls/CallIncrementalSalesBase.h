#pragma once

#include "Core/Game/Base/System/IIncrementalSale.h"
#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

namespace Tamsel::Core {

// What the two incremental-sale calls share: when the reply says there are no incremental sales any more,
// their OK path removes every incremental sale from the dynamic game model and empties the incremental-sale
// store before the common OK path runs.
class CallIncrementalSalesBase : public CallProfileBase {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    void OnTerminatedOk() override;

    // Reply.
    bool noIncrementalSales = false;

    static void Describe(Json::Members<CallIncrementalSalesBase>& m) {
        m.Base<CallProfileBase>();
        m("noIncrementalSales", &CallIncrementalSalesBase::noIncrementalSales);
    }

protected:
    Game::Base::Warehouses::IWarehouse<Game::Base::System::IIncrementalSale>* incrementalSales = nullptr;
};

} // namespace Tamsel::Core
