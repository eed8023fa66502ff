#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tamsel::Analytics {

class DesignEvent;
class VideoAdEvent;

// The text rules by which the providers name and write what they send.
class AnalyticsText {
public:
    // A pack id as the store events name it: spaces removed, "&" written "And" ("Big & Pack" gives "BigAndPack").
    static std::string CleanItemId(std::string_view itemId);
    // A resource id in its valid form: its ASCII letters only ("gems_2" gives "gems"; "123" gives "").
    static std::string ValidResourceId(std::string_view id);
    // A price in cents, rounded to the nearest cent (4.99 gives 499); 0 for no number, clamped to 32 bits.
    static int PriceInCents(float price);
    // Each category followed by ":", then the name ("GainHC:IAP:pack_1"); the name alone without categories.
    static std::string DesignEventName(const DesignEvent& event);
    // The action's name, then the provider for a video seen, then the video's context (or `statistics` for
    // the availability reports), then the event's name, joined by `separator`.
    static std::string VideoEventName(const VideoAdEvent& event, std::string_view separator,
                                      std::string_view statistics);
    // A number in the invariant culture, shortest round trip ("4.99", "1.5", "0").
    static std::string Invariant(float value);
    // A number in the format "0.#####": up to five decimals, trailing zeros and the point dropped.
    static std::string UpToFiveDecimals(double value);
    // The text cut to its first `characters` UTF-8 characters (never inside one).
    static std::string FirstCharacters(std::string_view text, std::size_t characters);
    static std::size_t CharacterCount(std::string_view text);
};

} // namespace Tamsel::Analytics
