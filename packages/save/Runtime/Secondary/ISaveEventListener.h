#pragma once

#include <string>

namespace Tamsel::Save {

// What the storage layer reports, each outcome once per operation. The save service is the listener.
class ISaveEventListener {
public:
    virtual ~ISaveEventListener() = default;

    virtual void OnLocalSaveSuccess() = 0;
    // The text of a local file that was read: decrypted when it decrypts, else the file's bytes as they are.
    virtual void OnLocalLoadSuccess(const std::string& text) = 0;
    virtual void OnLocalSaveError(const std::string& text) = 0;
    virtual void OnLocalLoadError(const std::string& text) = 0;
    virtual void OnRemoteSaveSuccess() = 0;
    // The server's copy, inflated (a text that is no packed copy comes as it is).
    virtual void OnRemoteLoadSuccess(const std::string& text) = 0;
    virtual void OnRemoteSaveError(const std::string& text) = 0;
    virtual void OnRemoteLoadError(const std::string& text) = 0;
    // The bucket's copy, inflated like the server's.
    virtual void OnS3LoadSuccess(const std::string& text) = 0;
    virtual void OnS3LoadError(const std::string& text) = 0;
};

} // namespace Tamsel::Save
