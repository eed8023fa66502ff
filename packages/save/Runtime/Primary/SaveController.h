#pragma once

#include "packages/save/Runtime/Primary/ISaveController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class Preferences;
}

namespace Tamsel::Save {

class ISaveDataEncoder;
class ISaveEventListener;
class ISaveRemoteService;
class ISaveTimeReader;

// Keeps a save in its three places. The local file holds the encoded JSON text alone (no header, length or
// checksum) and is written through a temporary file renamed over it, so that a crash leaves the old save or the
// new one, readable by the player alone. The remote copy is Base64 of raw DEFLATE of the same text; it is sent when
// more than minServerDelay seconds have passed since the last copy the server accepted, or when forced.
//
// Made and owned through a shared pointer: the callbacks of remote operations still open when it goes are
// dropped.
class SaveController : public ISaveController, public std::enable_shared_from_this<SaveController> {
public:
    static constexpr std::string_view LastServerSaveTimeKey = "LAST_SERVER_SAVE_TIME";
    // The end of a kept-aside file's name: the original name + this + server seconds (+ "-" and a number when
    // that name is taken).
    static constexpr std::string_view SetAsideInfix = ".unreadable-";
    static constexpr std::string_view ReplacedInfix = ".replaced-";
    // How many kept-aside files of one save remain: the newest.
    static constexpr std::size_t MaxSetAsideFiles = 3;
    // The cap on the local file's size, a hundred times a large firm's save: a larger file is kept aside. A save
    // past it is not written, and a remote copy inflates to it at most.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{32} << 20;

    SaveController(std::unique_ptr<ISaveDataEncoder> encoder, ISaveEventListener& listener,
                   ISaveRemoteService& remoteService, ISaveTimeReader& timeReader,
                   Platform::Engine::Preferences& preferences, int minServerDelay);
    ~SaveController() override;
    SaveController(const SaveController&) = delete;
    SaveController& operator=(const SaveController&) = delete;

    using ISaveController::Save;
    void Save(const SaveRequest& request) override;
    void LoadLocal(const std::string& filePath) override;
    void LoadRemote(const std::string& dataName) override;
    void LoadS3(const std::string& dataName) override;
    std::optional<std::string> ReadLocalPlain(const std::string& filePath) const override;
    bool SetAsideLocal(const std::string& filePath, SetAsideReason reason) override;

    // Server seconds of the last remote copy the server accepted (the preference "LAST_SERVER_SAVE_TIME"), 0
    // before the first.
    int LastServerSaveTime() const;
    int minServerDelay() const { return _minServerDelay; }
    bool LocalWritesStopped() const { return localWritesStopped; }

private:
    void SaveLocal(const SaveRequest& request);
    void SaveRemote(const SaveRequest& request);
    // The kept-aside files of that save past the newest MaxSetAsideFiles are removed.
    static void PruneSetAside(const std::string& filePath);
    using Outcome = void (ISaveEventListener::*)(const std::string&);
    // What takes a copy's body from afar: its text, inflated to the cap, goes to `success`, or why not to
    // `failure`; nothing once the controller is gone.
    static std::function<void(const std::string&)> CopyReceiver(std::weak_ptr<SaveController> self, Outcome success,
                                                                Outcome failure);

    std::unique_ptr<ISaveDataEncoder> encoder;
    ISaveEventListener& listener;
    ISaveRemoteService& remoteService;
    ISaveTimeReader& timeReader;
    Platform::Engine::Preferences& preferences;
    int _minServerDelay;
    bool localWritesStopped = false;
};

} // namespace Tamsel::Save
