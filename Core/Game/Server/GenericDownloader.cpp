/*
 * Fetches text over HTTP in coroutines, each try awaiting one HttpExchange on the shared client.
 * Awake attaches that client to the world before exchanges are awaited.
 */
#include "Core/Game/Server/GenericDownloader.h"

#include "Core/Game/Server/HttpExchange.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/ComponentRoutines.h"

namespace Tamsel::Core {

using Platform::Engine::Log;
namespace Http = Platform::Http;
namespace Routines = Platform::Routines;

void GenericDownloader::Awake() { http.AttachTo(world()); }

void GenericDownloader::OnDestroy() {
    http.Detach();
    http.CancelAll();
}

void GenericDownloader::StopEngine() {
    // Routines stop first, so none resumes to report or retry; their requests are then cancelled,
    // since a cancelled request never arrives.
    Routines::StopAllRoutines(*this);
    http.CancelAll();
}

void GenericDownloader::DownloadText(const std::string& url, int retries, float /*seconds*/, OkCallback onOk,
                                     FailCallback onFail) {
    Routines::StartRoutine(*this, Download(url, retries, std::move(onOk), std::move(onFail)));
}

Routines::Routine GenericDownloader::Download(std::string url, int retries, OkCallback onOk, FailCallback onFail) {
    for (; retries > 0; --retries) {
        HttpExchange exchange(http, Http::Request::Get(url), requestTimeoutSeconds);
        co_await exchange.arrived;
        const Http::Response& got = exchange.response();
        if (got.IsSuccessStatus()) {
            if (onOk) onOk(got.body);
            co_return;
        }
        Log::Error("ERROR DOWNLOADING " + url + " Pending retries: " + std::to_string(retries));
        // With retries 3, failures log 3, 2 and 1 pending; onFail runs only at 1, with that try's
        // status.
        if (retries == 1 && onFail) onFail(static_cast<int>(got.status));
    }
}

} // namespace Tamsel::Core
