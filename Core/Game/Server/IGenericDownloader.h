#pragma once

#include <functional>
#include <string>

namespace Tamsel::Core {

// Downloads texts by plain GET, with retries.
class IGenericDownloader {
public:
    using OkCallback = std::function<void(const std::string& text)>;
    // The HTTP status of the last try; 0 when it got no response.
    using FailCallback = std::function<void(int status)>;

    virtual ~IGenericDownloader() = default;

    virtual void InitEngine() = 0;
    // Stops every download under way; none of them calls back.
    virtual void StopEngine() = 0;
    // Up to `retries` tries, one right after the other (`seconds` is accepted and not used). `onOk` gets the
    // text of the first try answered with a 2xx status; `onFail` is called once, after the last try failed.
    // Nothing is called when `retries` is 0 or less.
    virtual void DownloadText(const std::string& url, int retries, float seconds, OkCallback onOk,
                              FailCallback onFail) = 0;
};

} // namespace Tamsel::Core
