#include "BaseGame/Analytics/AnalyticsText.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/VideoAdEvent.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Tamsel::Analytics {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first byte of a UTF-8 character (not a continuation byte).
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

} // namespace

std::string AnalyticsText::CleanItemId(std::string_view itemId) {
    std::string clean;
    clean.reserve(itemId.size());
    for (char c : itemId) {
        if (c == ' ') continue;
        if (c == '&')
            clean += "And";
        else
            clean += c;
    }
    return clean;
}

std::string AnalyticsText::ValidResourceId(std::string_view id) {
    std::string valid;
    for (char c : id)
        if (IsAsciiLetter(c)) valid += c;
    return valid;
}

int AnalyticsText::PriceInCents(float price) {
    if (std::isnan(price)) return 0;
    const double cents = std::round(static_cast<double>(price) * 100.0);
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (cents <= low) return std::numeric_limits<int>::min();
    if (cents >= high) return std::numeric_limits<int>::max();
    return static_cast<int>(cents);
}

std::string AnalyticsText::DesignEventName(const DesignEvent& event) {
    std::string name;
    for (const std::string& category : event.Categories) name += category + ":";
    return name + event.Name;
}

std::string AnalyticsText::VideoEventName(const VideoAdEvent& event, std::string_view separator,
                                          std::string_view statistics) {
    std::string name = ToString(event.action);
    if (event.action == VIDEO_AD_EVENT_ACTION::Saw) name += std::string(separator) + event.adProvider;
    const bool availability = event.action == VIDEO_AD_EVENT_ACTION::Available ||
                              event.action == VIDEO_AD_EVENT_ACTION::NoVideos ||
                              event.action == VIDEO_AD_EVENT_ACTION::MaxVideos;
    name += std::string(separator) + (availability ? std::string(statistics) : event.zone);
    return name + std::string(separator) + event.Name;
}

std::string AnalyticsText::Invariant(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0");
}

std::string AnalyticsText::UpToFiveDecimals(double value) {
    if (!std::isfinite(value)) return "0";
    // The largest double has 309 digits before the point.
    char text[400];
    std::snprintf(text, sizeof text, "%.5f", value);
    std::string written = text;
    if (const auto point = written.find('.'); point != std::string::npos) {
        while (written.back() == '0') written.pop_back();
        if (written.back() == '.') written.pop_back();
    }
    return written == "-0" ? "0" : written;
}

std::size_t AnalyticsText::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (StartsCharacter(c)) ++count;
    return count;
}

std::string AnalyticsText::FirstCharacters(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        if (seen == characters) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

} // namespace Tamsel::Analytics
