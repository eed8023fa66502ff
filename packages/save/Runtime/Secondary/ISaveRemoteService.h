#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tamsel::Save {

// The copies far from the device: the game server's and the storage bucket's. Each operation ends with
// exactly one of its two callbacks, on the main thread, or with none when it is superseded or the service
// goes away first.
class ISaveRemoteService {
public:
    using OnOk = std::function<void()>;
    using OnText = std::function<void(const std::string&)>;

    virtual ~ISaveRemoteService() = default;

    // Sends the packed copy under its name, stamped with `dataTime` (server seconds). onError gets the
    // call's error code as decimal text.
    virtual void Save(const std::string& dataName, const std::string& content, std::int32_t dataTime, OnOk onOk,
                      OnText onError) = 0;
    // The server's packed copy of that name. onError gets the call's error code as decimal text.
    virtual void LoadServerCall(const std::string& dataName, OnText onOk, OnText onError) = 0;
    // The bucket's packed copy of that name. onError gets what went wrong.
    virtual void LoadWebRequest(const std::string& dataName, OnText onOk, OnText onError) = 0;
};

} // namespace Tamsel::Save
