#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/DI/DiContainer.h"

#include <string>

namespace Tamsel::Save {

// "/Save/LoadData": the server's remote copy of the save. Takes the session when made.
class CallLoadData : public Core::CallBase {
public:
    class Factory : public Core::CallCreator<CallLoadData> {};

    CallLoadData() { _command = "/Save/LoadData"; }

    void Inject(Platform::DI::DiContainer& container) override {
        CallBase::Inject(container);
        AddParameter("session", container.Resolve<Core::CoreServerSettings>().session());
    }

    void SetDataName(const std::string& name) { AddParameterOnce("data_name", name); }

    // Reply: the packed copy.
    std::string body;

    static void Describe(Json::Members<CallLoadData>& m) {
        m.Base<Core::CallBase>();
        m("body", &CallLoadData::body);
    }
};

} // namespace Tamsel::Save
