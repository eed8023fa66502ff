#pragma once

#include "Core/Game/Server/GeoIpResult.h"

#include <functional>

namespace Tamsel::Core {

// The device's country through a public geo-IP service, asked at registration and login.
class ICallGeoIp {
public:
    virtual ~ICallGeoIp() = default;

    // The current reply: null until the first lookup has begun, then a record with the defaults until a reply
    // has been read onto it.
    virtual const GeoIpResult* geoData() const = 0;
    // Looks the country up; `onOk` gets the reply, `onFail` is called when there is none. Both on the main
    // thread, possibly within the call when a cached reply answers.
    virtual void Localize(std::function<void(const GeoIpResult&)> onOk, std::function<void()> onFail) = 0;
};

} // namespace Tamsel::Core
