/*
 * Writes a save to the local file and, when due, to the server, and loads it back from the file,
 * the server or the bucket. A save runs the local step, then the remote one, and neither waits on
 * the other's outcome. Local results reach the listener before the call returns, while remote ones
 * come through callbacks that hold the controller weakly. One size cap binds saving and loading
 * alike, so that nothing is stored that could not be read again. A local file that cannot be read
 * is renamed rather than overwritten, and if that fails a flag stops further local writes.
 */
#include "packages/save/Runtime/Primary/SaveController.h"

#include "packages/compression/Runtime/Primary/ZipWrapper.h"
#include "packages/save/Runtime/Secondary/ISaveDataEncoder.h"
#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Tamsel::Save {

using Platform::Engine::Log;
using Compression::ZipWrapper;

namespace {

const std::string SaveErrorPrefix = "#Save# Exception thrown while trying to save. Exception Message: ";
const std::string LoadErrorPrefix = "#Save# Exception thrown while trying to load. Exception Message: ";

std::string PastCap(std::uintmax_t bytes) {
    return std::to_string(bytes) + " bytes, past the cap of " + std::to_string(SaveController::MaxFileBytes) +
           " bytes that a load reads";
}

// The text of a copy from afar, inflated to the local file's cap at most: a copy that could not be loaded again
// once written locally is refused here. nullopt then, with `error` saying why.
std::optional<std::string> CopyText(const std::string& body, std::string& error) {
    // The flag tells an inflation stopped by the cap from one that ended by itself, so the text
    // must not be used before the flag is checked.
    bool pastCap = false;
    std::string text = ZipWrapper::DecompressToString(body, SaveController::MaxFileBytes, &pastCap);
    if (pastCap) {
        error = "#Save# The copy inflates to more than " + std::to_string(SaveController::MaxFileBytes) +
                " bytes, the cap a load reads; it is refused.";
        return std::nullopt;
    }
    // Measures the returned text itself, whatever the flag said, because this is the size a local
    // file would have to hold.
    if (text.size() > SaveController::MaxFileBytes) {
        error = "#Save# The copy holds " + PastCap(text.size()) + "; it is refused.";
        return std::nullopt;
    }
    return text;
}

// The order of a kept-aside file among the others: its server seconds, then its number; nullopt for a file of
// another name.
std::optional<std::pair<long long, int>> SetAsideOrder(const std::string& name, const std::string& base) {
    // For base "save.json", the name "save.json.unreadable-1700-2" leaves the rest "1700-2" and
    // gives (1700, 2). Both infixes are tried, so unreadable and replaced files fall into one
    // common order.
    for (std::string_view infix : {SaveController::SetAsideInfix, SaveController::ReplacedInfix}) {
        const std::string prefix = base + std::string(infix);
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        try {
            std::size_t used = 0;
            const long long seconds = std::stoll(rest.substr(0, dash), &used);
            // stoll stops quietly at the first character that is no digit, so "1700x" would pass
            // as 1700 without this comparison.
            if (used != rest.substr(0, dash).size()) return std::nullopt;
            // A name without a dash counts as number 1, since SetAsideLocal starts its suffixes at
            // 2. The plain name thus sorts as the oldest of its second.
            int number = 1;
            if (dash != std::string::npos) {
                number = std::stoi(rest.substr(dash + 1), &used);
                if (used != rest.size() - dash - 1) return std::nullopt;
            }
            return std::make_pair(seconds, number);
        } catch (const std::exception&) {
            // Text without digits or a number out of range makes the parsers throw. Such a file
            // counts as foreign, and pruning leaves it alone.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

// The encoder is owned, but the other four collaborators are held by reference and must outlive
// the controller.
SaveController::SaveController(std::unique_ptr<ISaveDataEncoder> encoder, ISaveEventListener& listener,
                               ISaveRemoteService& remoteService, ISaveTimeReader& timeReader,
                               Platform::Engine::Preferences& preferences, int minServerDelay)
    : encoder(std::move(encoder)), listener(listener), remoteService(remoteService), timeReader(timeReader),
      preferences(preferences), _minServerDelay(minServerDelay) {}

// Defined here because the header only forward-declares the encoder, and unique_ptr needs the
// complete type to delete it.
SaveController::~SaveController() = default;

int SaveController::LastServerSaveTime() const { return preferences.GetInt(LastServerSaveTimeKey, 0); }

void SaveController::Save(const SaveRequest& request) {
    SaveLocal(request);
    // Whatever became of the local file.
    SaveRemote(request);
}

void SaveController::SaveLocal(const SaveRequest& request) {
    const std::string path(request.filePath);
    // Tested before anything is encoded or written, because the file that SetAsideLocal failed to
    // move is still at this path and a write would replace it.
    if (localWritesStopped) {
        listener.OnLocalSaveError(SaveErrorPrefix + "an unreadable save at " + path +
                                  " could not be kept aside, so nothing replaces it.");
        return;
    }
    // The cap is applied to the encoded bytes, not the text, because LoadLocal reads the encoded
    // file under the same cap. A cipher's padding can therefore push a text just under the cap
    // over it.
    std::optional<Platform::Crypto::Bytes> bytes = encoder->EncodeData(request.content);
    if (!bytes) {
        listener.OnLocalSaveError(SaveErrorPrefix + "the text could not be encoded.");
        return;
    }
    // A file the next load would refuse: the last save stays in its place.
    if (bytes->size() > MaxFileBytes) {
        listener.OnLocalSaveError(SaveErrorPrefix + "the save holds " + PastCap(bytes->size()) + "; " + path +
                                  " keeps the last save.");
        return;
    }
    // Folders are made as needed; the old file stays whole until the new one has reached the disk.
    if (!Platform::Engine::WriteFileAtomic(path, Platform::Crypto::AsChars(*bytes),
                                           Platform::Engine::PrivateFileMode)) {
        listener.OnLocalSaveError(SaveErrorPrefix + "the file " + path + " could not be written.");
        return;
    }
    listener.OnLocalSaveSuccess();
}

void SaveController::SaveRemote(const SaveRequest& request) {
    const std::int32_t now = timeReader.GetCurrentTimestamp();
    // A last copy dated after now (a clock set back, a damaged preference) says nothing: the copy is due.
    const std::int64_t since = static_cast<std::int64_t>(now) - LastServerSaveTime();
    // With a delay of 300 and a last copy at 1000, a save at 1300 is not yet due, one at 1301 is,
    // and one at 900 is due because the difference is -100.
    const bool due = since < 0 || since > _minServerDelay;
    // A copy that is neither due nor forced ends here without a word to the listener, so a save
    // does not promise a remote outcome.
    if (!due && !request.forceRemoteSave) return;
    if (!request.remoteAllowed) {
        Log::Warning("#Save# The remote copy is held back: the server holds a save this game did not start from.");
        listener.OnRemoteSaveError("#Save# REMOTE SAVE HELD BACK");
        return;
    }
    // A copy that a load would refuse is not sent in place of the server's last one.
    if (request.content.size() > MaxFileBytes) {
        listener.OnRemoteSaveError("#Save# The save holds " + PastCap(request.content.size()) +
                                   "; the remote copy is not sent.");
        return;
    }
    std::string body = ZipWrapper::CompressString(request.content);
    if (body.empty()) {
        listener.OnRemoteSaveError("#Save# The save could not be packed.");
        return;
    }
    // The callbacks must not keep the controller alive. If no shared pointer owns it, this weak
    // pointer is empty and every reply would be dropped silently.
    std::weak_ptr<SaveController> self = weak_from_this();
    remoteService.Save(
        std::string(request.dataName), body, request.dataTime != 0 ? request.dataTime : now,
        [self] {
            std::shared_ptr<SaveController> controller = self.lock();
            if (!controller) return;
            // The time of acceptance is stored, not the stamp sent with the copy, and the next
            // delay counts from it. The error callback leaves the preference alone, so after a
            // failed call the next save is judged against the older time. It is stored before the
            // listener is told, so LastServerSaveTime is already current there.
            controller->preferences.SetInt(LastServerSaveTimeKey, controller->timeReader.GetCurrentTimestamp());
            controller->listener.OnRemoteSaveSuccess();
        },
        [self](const std::string& code) {
            if (std::shared_ptr<SaveController> controller = self.lock())
                controller->listener.OnRemoteSaveError("#Save# SAVE CALL ERROR CODE: " + code);
        });
}

void SaveController::LoadLocal(const std::string& filePath) {
    std::error_code error;
    // Asked separately because a failed read looks the same for a missing file and an unreadable
    // one. Setting aside a missing file would fail at the rename and stop local writes, which
    // would block a new player's first save.
    const bool exists = std::filesystem::exists(filePath, error);
    std::string readError;
    std::optional<std::string> bytes = Platform::Engine::ReadFile(filePath, MaxFileBytes, &readError);
    if (!bytes) {
        // A file that is there but cannot be read (or is past the cap) must not be replaced by the next save.
        if (exists) SetAsideLocal(filePath, SetAsideReason::Unreadable);
        // Reported after the move, so a save started from within this callback finds the path free
        // or local writes stopped.
        listener.OnLocalLoadError(LoadErrorPrefix + (exists ? readError + "." : "no file at " + filePath + "."));
        return;
    }
    // A file that does not decrypt is taken as it is: a plain JSON file is read too.
    std::optional<std::string> text = encoder->DecodeData(Platform::Crypto::AsBytes(*bytes));
    // Success means only that the file was read. Bytes that do not decode are passed on too, so
    // the listener has to judge whether the text is a save.
    listener.OnLocalLoadSuccess(text ? *text : *bytes);
}

// A plain file can by chance decrypt to noise with valid padding, and LoadLocal then reports that
// noise. This skips the encoder and returns the bytes on disk, or nullopt when they cannot be read
// within the cap.
std::optional<std::string> SaveController::ReadLocalPlain(const std::string& filePath) const {
    return Platform::Engine::ReadFile(filePath, MaxFileBytes);
}

bool SaveController::SetAsideLocal(const std::string& filePath, SetAsideReason reason) {
    const std::string_view infix = reason == SetAsideReason::Replaced ? ReplacedInfix : SetAsideInfix;
    const std::string stem = filePath + std::string(infix) + std::to_string(timeReader.GetCurrentTimestamp());
    std::string target = stem;
    std::error_code error;
    // A second file set aside in second 1700 finds "...-1700" taken and becomes "...-1700-2". The
    // search matters because a rename can replace an existing target.
    for (int n = 2; std::filesystem::exists(target, error) && n < 1000; ++n) target = stem + "-" + std::to_string(n);
    std::filesystem::rename(filePath, target, error);
    // The move counts only if the rename reported no error and the target is really there.
    // Otherwise the flag stops SaveLocal, while SaveRemote does not look at it and can still send
    // copies.
    if (error || !std::filesystem::exists(target)) {
        localWritesStopped = true;
        Log::Error("#Save# The local save " + filePath + " could not be kept aside (" + error.message() +
                   "); it will not be replaced.");
        return false;
    }
    Log::Warning(std::string("#Save# The ") + (reason == SetAsideReason::Replaced ? "replaced" : "unreadable") +
                 " local save was kept aside as " + target + ".");
    // Pruning comes after the move, so the file just set aside is counted among the kept ones.
    PruneSetAside(filePath);
    return true;
}

void SaveController::PruneSetAside(const std::string& filePath) {
    const std::filesystem::path path(filePath);
    const std::string base = path.filename().string();
    std::vector<std::pair<std::pair<long long, int>, std::filesystem::path>> kept;
    std::error_code error;
    // A folder that cannot be opened yields no entries, so nothing is removed then.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error))
        if (auto order = SetAsideOrder(entry.path().filename().string(), base)) kept.emplace_back(*order, entry.path());
    if (kept.size() <= MaxSetAsideFiles) return;
    // Newest first, by seconds and then number. Of (1600, 1), (1700, 1), (1650, 1) and (1700, 2),
    // the last three by age stay and (1600, 1) goes.
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = MaxSetAsideFiles; i < kept.size(); ++i) {
        std::filesystem::remove(kept[i].second, error);
        Log::Info("#Save# The older kept-aside save " + kept[i].second.string() + " is removed.");
    }
}

void SaveController::LoadRemote(const std::string& dataName) {
    std::weak_ptr<SaveController> self = weak_from_this();
    remoteService.LoadServerCall(
        dataName, CopyReceiver(self, &ISaveEventListener::OnRemoteLoadSuccess, &ISaveEventListener::OnRemoteLoadError),
        [self](const std::string& code) {
            if (std::shared_ptr<SaveController> controller = self.lock())
                controller->listener.OnRemoteLoadError("#Save# LOAD CALL ERROR CODE: " + code);
        });
}

void SaveController::LoadS3(const std::string& dataName) {
    std::weak_ptr<SaveController> self = weak_from_this();
    // The bucket's error is already a description, so it is passed on unchanged, whereas
    // LoadRemote puts a prefix before a bare code.
    remoteService.LoadWebRequest(
        dataName, CopyReceiver(self, &ISaveEventListener::OnS3LoadSuccess, &ISaveEventListener::OnS3LoadError),
        [self](const std::string& error) {
            if (std::shared_ptr<SaveController> controller = self.lock()) controller->listener.OnS3LoadError(error);
        });
}

// Serves both remote loads: the two member pointers choose which pair of listener methods hears
// the result. The text is only inflated and measured here, not parsed or written to the local
// file.
std::function<void(const std::string&)> SaveController::CopyReceiver(std::weak_ptr<SaveController> self,
                                                                     Outcome success, Outcome failure) {
    return [self = std::move(self), success, failure](const std::string& body) {
        // The locked pointer lives until the callback ends, so the controller survives even if the
        // listener lets go of its last owner meanwhile.
        std::shared_ptr<SaveController> controller = self.lock();
        if (!controller) return;
        std::string error;
        if (std::optional<std::string> text = CopyText(body, error))
            (controller->listener.*success)(*text);
        else
            (controller->listener.*failure)(error);
    };
}

} // namespace Tamsel::Save
