/*
 * Builds save controllers for the save service, choosing the encoder from the requested type and
 * taking the listener, remote service, clock and preferences from the container. Those four must
 * be registered before a controller is asked for, not before the adapter is made.
 */
#include "packages/savecore/Runtime/Primary/SaveCoreAdapter.h"

#include "packages/save/Runtime/Primary/SaveController.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"
#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"
#include "packages/save/Runtime/Secondary/PlainDataEncoder.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Save {

SaveCoreAdapter::SaveCoreAdapter(Platform::DI::DiContainer& container) : container(container) {}

std::unique_ptr<ISaveDataEncoder> SaveCoreAdapter::GetEncoder(eSaveEncodeType type, std::string_view passPhrase,
                                                              std::string_view salt) {
    // Any type other than AESEncryption falls through to the plain encoder, which ignores the pass
    // phrase and salt, so a newly added type would store readable text until it gets a case here.
    if (type == eSaveEncodeType::AESEncryption) return std::make_unique<AESDataEncoder>(passPhrase, salt);
    return std::make_unique<PlainDataEncoder>();
}

// Makes a new controller on each call; the caller shares ownership of it, and the adapter keeps
// none.
std::shared_ptr<SaveController> SaveCoreAdapter::GetSaveController(eSaveEncodeType type, int minServerDelay,
                                                                   std::string_view passPhrase, std::string_view salt) {
    // Resolved here, not when the adapter is made: the listener is the save service, which holds the adapter.
    return std::make_shared<SaveController>(GetEncoder(type, passPhrase, salt), container.Resolve<ISaveEventListener>(),
                                            container.Resolve<ISaveRemoteService>(),
                                            container.Resolve<ISaveTimeReader>(),
                                            container.Resolve<Platform::Engine::Preferences>(), minServerDelay);
}

} // namespace Tamsel::Save
