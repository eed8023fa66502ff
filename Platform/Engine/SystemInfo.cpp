/*
 * Answers questions about the device from one process-wide state, where values that were set win
 * over the built-in answers. Both identifiers go through the same lookup, which makes a random id
 * on first use and keeps it in the preferences store if one is set, otherwise in memory. Setting a
 * store later does not copy the in-memory ids into it, so it has to be set before the first
 * identifier is read for that id to persist.
 */
#include "Platform/Engine/SystemInfo.h"

#include "Platform/Engine/Preferences.h"

#include <sys/utsname.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>

namespace Platform::Engine {
namespace {

struct SystemInfoState {
    std::optional<std::string> name;
    std::optional<std::string> model;
    bool trackingLimited = false;
    // Not owned; the caller keeps it alive while it is set here.
    Preferences* store = nullptr;
    // The identifiers of a process without a store.
    std::map<std::string, std::string> unstored;
};

SystemInfoState& State() {
    static SystemInfoState state;
    return state;
}

// A version 4 UUID in lower case: 122 random bits from the system's random source.
std::string RandomId() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Each 32-bit draw fills four bytes, lowest byte first.
        const std::uint32_t word = source();
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The high four bits of byte 6 hold the UUID version: 0xff becomes 0x4f.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    // The top two bits of byte 8 hold the variant, binary 10: 0xff becomes 0xbf.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    std::string text;
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give the 8-4-4-4-12 digit groups.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

std::string IdentifierOf(const char* key) {
    SystemInfoState& state = State();
    if (state.store) {
        std::string id = state.store->GetString(key);
        // An empty stored value counts as no id and is replaced.
        if (id.empty()) {
            id = RandomId();
            state.store->SetString(key, id);
        }
        return id;
    }
    std::string& id = state.unstored[key];
    if (id.empty()) id = RandomId();
    return id;
}

} // namespace

std::string SystemInfo::deviceName() { return State().name.value_or("Desktop"); }
void SystemInfo::SetDeviceName(std::string name) { State().name = std::move(name); }

std::string SystemInfo::deviceModel() {
    if (State().model) return *State().model;
    utsname system{};
    if (uname(&system) != 0) return "Desktop";
    return std::string(system.sysname) + " " + system.machine;
}
void SystemInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }

std::string SystemInfo::deviceUniqueIdentifier() { return IdentifierOf(UniqueIdentifierKey); }

std::string SystemInfo::advertisingIdentifier() {
    // Limiting hides the id without deleting it, so lifting the limit brings the same one back.
    if (State().trackingLimited) return {};
    return IdentifierOf(AdvertisingIdentifierKey);
}

bool SystemInfo::advertisingTrackingLimited() { return State().trackingLimited; }
void SystemInfo::SetAdvertisingTrackingLimited(bool limited) { State().trackingLimited = limited; }

std::string SystemInfo::NewRandomIdentifier() { return RandomId(); }

void SystemInfo::SetIdentifierStore(Preferences* store) { State().store = store; }

// Lets go of the store but leaves the ids written in it.
void SystemInfo::Reset() { State() = SystemInfoState{}; }

} // namespace Platform::Engine
