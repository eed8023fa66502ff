#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Save {

// One save asked of the storage layer.
struct SaveRequest {
    // The save root's JSON text.
    std::string_view content;
    std::string_view filePath;
    // The copy's name on the server and in the bucket.
    std::string_view dataName;
    // Send the remote copy whatever the time since the last one.
    bool forceRemoteSave = false;
    // The server time the remote copy is stamped with; 0 takes the clock's time now.
    std::int32_t dataTime = 0;
    // False holds the remote copy back (reported as a remote error when it was due).
    bool remoteAllowed = true;
};

// Why a local file is moved out of the way: it cannot be played, or a copy from afar took its place.
enum class SetAsideReason { Unreadable, Replaced };

// The storage layer: the local file, the server's copy and the bucket's. Outcomes go to its listener.
class ISaveController {
public:
    virtual ~ISaveController() = default;

    // Writes the local file, then sends the remote copy when due or forced.
    virtual void Save(const SaveRequest& request) = 0;
    void Save(std::string_view content, std::string_view filePath, std::string_view dataName, bool forceRemoteSave) {
        Save(SaveRequest{content, filePath, dataName, forceRemoteSave});
    }
    virtual void LoadLocal(const std::string& filePath) = 0;
    virtual void LoadRemote(const std::string& dataName) = 0;
    virtual void LoadS3(const std::string& dataName) = 0;

    // The local file's bytes as they are, for a decrypted text that turned out to be no save.
    virtual std::optional<std::string> ReadLocalPlain(const std::string& filePath) const = 0;
    // Moves the local file out of the way under a name of its own that says why, so that nothing written later
    // replaces it; of the files so kept, the newest few remain. When it cannot be moved, local writes stop for
    // the life of this controller. False then.
    virtual bool SetAsideLocal(const std::string& filePath, SetAsideReason reason) = 0;
};

} // namespace Tamsel::Save
