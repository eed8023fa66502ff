/*
 * Runs a player's save from load to write. Initialize makes the storage controller; Load then
 * starts a chain in which each storage callback either ends the load or asks the next source:
 * local file, bucket, server. Every path through that chain ends in FinishLoad, which opens the
 * way for saves and decides whether remote copies are held back. Save and ForceSaveInRemote share
 * SaveWith, whose results come back through the save callbacks. Inject comes first, then
 * Initialize, Load and only then a save.
 */
#include "packages/savecore/Runtime/Primary/SaveServiceBase.h"

#include "Core/Game/Server/SecretSettings.h"
#include "Core/Game/User/UserModel.h"
#include "packages/save/Runtime/Primary/SaveController.h"
#include "packages/save/Runtime/Primary/eSaveEncodeType.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"
#include "packages/savecore/Runtime/Primary/ISaveDataEventListener.h"
#include "packages/savecore/Runtime/Primary/SaveCoreAdapter.h"
#include "packages/savecore/Runtime/Primary/SaveSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Save {

using Platform::Engine::Log;

SaveServiceBase::SaveServiceBase() = default;
SaveServiceBase::~SaveServiceBase() = default;

// Keeps plain pointers into the container, so what it resolves must outlive this service.
// Initialize uses the container again for the secrets.
void SaveServiceBase::Inject(Platform::DI::DiContainer& c) {
    container = &c;
    settings = &c.Resolve<SaveSettings>();
    adapter = &c.Resolve<SaveCoreAdapter>();
    user = &c.Resolve<Core::User::UserModel>();
    // Preferences and clock may be absent. Without preferences neither the hold nor the own stamp
    // outlasts this launch; without a clock the check against future dates is off.
    preferences = c.TryResolve<Platform::Engine::Preferences>();
    clock = c.TryResolve<ISaveTimeReader>();
}

std::int32_t SaveServiceBase::OwnLatestStamp() const { return preferences ? preferences->GetInt(OwnStampKey) : 0; }

// Checks the version before the date, so a root that fails both is reported by its version. With a
// clock at 1,000,000 the limit is 1,086,400: a root stamped 1,090,000 is refused, unless this
// device has itself written a stamp of 1,090,000 or later.
std::optional<std::string> SaveServiceBase::Refusal(const GamePersistentModelBase& root) const {
    if (root.IsOfNewerGame())
        return "the save is of version " + std::to_string(root.StoredVersion()) + ", newer than this game knows";
    if (root.IsOfOlderGame())
        return "the save is of version " + std::to_string(root.StoredVersion()) + ", older than this game continues";
    // Zero stands for an unknown time and switches the date check off, so a missing clock refuses
    // nothing.
    const std::int64_t now = clock ? clock->GetCurrentTimestamp() : 0;
    // This device's own saves are stamped by the game's clock, which a fast run moves on faster than the wall's:
    // a stamp no later than the latest this device wrote is its own.
    if (now > 0 && root.timestamp > now + MaxSaveTimeAhead && root.timestamp > OwnLatestStamp())
        return "the save is dated " + std::to_string(root.timestamp) + ", more than a day after the server clock (" +
               std::to_string(now) + ") and after the latest save of this device (" + std::to_string(OwnLatestStamp()) +
               ")";
    return std::nullopt;
}

// Null has two meanings that the caller can tell apart by `refusal`: left untouched, the text was
// no root; filled in, it was a root that must not be played.
std::shared_ptr<GamePersistentModelBase> SaveServiceBase::ReadRoot(const std::string& text, const std::string& source,
                                                                   std::string* refusal) {
    std::shared_ptr<GamePersistentModelBase> root = DeserializeModel(text);
    if (!root) return nullptr;
    std::optional<std::string> why = Refusal(*root);
    if (!why) return root;
    // Remembered for FinishLoad, which marks the new game if nothing else takes the place of the
    // refused root.
    if (root->IsOfOlderGame()) olderGameRefused = true;
    Log::Error("#Save# The " + source + " save is refused: " + *why + ".");
    if (refusal) *refusal = *why;
    return nullptr;
}

// Zero means that the server holds no save, or that there is no profile to tell of one.
std::int32_t SaveServiceBase::ServerSaveTime() const { return user ? user->data_save_time : 0; }

// Starts from a clean state with a new root. On a bad path or missing secrets the controller stays
// null, and that alone makes every later Load and Save fail at once.
void SaveServiceBase::Initialize() {
    persistentModel = CreateNewModel();
    lastModelSerialized = nullptr;
    // With `loaded` cleared, saves are refused until a load has ended again.
    loading = loaded = false;
    heldByEarlierLaunch = false;
    unrelatedLocal = nullptr;
    remoteBaseline = lastRemoteStamp = 0;
    loadListener = saveListener = nullptr;
    // Checked before the path is joined as plain text to the data folder, where a ".." part would
    // lead out of it.
    if (std::optional<std::string> fault = SaveSettings::LocalPathFault(settings->localSaveFilePath)) {
        Log::Error("#Save# The local save path \"" + settings->localSaveFilePath + "\" is refused: " + *fault +
                   "; nothing is loaded or saved.");
        saveController = nullptr;
        return;
    }
    localPath = Platform::Engine::Application::persistentDataPath().string() + settings->localSaveFilePath;

    // The pass phrase and salt of the local file: bound by the project, else read from the secrets file.
    std::optional<Core::SecretSettings> read;
    // `secrets` may point into `read`, so `read` has to live until the controller has been made.
    const Core::SecretSettings* secrets = container->TryResolve<Core::SecretSettings>();
    if (!secrets) {
        read = Core::SecretSettings::Load();
        secrets = read ? &*read : nullptr;
    }
    if (!secrets) {
        Log::Error("#Save# The local save's pass phrase is not available: nothing is loaded or saved.");
        saveController = nullptr;
        return;
    }
    saveController = adapter->GetSaveController(eSaveEncodeType::AESEncryption, settings->minSecondsBetweenRemoteSaves,
                                                secrets->saveEncodeKey, secrets->saveSalt);
}

// Clearing `loading` makes load callbacks that arrive late return at once, so they touch neither
// the root nor a listener that may be gone.
void SaveServiceBase::Dispose() {
    saveController = nullptr;
    loadListener = saveListener = nullptr;
    loading = false;
}

void SaveServiceBase::ResetPersistentModel() { persistentModel = CreateNewModel(); }

// Compares stamps only. With 100 held and 100 offered the held root stays; with 101 offered the
// candidate wins.
std::shared_ptr<GamePersistentModelBase> SaveServiceBase::SelectBestSaveModel(
    std::shared_ptr<GamePersistentModelBase> current, std::shared_ptr<GamePersistentModelBase> candidate) {
    if (current && candidate) return current->timestamp < candidate->timestamp ? candidate : current;
    if (current) return current;
    if (candidate) return candidate;
    return CreateNewModel();
}

// Two separate reasons to hold: a mark from an earlier launch, or a server save newer than what
// this game descends from. With a server time of 500 and a baseline of 400 copies are held; at a
// baseline of 500 they are not.
bool SaveServiceBase::RemoteSavesHeld() const { return heldByEarlierLaunch || ServerSaveTime() > remoteBaseline; }

// ----- loading -----

void SaveServiceBase::Load(ISaveDataEventListener* listener) {
    if (!saveController) {
        Log::Error("#Save# Load asked for without a storage: Initialize has not run or has failed.");
        if (listener) listener->OnSaveDataLoadFailed();
        return;
    }
    if (loading) {
        Log::Warning("#Save# A load is running already; the second one is refused.");
        if (listener) listener->OnSaveDataLoadFailed();
        return;
    }
    // Set before the storage is called, because the load callbacks ignore anything that comes
    // while it is false.
    loading = true;
    remoteCopyFetched = copyFromAfar = olderGameRefused = false;
    // Kept so that FinishLoad can tell by pointer whether any source has replaced the root.
    begunWith = persistentModel;
    unrelatedLocal = nullptr;
    // Any value other than 0 counts as a hold; FinishLoad writes the server's save time there.
    heldByEarlierLaunch = preferences && preferences->GetInt(RemoteHoldKey) != 0;
    loadListener = listener;
    saveController->LoadLocal(localPath);
}

void SaveServiceBase::OnLocalLoadSuccess(const std::string& text) {
    if (!loading) return;
    std::string refusal;
    std::shared_ptr<GamePersistentModelBase> root = ReadRoot(text, "local", &refusal);
    // An empty refusal means the text could not be read as a root, so the plain form is worth a
    // try. A refused root was readable, and reading it again would change nothing.
    if (!root && refusal.empty()) {
        // A plain file can decrypt into noise with a padding that happens to be valid.
        std::optional<std::string> plain = saveController->ReadLocalPlain(localPath);
        // The same text would fail in the same way, so it is not parsed twice.
        if (plain && *plain != text) root = ReadRoot(*plain, "local", &refusal);
    }
    if (!root) {
        // Kept whole for a newer game or a look by hand; the next save must not replace it.
        saveController->SetAsideLocal(localPath, SetAsideReason::Unreadable);
        // Goes on as if the file could not be loaded, which moves the chain to the remote copies.
        OnLocalLoadError(refusal.empty() ? "DESERIALIZATION_ERROR" : "REFUSED_SAVE: " + refusal);
        return;
    }
    persistentModel = SelectBestSaveModel(persistentModel, root);
    Log::Info("#Save# Loaded save data from local file " + localPath);
    if (heldByEarlierLaunch && ServerSaveTime() != 0) {
        // Its stamp says nothing against the server's copy, which it never saw: that copy is fetched and wins.
        Log::Warning("#Save# The local save did not start from the server's save of " +
                     std::to_string(ServerSaveTime()) + ". Loading the server's copy.");
        // The local root steps aside for a new one, so its stamp takes no part when the fetched
        // copy is compared. FinishLoad brings it back if no copy comes.
        unrelatedLocal = std::exchange(persistentModel, CreateNewModel());
        TryS3Load();
    } else if (persistentModel->timestamp < ServerSaveTime())
        TryS3Load();
    else
        FinishLoad(true);
}

// Also called directly by OnLocalLoadSuccess for a file that gave no usable root. A missing local
// file is no dead end: the remote copies are tried next.
void SaveServiceBase::OnLocalLoadError(const std::string& text) {
    if (!loading) return;
    Log::Info(text);
    Log::Warning("#Save# Local load failed. Trying to load from remote.");
    TryS3Load();
}

// When this returns false the load has already ended and its listener has been told, so the caller
// must do nothing more. Equal stamps give a difference of 0 and count as new enough to fetch.
bool SaveServiceBase::ServerSaveIsNewer(const std::string& source) {
    // Widened to 64 bits first, so that subtracting the stamps cannot overflow.
    const std::int64_t diff = static_cast<std::int64_t>(ServerSaveTime()) - persistentModel->timestamp;
    if (diff < 0) {
        Log::Info("#Save# Remote save is older than local save by " + std::to_string(diff) + " seconds. Ignoring " +
                  source + " load operation.");
        FinishLoad(false);
        return false;
    }
    Log::Info("#Save# Remote save is newer than local save model by " + std::to_string(diff) + " seconds. Loading " +
              source + " save.");
    return true;
}

void SaveServiceBase::TryS3Load() {
    // Without a server save there is nothing to fetch; TryRemoteLoad meets the same zero and ends
    // the load with NO_REMOTE_SAVE.
    if (ServerSaveTime() == 0) {
        TryRemoteLoad();
        return;
    }
    if (ServerSaveIsNewer("S3")) saveController->LoadS3(settings->remoteSaveFilePath);
}

void SaveServiceBase::OnS3LoadSuccess(const std::string& text) {
    if (!loading) return;
    // No `refusal` is passed: an unreadable copy and a refused one both lead to the server.
    std::shared_ptr<GamePersistentModelBase> root = ReadRoot(text, "bucket's");
    if (!root) {
        TryRemoteLoad();
        return;
    }
    // Done before the age check, so a lagging copy that beats the held root is still there to play
    // if the server call fails.
    persistentModel = SelectBestSaveModel(persistentModel, root);
    // The bucket may lag behind the server: a copy older than the server's save is not the newest one.
    if (root->timestamp < ServerSaveTime()) {
        Log::Warning("#Save# The bucket copy is older than the server's save by " +
                     std::to_string(static_cast<std::int64_t>(ServerSaveTime()) - root->timestamp) +
                     " seconds. Asking the server.");
        TryRemoteLoad();
        return;
    }
    // Set only for a copy that is up to date. A lagging one must not lift a hold or push the local
    // file aside.
    copyFromAfar = true;
    Log::Info("#Save# Loaded save data from remote S3.");
    FinishLoad(true);
}

void SaveServiceBase::OnS3LoadError(const std::string& text) {
    if (!loading) return;
    Log::Warning("#Save# The bucket copy could not be read: " + text);
    TryRemoteLoad();
}

// The last source in the chain: from here the load ends, whatever the answer.
void SaveServiceBase::TryRemoteLoad() {
    if (ServerSaveTime() == 0) {
        OnRemoteLoadError("NO_REMOTE_SAVE");
        return;
    }
    if (ServerSaveIsNewer("remote")) saveController->LoadRemote(settings->remoteSaveFilePath);
}

void SaveServiceBase::OnRemoteLoadSuccess(const std::string& text) {
    if (!loading) return;
    std::shared_ptr<GamePersistentModelBase> root = ReadRoot(text, "server's");
    if (!root) {
        OnRemoteLoadError("DESERIALIZATION_ERROR");
        return;
    }
    persistentModel = SelectBestSaveModel(persistentModel, root);
    // The server gave the newest copy it holds, whatever stamp its root carries.
    remoteCopyFetched = copyFromAfar = true;
    Log::Info("#Save# Loaded save data from remote server.");
    FinishLoad(true);
}

// Reached from the storage and from two places in this class. The listener hears of a failure, yet
// FinishLoad still opens saving, so a new player with no save anywhere can begin one.
void SaveServiceBase::OnRemoteLoadError(const std::string& text) {
    if (!loading) return;
    Log::Warning("Remote load failed with error " + text);
    FinishLoad(false);
}

// Settles the root first, then the hold, then tells the listener. The order matters: the baseline
// is taken from the root finally chosen, and the hold is judged by that baseline.
void SaveServiceBase::FinishLoad(bool finished) {
    loading = false;
    loaded = true;
    if (unrelatedLocal) {
        if (copyFromAfar) {
            Log::Warning("#Save# The local save that did not start from the server's is kept aside.");
            saveController->SetAsideLocal(localPath, SetAsideReason::Replaced);
        } else {
            // Nothing came: play on with the best root there is, and keep holding.
            persistentModel = SelectBestSaveModel(unrelatedLocal, persistentModel);
            finished = false;
        }
        unrelatedLocal = nullptr;
    }
    // Nothing else came in place of an older game's save: the new game begun is marked for what it replaces.
    if (olderGameRefused && persistentModel == begunWith && persistentModel->timestamp == 0)
        persistentModel->MarkAsBegunOverOlderGame();
    begunWith = nullptr;
    // Must come before RemoteSavesHeld is asked below, or the old mark would be written back to
    // the preferences.
    if (copyFromAfar || ServerSaveTime() == 0) heldByEarlierLaunch = false;
    remoteBaseline = persistentModel->timestamp;
    // The fetched root may carry a smaller stamp than the profile. With a root of 450 and a server
    // time of 500 the baseline becomes 500, so copies are not held; without this step 500 > 450
    // would hold them.
    if (remoteCopyFetched) remoteBaseline = std::max(remoteBaseline, ServerSaveTime());
    if (preferences) {
        if (RemoteSavesHeld())
            preferences->SetInt(RemoteHoldKey, ServerSaveTime());
        else if (preferences->HasKey(RemoteHoldKey))
            preferences->DeleteKey(RemoteHoldKey);
    }
    if (RemoteSavesHeld())
        Log::Warning("#Save# The server holds a save from " + std::to_string(ServerSaveTime()) +
                     " that this game did not start from (its root is from " + std::to_string(remoteBaseline) +
                     "): no remote copy is sent.");
    // Emptied before the call, so a listener that starts another load from its callback does not
    // have its new registration wiped.
    ISaveDataEventListener* listener = std::exchange(loadListener, nullptr);
    if (!listener) return;
    if (finished)
        listener->OnSaveDataLoadFinished(*persistentModel);
    else
        listener->OnSaveDataLoadFailed();
}

// ----- saving -----

void SaveServiceBase::Save(ISaveDataEventListener* listener) { SaveWith(listener, false); }

void SaveServiceBase::ForceSaveInRemote(ISaveDataEventListener* listener) { SaveWith(listener, true); }

// Refuses first, then builds, dates and writes the root. Each early exit tells the listener and
// leaves the stored files as they were.
void SaveServiceBase::SaveWith(ISaveDataEventListener* listener, bool forceRemote) {
    const char* refusal = !saveController ? "there is no storage: Initialize has not run or has failed"
                          : loading       ? "the save data is loading"
                          : !loaded       ? "the save data has not been loaded yet"
                                          : nullptr;
    if (refusal) {
        Log::Warning(std::string("#Save# Save refused: ") + refusal + "; nothing is written.");
        if (listener) listener->OnSaveDataSaveFailed();
        return;
    }
    // One slot for all saves: a later save takes over the callbacks still due for an earlier one.
    saveListener = listener;
    // The root is filled in place: its stamp before is the one of the copy this save replaces.
    const std::int32_t replaced = persistentModel ? persistentModel->timestamp : 0;
    std::shared_ptr<GamePersistentModelBase> root = GenerateModel();
    if (!root) {
        Log::Error("#Save# The game gave no root to save; nothing is written.");
        if (listener) listener->OnSaveDataSaveFailed();
        return;
    }
    // A clock behind that copy's (another device's, or a run faster than the wall clock) must not date the save
    // earlier: the server refuses an older copy, and a load keeps the copy with the larger stamp.
    if (root->timestamp < replaced) root->timestamp = replaced;
    // OnLocalSaveSuccess takes the stamp from here, so it is set before the storage is called.
    lastModelSerialized = root;
    std::optional<std::string> text = SerializeModel(*root);
    if (!text) {
        // An empty text would replace the player's save with nothing.
        if (listener) listener->OnSaveDataSaveFailed();
        return;
    }
    SaveRequest request{*text,       localPath,       settings->remoteSaveFilePath,
                        forceRemote, root->timestamp, !RemoteSavesHeld()};
    // Noted before the storage is called, so that OnRemoteSaveSuccess finds it; a save held to the
    // local file leaves it alone.
    if (request.remoteAllowed) lastRemoteStamp = root->timestamp;
    saveController->Save(request);
}

// The own stamp only moves up, and only after the file is written, so a failed write never vouches
// for a date.
void SaveServiceBase::OnLocalSaveSuccess() {
    if (preferences && lastModelSerialized && lastModelSerialized->timestamp > OwnLatestStamp())
        preferences->SetInt(OwnStampKey, lastModelSerialized->timestamp);
    if (saveListener) saveListener->OnSaveDataSaveFinished();
}

void SaveServiceBase::OnLocalSaveError(const std::string& text) {
    Log::Error("Failed to save game to local file " + localPath + " with error " + text);
    if (saveListener) saveListener->OnSaveDataSaveFailed();
}

void SaveServiceBase::OnRemoteSaveSuccess() {
    // The server holds this game's copy now: a profile refreshed with its time must not hold later ones.
    remoteBaseline = std::max(remoteBaseline, lastRemoteStamp);
    if (saveListener) saveListener->OnSaveDataSaveFinished();
}

// The baseline stays where it was, since the server did not confirm the copy.
void SaveServiceBase::OnRemoteSaveError(const std::string& text) {
    Log::Warning("#Save# The remote copy was not saved: " + text);
    if (saveListener) saveListener->OnSaveDataSaveFailed();
}

} // namespace Tamsel::Save
