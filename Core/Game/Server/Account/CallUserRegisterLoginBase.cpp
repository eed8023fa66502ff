/*
 * Lets a registration or login succeed only once its game data is at hand. OnTerminatedOk takes
 * session and time from the reply, then tries the cached bundle, then a download, and last a
 * refresh from the server. The cached path ends at once; the others carry the callbacks outside
 * the call until EndOk or EndWithoutGameData finishes it. FinishedOk, where the derived calls do
 * their own work, runs only when the data is there.
 */
#include "Core/Game/Server/Account/CallUserRegisterLoginBase.h"

#include "Core/Game/Base/Model/Game/GameDataBundleCache.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallGameDataRefresh.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/IGenericDownloader.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/User/Controller/UserController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core {

using Game::Base::Model::GameDataBundleCache;
using Platform::Engine::Log;

void CallUserRegisterLoginBase::Inject(Platform::DI::DiContainer& container) {
    CallBase::Inject(container);
    _serverTime = &container.Resolve<ServerTimeController>();
    gameData = &container.Resolve<Game::Base::Model::IGameStaticModel>();
    dynamicData = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
    player = &container.Resolve<User::UserModel>();
    // May be null, unlike the resolved members; ShowPlayer then does nothing.
    userController = container.TryResolve<User::UserController>();
    serverSettings = &container.Resolve<CoreServerSettings>();
    rankingData = &container.Resolve<Game::Base::System::IRankingController>();
    _genericDownloader = &container.Resolve<IGenericDownloader>();
    _callFactory = &container.Resolve<CallFactory>();
}

std::shared_ptr<CallUserRegisterLoginBase> CallUserRegisterLoginBase::Self() {
    // The lambdas below hold this pointer, which keeps the call alive until the download or
    // refresh has ended.
    return std::static_pointer_cast<CallUserRegisterLoginBase>(shared_from_this());
}

void CallUserRegisterLoginBase::ShowPlayer() {
    if (userController) userController->Show(player);
}

void CallUserRegisterLoginBase::OnTerminatedOk() {
    serverSettings->SetSession(session);
    _serverTime->SetServerReferenceTime(time_reference);

    const std::string& name = gameDataBundle.bundleName;
    const std::string& crc = gameDataBundle.crc;
    const bool named = GameDataBundleCache::IsValidBundleName(name) && GameDataBundleCache::IsValidCrc(crc);
    // The name and checksum are validated first, so the cache is never asked for a malformed one.
    if (named && gameData->UseBundleInCache(name, crc)) {
        FinishedOk();
        CallBase::OnTerminatedOk();
        return;
    }
    // Not a success yet: that waits for the game data.
    EndLater();
    // The exchange leaves both members null, so the call cannot report its end before the game
    // data is settled.
    HeldCallbacks held{std::exchange(_actionOnOk, nullptr), std::exchange(_actionOnFail, nullptr)};
    if (!named) {
        // Neither goes into an address: the data comes from the server instead.
        Log::Error("#Server# The reply to \"" + _command + "\" names no usable game-data bundle");
        RefreshFromServer(std::move(held), "(no usable bundle named)");
        return;
    }
    DownloadBundle(std::move(held));
}

void CallUserRegisterLoginBase::DownloadBundle(HeldCallbacks held) {
    auto self = Self();
    // The bucket address ends with "/"; the name is one plain file name.
    const std::string url = serverSettings->S3URL() + gameDataBundle.bundleName;
    // Both lambdas share one set of callbacks, and the one that runs moves them out.
    auto shared = std::make_shared<HeldCallbacks>(std::move(held));
    _genericDownloader->DownloadText(
        url, BundleTries, 0.0f,
        [self, shared, url](const std::string& text) {
            if (self->gameData->SetAndSave(self->gameDataBundle.bundleName, self->gameDataBundle.crc, text)) {
                self->EndOk(std::move(*shared));
                return;
            }
            // A text that does not match is not downloaded again but replaced by the server's
            // data.
            self->RefreshFromServer(std::move(*shared), url + " (its text does not match the checksum)");
        },
        [self, shared, url](int status) {
            self->RefreshFromServer(std::move(*shared), url + " error code " + std::to_string(status));
        });
}

void CallUserRegisterLoginBase::RefreshFromServer(HeldCallbacks held, const std::string& what) {
    auto self = Self();
    std::shared_ptr<CallGameDataRefresh> refresh = _callFactory->Create<CallGameDataRefresh>();
    if (!refresh) {
        EndWithoutGameData(std::move(held));
        return;
    }
    auto shared = std::make_shared<HeldCallbacks>(std::move(held));
    refresh->Call(
        [self, shared](CallBase&) { self->EndOk(std::move(*shared)); },
        [self, shared, what](CallBase&) {
            Log::Error("FATAL ERROR: Unable to download gameData bundle " + what + " and unable to get from server");
            self->EndWithoutGameData(std::move(*shared));
        });
}

void CallUserRegisterLoginBase::EndOk(HeldCallbacks held) {
    _actionOnOk = std::move(held.onOk);
    _actionOnFail = std::move(held.onFail);
    // Runs before the base class reports success, so the caller's callback finds the profile
    // already updated, as on the cached path.
    FinishedOk();
    CallBase::OnTerminatedOk();
    ReleaseCallbacks();
    PublishLateEnd();
}

void CallUserRegisterLoginBase::EndWithoutGameData(HeldCallbacks held) {
    // Success can no longer happen, so its callback is dropped and only the failure one is put
    // back.
    _actionOnOk = nullptr;
    _actionOnFail = std::move(held.onFail);
    // Result and code must be set before OnTerminatedFail, because the failure callback reads them
    // from the call.
    result = RESULT_FATAL_ERROR;
    errorCode = tamsel::ErrorCodes::ErrorDownloadingGameData;
    OnTerminatedFail();
    ReleaseCallbacks();
    PublishLateEnd();
}

} // namespace Tamsel::Core
