#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

namespace Tamsel::Core {

// "Sales/Refresh": the timed sales, in the dynamic data; sent only from the framework's example sale button.
class CallRefreshSales : public CallProfileBase {
public:
    class Factory : public CallCreator<CallRefreshSales> {};

    CallRefreshSales() { _command = "Sales/Refresh"; }

    // Reply.
    bool noSales = false;

    static void Describe(Json::Members<CallRefreshSales>& m) {
        m.Base<CallProfileBase>();
        m("noSales", &CallRefreshSales::noSales);
    }
};

} // namespace Tamsel::Core
