#include "Core/Game/InApp/InAppSystem.h"

#include "Platform/Engine/SystemInfo.h"

namespace Tamsel::Core::InApp {

using Platform::Engine::SystemInfo;

std::string InAppSystem::GetIDFA() {
    std::string id = SystemInfo::advertisingTrackingLimited() ? std::string() : SystemInfo::advertisingIdentifier();
    return id.empty() ? SystemInfo::deviceModel() : id;
}

std::string InAppSystem::GetIDFV() { return SystemInfo::deviceUniqueIdentifier(); }

} // namespace Tamsel::Core::InApp
