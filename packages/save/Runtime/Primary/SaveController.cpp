#include "packages/save/Runtime/Primary/SaveController.h"

#include "packages/compression/Runtime/Primary/ZipWrapper.h"
#include "packages/save/Runtime/Secondary/ISaveDataEncoder.h"
#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

#include <filesystem>
#include <system_error>

namespace Tamsel::Save {

using Platform::Engine::Log;
using Compression::ZipWrapper;

namespace {

const std::string SaveErrorPrefix = "#Save# Exception thrown while trying to save. Exception Message: ";
const std::string LoadErrorPrefix = "#Save# Exception thrown while trying to load. Exception Message: ";

} // namespace

SaveController::SaveController(std::unique_ptr<ISaveDataEncoder> encoder, ISaveEventListener& listener,
                               ISaveRemoteService& remoteService, ISaveTimeReader& timeReader,
                               Platform::Engine::Preferences& preferences, int minServerDelay)
    : encoder(std::move(encoder)), listener(listener), remoteService(remoteService), timeReader(timeReader),
      preferences(preferences), _minServerDelay(minServerDelay) {}

SaveController::~SaveController() = default;

int SaveController::LastServerSaveTime() const { return preferences.GetInt(LastServerSaveTimeKey, 0); }

void SaveController::Save(const SaveRequest& request) {
    SaveLocal(request);
    // Whatever became of the local file.
    SaveRemote(request);
}

void SaveController::SaveLocal(const SaveRequest& request) {
    const std::string path(request.filePath);
    if (localWritesStopped) {
        listener.OnLocalSaveError(SaveErrorPrefix + "an unreadable save at " + path +
                                  " could not be kept aside, so nothing replaces it.");
        return;
    }
    std::optional<Platform::Crypto::Bytes> bytes = encoder->EncodeData(request.content);
    if (!bytes) {
        listener.OnLocalSaveError(SaveErrorPrefix + "the text could not be encoded.");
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
    const bool due = since < 0 || since > _minServerDelay;
    if (!due && !request.forceRemoteSave) return;
    if (!request.remoteAllowed) {
        Log::Warning("#Save# The remote copy is held back: the server holds a save this game did not start from.");
        listener.OnRemoteSaveError("#Save# REMOTE SAVE HELD BACK");
        return;
    }
    std::string body = ZipWrapper::CompressString(request.content);
    if (body.empty()) {
        listener.OnRemoteSaveError("#Save# The save could not be packed.");
        return;
    }
    std::weak_ptr<SaveController> self = weak_from_this();
    remoteService.Save(
        std::string(request.dataName), body, request.dataTime != 0 ? request.dataTime : now,
        [self] {
            std::shared_ptr<SaveController> controller = self.lock();
            if (!controller) return;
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
    const bool exists = std::filesystem::exists(filePath, error);
    std::string readError;
    std::optional<std::string> bytes = Platform::Engine::ReadFile(filePath, MaxFileBytes, &readError);
    if (!bytes) {
        // A file that is there but cannot be read (or is past the cap) must not be replaced by the next save.
        if (exists) SetAsideLocal(filePath);
        listener.OnLocalLoadError(LoadErrorPrefix + (exists ? readError + "." : "no file at " + filePath + "."));
        return;
    }
    // A file that does not decrypt is taken as it is: a plain JSON file is read too.
    std::optional<std::string> text = encoder->DecodeData(Platform::Crypto::AsBytes(*bytes));
    listener.OnLocalLoadSuccess(text ? *text : *bytes);
}

std::optional<std::string> SaveController::ReadLocalPlain(const std::string& filePath) const {
    return Platform::Engine::ReadFile(filePath, MaxFileBytes);
}

bool SaveController::SetAsideLocal(const std::string& filePath) {
    const std::string stem = filePath + std::string(SetAsideInfix) + std::to_string(timeReader.GetCurrentTimestamp());
    std::string target = stem;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error) && n < 1000; ++n) target = stem + "-" + std::to_string(n);
    std::filesystem::rename(filePath, target, error);
    if (error || !std::filesystem::exists(target)) {
        localWritesStopped = true;
        Log::Error("#Save# The unreadable local save " + filePath + " could not be kept aside (" + error.message() +
                   "); it will not be replaced.");
        return false;
    }
    Log::Warning("#Save# The unreadable local save was kept aside as " + target + ".");
    return true;
}

void SaveController::LoadRemote(const std::string& dataName) {
    std::weak_ptr<SaveController> self = weak_from_this();
    remoteService.LoadServerCall(
        dataName,
        [self](const std::string& body) {
            if (std::shared_ptr<SaveController> controller = self.lock())
                controller->listener.OnRemoteLoadSuccess(ZipWrapper::DecompressToString(body));
        },
        [self](const std::string& code) {
            if (std::shared_ptr<SaveController> controller = self.lock())
                controller->listener.OnRemoteLoadError("#Save# LOAD CALL ERROR CODE: " + code);
        });
}

void SaveController::LoadS3(const std::string& dataName) {
    std::weak_ptr<SaveController> self = weak_from_this();
    remoteService.LoadWebRequest(
        dataName,
        [self](const std::string& body) {
            if (std::shared_ptr<SaveController> controller = self.lock())
                controller->listener.OnS3LoadSuccess(ZipWrapper::DecompressToString(body));
        },
        [self](const std::string& error) {
            if (std::shared_ptr<SaveController> controller = self.lock()) controller->listener.OnS3LoadError(error);
        });
}

} // namespace Tamsel::Save
