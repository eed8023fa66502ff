#pragma once

#include <string>

namespace Platform::Engine {

class Preferences;

// Facts of the device that the game reports to its server: its name and model, and two identifiers. The
// identifiers are never read from the hardware: each is a random id made once per install and kept in the
// identifier store (the app's preferences), so removing the app's data gives the device new ones. Front ends
// and tests may set the name and the model. Main thread only.
class SystemInfo {
public:
    static constexpr const char* UniqueIdentifierKey = "brovan_install_id";
    static constexpr const char* AdvertisingIdentifierKey = "brovan_advertising_id";

    // "Desktop" unless set: a desktop's host name would tell the server more about its owner than it needs.
    static std::string deviceName();
    static void SetDeviceName(std::string name);
    // The system and the machine ("Linux x86_64") unless set.
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);

    // This install's id, made on first use.
    static std::string deviceUniqueIdentifier();
    // This install's advertising id, made on first use; empty while ad tracking is limited.
    static std::string advertisingIdentifier();
    static bool advertisingTrackingLimited();
    static void SetAdvertisingTrackingLimited(bool limited);
    // A new version 4 UUID in lower case, from the system's random source: an install's id of another service.
    static std::string NewRandomIdentifier();

    // Where the identifiers are kept; null (the default) keeps them for the life of the process only. The
    // store must outlive its use here.
    static void SetIdentifierStore(Preferences* store);

    // Back to the defaults: no name, model or store set, tracking not limited, no identifiers made.
    static void Reset();
};

} // namespace Platform::Engine
