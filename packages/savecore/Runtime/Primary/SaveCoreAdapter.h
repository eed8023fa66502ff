/*
 * Hands out the two parts of the storage layer, encoders and a save controller, with the container
 * kept for what the controller needs.
 */
#pragma once

#include "packages/save/Runtime/Primary/eSaveEncodeType.h"

#include <memory>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}

namespace Tamsel::Save {

class ISaveDataEncoder;
class ISaveEventListener;
class ISaveRemoteService;
class ISaveTimeReader;
class SaveController;

// Makes the storage layer over the bound remote service, time reader, preferences and low-level listener.
class SaveCoreAdapter {
public:
    explicit SaveCoreAdapter(Platform::DI::DiContainer& container);

    // Static, so it needs no adapter and no container; the caller owns the encoder.
    static std::unique_ptr<ISaveDataEncoder> GetEncoder(eSaveEncodeType type, std::string_view passPhrase,
                                                        std::string_view salt);
    std::shared_ptr<SaveController> GetSaveController(eSaveEncodeType type, int minServerDelay,
                                                      std::string_view passPhrase, std::string_view salt);

private:
    // Held by reference and not owned: the container must outlive the adapter.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Save
