#pragma once

#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Save {

class ISaveController;
class ISaveTimeReader;
class SaveCoreAdapter;
struct SaveSettings;

// SaveService<T> without its root type: the load chain, the saves and the rules that keep a player's
// progress. SaveService<T> adds making, building and reading roots of its type.
//
// Loading: the local file; when its root is older than the profile's data_save_time, the bucket's copy;
// when that cannot be had or is older than data_save_time too, the server's copy. Of two roots the one with
// the larger timestamp wins (a tie keeps the one held). A local file that decrypts into something that is no
// root is tried as plain JSON; one that is no root either way is kept aside, never overwritten.
//
// Saving is refused while a load runs and before the first load has ended, so that a root nobody loaded
// never replaces the player's file. No remote copy goes while the profile's data_save_time is above the
// timestamp of the root the game started from (that newer copy could not be fetched); the hold ends when a
// copy of this game's is accepted by the server. The hold outlives the launch (the preference
// "SAVE_REMOTE_HOLD"): the local saves made meanwhile descend from no server copy, however new their stamps,
// so the next loads fetch the server's copy whatever the local stamp says, and play it when it comes (the
// local file is kept aside). A root that cannot be written as JSON writes nothing.
//
// A root of a newer game than this one, of an older one (version 0 or below; the new game begun in its place is
// marked so, see GamePersistentModelBase), or dated more than a day after the server clock is refused wherever it
// comes from: a local one is kept aside like an unreadable file, a remote one counts as missing. Saves are
// stamped by the game's clock, which a run faster than the wall clock moves on ahead of the server's: the latest
// stamp this device wrote is kept (the preference "SAVE_OWN_STAMP"), and a root dated no later than it is this
// device's own, however far ahead of the server clock.
//
// A load and a save each tell their own listener: a save asked for while a remote copy is being fetched does
// not take the load's listener.
class SaveServiceBase : public ISaveService, public ISaveEventListener {
public:
    SaveServiceBase();
    ~SaveServiceBase() override;
    SaveServiceBase(const SaveServiceBase&) = delete;
    SaveServiceBase& operator=(const SaveServiceBase&) = delete;

    virtual void Inject(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    void Load(ISaveDataEventListener* listener) override;
    void Save(ISaveDataEventListener* listener) override;
    void ForceSaveInRemote(ISaveDataEventListener* listener) override;
    void ResetPersistentModel() override;
    std::shared_ptr<GamePersistentModelBase> PersistentModelBase() const override { return persistentModel; }
    std::shared_ptr<GamePersistentModelBase> LastSerializedModelBase() const override { return lastModelSerialized; }

    void OnLocalSaveSuccess() override;
    void OnLocalLoadSuccess(const std::string& text) override;
    void OnLocalSaveError(const std::string& text) override;
    void OnLocalLoadError(const std::string& text) override;
    void OnRemoteSaveSuccess() override;
    void OnRemoteLoadSuccess(const std::string& text) override;
    void OnRemoteSaveError(const std::string& text) override;
    void OnRemoteLoadError(const std::string& text) override;
    void OnS3LoadSuccess(const std::string& text) override;
    void OnS3LoadError(const std::string& text) override;

    // The root that wins of the two: the candidate only when it is newer; a new root when there is neither.
    std::shared_ptr<GamePersistentModelBase> SelectBestSaveModel(std::shared_ptr<GamePersistentModelBase> current,
                                                                 std::shared_ptr<GamePersistentModelBase> candidate);

    const std::string& LocalSavePath() const { return localPath; }
    bool IsLoading() const { return loading; }
    // Whether remote copies are held back now (see above).
    bool RemoteSavesHeld() const;

protected:
    virtual std::shared_ptr<GamePersistentModelBase> CreateNewModel() = 0;
    virtual std::shared_ptr<GamePersistentModelBase> GenerateModel() = 0;
    virtual std::optional<std::string> SerializeModel(const GamePersistentModelBase& root) = 0;
    virtual std::shared_ptr<GamePersistentModelBase> DeserializeModel(const std::string& text) = 0;

    Platform::DI::DiContainer* container = nullptr;

private:
    static constexpr std::string_view RemoteHoldKey = "SAVE_REMOTE_HOLD";
    static constexpr std::string_view OwnStampKey = "SAVE_OWN_STAMP";
    // How far after the server clock a root may be dated (clocks of devices and servers drift).
    static constexpr std::int64_t MaxSaveTimeAhead = 24 * 60 * 60;

    // The latest stamp of a save this device wrote, 0 before the first.
    std::int32_t OwnLatestStamp() const;
    // Why a read root must not be played, or nullopt.
    std::optional<std::string> Refusal(const GamePersistentModelBase& root) const;
    // The root of a text, or null when it is none or refused (then `refusal` says why).
    std::shared_ptr<GamePersistentModelBase> ReadRoot(const std::string& text, const std::string& source,
                                                      std::string* refusal = nullptr);

    void SaveWith(ISaveDataEventListener* listener, bool forceRemote);
    void TryS3Load();
    // Whether the server's save is at least as new as the root held; logs either way, and ends the load as
    // failed when it is older.
    bool ServerSaveIsNewer(const std::string& source);
    void TryRemoteLoad();
    void FinishLoad(bool finished);
    std::int32_t ServerSaveTime() const;

    const SaveSettings* settings = nullptr;
    SaveCoreAdapter* adapter = nullptr;
    const Core::User::UserModel* user = nullptr;
    Platform::Engine::Preferences* preferences = nullptr;
    const ISaveTimeReader* clock = nullptr;

    std::shared_ptr<GamePersistentModelBase> persistentModel;
    std::shared_ptr<GamePersistentModelBase> lastModelSerialized;
    std::string localPath;
    std::shared_ptr<ISaveController> saveController;
    ISaveDataEventListener* loadListener = nullptr;
    ISaveDataEventListener* saveListener = nullptr;

    bool loading = false;
    bool loaded = false;
    // The server's own copy was read in this load: nothing newer is on the server.
    bool remoteCopyFetched = false;
    // A copy from the bucket or the server became the root in this load.
    bool copyFromAfar = false;
    // A root of an older game was refused in this load.
    bool olderGameRefused = false;
    // The root in use when this load began.
    std::shared_ptr<GamePersistentModelBase> begunWith;
    // A hold left by an earlier launch: the local root descends from no server copy.
    bool heldByEarlierLaunch = false;
    // The local root while the server's copy is fetched in its place under a hold from an earlier launch.
    std::shared_ptr<GamePersistentModelBase> unrelatedLocal;
    // The newest server copy this game descends from: the started-from root's, then each accepted copy's.
    std::int32_t remoteBaseline = 0;
    // The stamp of the latest root sent as a remote copy.
    std::int32_t lastRemoteStamp = 0;
};

} // namespace Tamsel::Save
