#pragma once

#include "Core/Game/Server/IGenericDownloader.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Core {

// The downloader of the server connection, a component: each download is a routine on it, over its own HTTP
// client polled each frame. A try fails when it gets no response or a status other than 2xx (an error page
// is never handed on as the text); each failed try is logged.
class GenericDownloader : public Platform::Engine::Component, public IGenericDownloader {
public:
    using Interfaces = Platform::DI::InterfaceList<IGenericDownloader>;

    // Authored: the time limit of one try, connection included.
    float requestTimeoutSeconds = 30.0f;

    static void DescribeFields(Platform::Fields::Fields<GenericDownloader>& f) {
        f("requestTimeoutSeconds", &GenericDownloader::requestTimeoutSeconds).Positive();
    }

    void InitEngine() override {}
    void StopEngine() override;
    void DownloadText(const std::string& url, int retries, float seconds, OkCallback onOk,
                      FailCallback onFail) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routines::Routine Download(std::string url, int retries, OkCallback onOk, FailCallback onFail);

    Platform::Http::HttpClient http;
};

} // namespace Tamsel::Core
