#pragma once

#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "Platform/Common/LivenessToken.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Http/HttpClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallBase;
class CallFactory;
class CoreServerSettings;
} // namespace Tamsel::Core
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Save {

// The remote copies through the game server's save calls and the storage bucket's plain GET.
//
// One "/Save/SaveData" at a time: while one is on its way (retries included, which go to the back of the call
// queue), the newest copy asked for waits here and replaces any older one waiting, so that an older copy can
// never reach the server after a newer one. A replaced copy's callbacks are dropped.
//
// Its HTTP client is polled by the world's frame loop; Dispose (at the end of the context) lets it go.
class SaveRemoteServiceCore : public ISaveRemoteService, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::InterfaceList<ISaveRemoteService, Platform::DI::IDisposable>;

    explicit SaveRemoteServiceCore(Platform::DI::DiContainer& container);
    ~SaveRemoteServiceCore() override;

    void Save(const std::string& dataName, const std::string& content, std::int32_t dataTime, OnOk onOk,
              OnText onError) override;
    void LoadServerCall(const std::string& dataName, OnText onOk, OnText onError) override;
    void LoadWebRequest(const std::string& dataName, OnText onOk, OnText onError) override;
    void Dispose() override;

    // The bucket address of a user's copy: base + entry point + "/user_data/" (or "/test_user_data/") + the
    // first 1, 2, 3 and 4 characters of the id after as many as the entry point has + "/" + id + "/" + name.
    // nullopt when the id is too short for the four folders or is no plain path segment.
    static std::optional<std::string> BucketUrl(std::string_view bucketBase, std::string_view entryPoint,
                                                std::string_view userId, std::string_view dataName, bool debugFolder);

private:
    struct PendingSave {
        std::string dataName;
        std::string body;
        std::int32_t dataTime = 0;
        OnOk onOk;
        OnText onError;
    };

    void Send(PendingSave save);
    void SendNextWaiting();

    Core::CallFactory& factory;
    const Core::CoreServerSettings& serverSettings;
    const Core::User::UserModel& user;
    Platform::Http::HttpClient http;
    // Guards the calls' callbacks, renewed at Dispose: after the service goes, the engine's late outcomes reach
    // nothing.
    Platform::LivenessToken life;
    std::weak_ptr<Core::CallBase> saveInFlight;
    std::optional<PendingSave> waiting;
};

} // namespace Tamsel::Save
