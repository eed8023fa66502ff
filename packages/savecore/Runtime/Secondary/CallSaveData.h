#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>
#include <string>

namespace Tamsel::Save {

// "/Save/SaveData": a remote copy of the save. Takes the session when made; the reply carries nothing read.
class CallSaveData : public Core::CallBase {
public:
    class Factory : public Core::CallCreator<CallSaveData> {};

    CallSaveData() { _command = "/Save/SaveData"; }

    void Inject(Platform::DI::DiContainer& container) override {
        CallBase::Inject(container);
        AddParameter("session", container.Resolve<Core::CoreServerSettings>().session());
    }

    // Server seconds, sent as decimal text.
    void SetDataTime(std::int32_t time) { AddParameterOnce("data_time", std::to_string(time)); }
    void SetDataName(const std::string& name) { AddParameterOnce("data_name", name); }
    // Base64 of raw DEFLATE of the root's JSON.
    void SetBody(const std::string& body) { AddParameterOnce("body", body); }

    static void Describe(Json::Members<CallSaveData>& m) { m.Base<Core::CallBase>(); }
};

} // namespace Tamsel::Save
