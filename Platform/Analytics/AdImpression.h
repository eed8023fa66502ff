#pragma once

#include <string>

namespace Platform::Analytics {

// One ad impression as the ad-mediation service reports it, with its revenue in US dollars.
struct AdImpression {
    std::string adUnit;
    std::string adFormat;
    std::string adNetwork;
    std::string instanceName;
    std::string country;
    double revenueUsd = 0.0;
    std::string precision;
};

} // namespace Platform::Analytics
