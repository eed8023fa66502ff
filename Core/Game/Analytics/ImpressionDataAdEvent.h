/*
 * Holds the data of one ad impression as plain public fields, filled by the constructor and copied
 * whole through the Clone that EventBase supplies.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The revenue of one ad impression.
class ImpressionDataAdEvent final : public EventBase<ImpressionDataAdEvent> {
public:
    // All arguments but the value are strings, so the compiler cannot catch two of them swapped;
    // keep to this order.
    ImpressionDataAdEvent(std::string name, std::string currency, double value, std::string precision,
                          std::string adNetwork, std::string country, std::string idfa, std::string idfv)
        : Name(std::move(name)), Currency(std::move(currency)), Value(value), Precision(std::move(precision)),
          AdNetwork(std::move(adNetwork)), Country(std::move(country)), IDFA(std::move(idfa)), IDFV(std::move(idfv)) {}

    std::string Name;
    std::string Currency;
    double Value;
    std::string Precision;
    std::string AdNetwork;
    std::string Country;
    std::string IDFA;
    std::string IDFV;
};

} // namespace Tamsel::Analytics
