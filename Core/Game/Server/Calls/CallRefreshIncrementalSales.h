/*
 * Sends no parameter of its own; the reply's mapping and its handling are inherited.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallIncrementalSalesBase.h"

namespace Tamsel::Core {

// "IncrementalSales/Refresh": the incremental sales, in the dynamic data.
class CallRefreshIncrementalSales : public CallIncrementalSalesBase {
public:
    class Factory : public CallCreator<CallRefreshIncrementalSales> {};

    CallRefreshIncrementalSales() { _command = "IncrementalSales/Refresh"; }

    // The base mapping includes noIncrementalSales, without which the inherited clean-up would not
    // run.
    static void Describe(Json::Members<CallRefreshIncrementalSales>& m) { m.Base<CallIncrementalSalesBase>(); }
};

} // namespace Tamsel::Core
