/*
 * Sends save copies to the game server one at a time and fetches them back through a server call
 * or a plain GET from the bucket. Save either sends at once or parks the copy in `waiting`; a call
 * that ends, accepted or refused, clears `saveInFlight` and sends the parked copy. Loads take no
 * part in that queue. The server calls' callbacks are wrapped by `life`, which Dispose renews so
 * that late outcomes run nothing.
 */
#include "packages/savecore/Runtime/Secondary/SaveRemoteServiceCore.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/User/UserModel.h"
#include "packages/savecore/Runtime/Secondary/CallLoadData.h"
#include "packages/savecore/Runtime/Secondary/CallSaveData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <algorithm>

namespace Tamsel::Save {

using Platform::Engine::Log;
namespace Http = Platform::Http;

namespace {

// Letters, digits, "-", "_" and ".", and not a path step of its own.
bool IsPlainSegment(std::string_view text) {
    // "." and ".." consist of allowed characters, so the character test below would let them
    // through.
    if (text.empty() || text == "." || text == "..") return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

} // namespace

SaveRemoteServiceCore::SaveRemoteServiceCore(Platform::DI::DiContainer& container)
    : factory(container.Resolve<Core::CallFactory>()), serverSettings(container.Resolve<Core::CoreServerSettings>()),
      user(container.Resolve<Core::User::UserModel>()) {
    http.AttachTo(container.Resolve<Platform::Engine::World>());
}

SaveRemoteServiceCore::~SaveRemoteServiceCore() = default;

void SaveRemoteServiceCore::Dispose() {
    // The waiting copy is dropped further down without a word to its callbacks.
    http.CancelAll();
    http.Detach();
    life.Renew();
    waiting.reset();
    saveInFlight.reset();
}

std::optional<std::string> SaveRemoteServiceCore::BucketUrl(std::string_view bucketBase, std::string_view entryPoint,
                                                            std::string_view userId, std::string_view dataName,
                                                            bool debugFolder) {
    // With the entry point "index", "index1234" (9 characters) passes and "index123" (8) is
    // refused. The length test also keeps the substr calls below in range. The entry point counts
    // by its length alone; the id is not compared with it.
    if (!IsPlainSegment(userId) || userId.size() < entryPoint.size() + 4) return std::nullopt;
    const std::string_view d = userId.substr(entryPoint.size());
    std::string url(bucketBase);
    url.append(entryPoint).append(debugFolder ? "/test_user_data/" : "/user_data/");
    // For d = "12345" this appends "1/12/123/1234/".
    for (std::size_t n = 1; n <= 4; ++n) url.append(d.substr(0, n)).append("/");
    url.append(userId).append("/").append(dataName);
    return url;
}

void SaveRemoteServiceCore::Save(const std::string& dataName, const std::string& content, std::int32_t dataTime,
                                 OnOk onOk, OnText onError) {
    PendingSave save{dataName, content, dataTime, std::move(onOk), std::move(onError)};
    // A call that ended without either callback (a refusal the engine withholds) is no longer on its way.
    if (!saveInFlight.expired()) {
        if (waiting) Log::Info("#Save# A newer remote copy takes the place of the one waiting to be sent.");
        waiting = std::move(save);
        return;
    }
    // One still waiting behind a call that ended without a word is older than this one.
    waiting.reset();
    Send(std::move(save));
}

void SaveRemoteServiceCore::Send(PendingSave save) {
    std::shared_ptr<CallSaveData> call = factory.Create<CallSaveData>();
    // There is no server error code to pass on here, so "-1" takes its place, and onError runs
    // before Send returns.
    if (!call) {
        if (save.onError) save.onError("-1");
        return;
    }
    call->SetDataTime(save.dataTime);
    call->SetDataName(save.dataName);
    call->SetBody(save.body);
    // The weak reference expires once nothing owns the call, which is how Save notices a call that
    // ended without a callback. It is set before Call, so that a callback run inside Call clears
    // it for good.
    saveInFlight = call;
    auto saved = [this, onOk = std::move(save.onOk)](Core::CallBase&) {
        // The next copy goes before anyone hears of this one, so that a save made in the callback waits
        // behind it instead of overtaking it.
        saveInFlight.reset();
        SendNextWaiting();
        if (onOk) onOk();
    };
    // A refusal frees the way for the waiting copy too; the refused copy is not sent again from
    // here.
    auto failed = [this, onError = std::move(save.onError)](Core::CallBase& refused) {
        saveInFlight.reset();
        SendNextWaiting();
        if (onError) onError(std::to_string(refused.errorCode));
    };
    call->Call(life.Guard(std::move(saved)), life.Guard(std::move(failed)));
}

void SaveRemoteServiceCore::SendNextWaiting() {
    // Both callbacks in Send reset saveInFlight before coming here; otherwise this would return
    // and the copy would stay parked.
    if (!waiting || !saveInFlight.expired()) return;
    PendingSave next = std::move(*waiting);
    // Emptied before Send, which can run onError at once: a reset after it could wipe a copy
    // parked by that callback.
    waiting.reset();
    Send(std::move(next));
}

void SaveRemoteServiceCore::LoadServerCall(const std::string& dataName, OnText onOk, OnText onError) {
    std::shared_ptr<CallLoadData> call = factory.Create<CallLoadData>();
    if (!call) {
        if (onError) onError("-1");
        return;
    }
    call->SetDataName(dataName);
    auto loaded = [onOk = std::move(onOk)](Core::CallBase& done) {
        // The downcast relies on the callback being handed the very call created above.
        if (onOk) onOk(static_cast<CallLoadData&>(done).body);
    };
    auto failed = [onError = std::move(onError)](Core::CallBase& refused) {
        if (onError) onError(std::to_string(refused.errorCode));
    };
    call->Call(life.Guard(std::move(loaded)), life.Guard(std::move(failed)));
}

void SaveRemoteServiceCore::LoadWebRequest(const std::string& dataName, OnText onOk, OnText onError) {
    const bool debugFolder = Platform::Engine::Application::isDevelopmentBuild();
    std::optional<std::string> url =
        BucketUrl(serverSettings.S3URL(), serverSettings.EntryPoint(), user.id_user, dataName, debugFolder);
    if (!url) {
        if (onError)
            onError("the user id \"" + user.id_user + "\" makes no bucket address (at least " +
                    std::to_string(serverSettings.EntryPoint().size() + 4) + " plain characters are needed)");
        return;
    }
    // These callbacks are not wrapped by `life`; for them Dispose relies on CancelAll. Failures
    // differ in their text: the kind of failure when no reply came, "HTTP 404" and the like when
    // one did.
    http.Send(Http::Request::Get(*url),
              [onOk = std::move(onOk), onError = std::move(onError)](const Http::Response& r) {
                  if (!r.received()) {
                      if (onError) onError(std::string(Http::ToString(r.failure)) + ": " + r.error);
                  } else if (!r.IsSuccessStatus()) {
                      if (onError) onError("HTTP " + std::to_string(r.status));
                  } else if (onOk) {
                      onOk(r.body);
                  }
              });
}

} // namespace Tamsel::Save
