/*
 * Carries the geo-IP reply as optional strings and tells the JSON reader which member name fills
 * which field. ICallGeoIp hands the record to its callers, both as the current reply and as the
 * argument of the success callback. Describe is the only link between JSON names and fields, so
 * the two lists have to change together.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <optional>
#include <string>

namespace Tamsel::Core {

// The geo-IP service's reply: a flat JSON object read onto the record by member name. Only the country code
// is used. A new record has the country and continent "ND" ("No disp" as the country's name) and every other
// member null.
struct GeoIpResult {
    std::optional<std::string> geoplugin_request;
    std::optional<std::string> geoplugin_status;
    std::optional<std::string> geoplugin_credit;
    std::optional<std::string> geoplugin_city;
    std::optional<std::string> geoplugin_region;
    std::optional<std::string> geoplugin_areaCode;
    std::optional<std::string> geoplugin_dmaCode;
    // These defaults are real strings, not nulls: before a reply is read, has_value() is already
    // true here, so code that needs a known country has to compare with "ND".
    std::optional<std::string> geoplugin_countryCode = "ND";
    std::optional<std::string> geoplugin_countryName = "No disp";
    std::optional<std::string> geoplugin_continentCode = "ND";
    // Coordinates stay text as well, so a caller that wants numbers has to parse them and handle
    // null first.
    std::optional<std::string> geoplugin_latitude;
    std::optional<std::string> geoplugin_longitude;
    std::optional<std::string> geoplugin_regionCode;
    std::optional<std::string> geoplugin_regionName;
    std::optional<std::string> geoplugin_currencyCode;
    std::optional<std::string> geoplugin_currencySymbol;
    std::optional<std::string> geoplugin_currencySymbol_UTF8;
    std::optional<std::string> geoplugin_currencyConverter;

    // Pairs each JSON name with a member pointer. A field added above without a line here is not
    // offered to the reader and keeps its initial value.
    static void Describe(Json::Members<GeoIpResult>& m) {
        m("geoplugin_request", &GeoIpResult::geoplugin_request);
        m("geoplugin_status", &GeoIpResult::geoplugin_status);
        m("geoplugin_credit", &GeoIpResult::geoplugin_credit);
        m("geoplugin_city", &GeoIpResult::geoplugin_city);
        m("geoplugin_region", &GeoIpResult::geoplugin_region);
        m("geoplugin_areaCode", &GeoIpResult::geoplugin_areaCode);
        m("geoplugin_dmaCode", &GeoIpResult::geoplugin_dmaCode);
        m("geoplugin_countryCode", &GeoIpResult::geoplugin_countryCode);
        m("geoplugin_countryName", &GeoIpResult::geoplugin_countryName);
        m("geoplugin_continentCode", &GeoIpResult::geoplugin_continentCode);
        m("geoplugin_latitude", &GeoIpResult::geoplugin_latitude);
        m("geoplugin_longitude", &GeoIpResult::geoplugin_longitude);
        m("geoplugin_regionCode", &GeoIpResult::geoplugin_regionCode);
        m("geoplugin_regionName", &GeoIpResult::geoplugin_regionName);
        m("geoplugin_currencyCode", &GeoIpResult::geoplugin_currencyCode);
        m("geoplugin_currencySymbol", &GeoIpResult::geoplugin_currencySymbol);
        m("geoplugin_currencySymbol_UTF8", &GeoIpResult::geoplugin_currencySymbol_UTF8);
        m("geoplugin_currencyConverter", &GeoIpResult::geoplugin_currencyConverter);
    }
};

} // namespace Tamsel::Core
