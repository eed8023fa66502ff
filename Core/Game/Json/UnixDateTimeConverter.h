#pragma once

#include "Core/Game/Json/JsonCodec.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Tamsel::Json {

// Dates (system-clock time points of any precision; std::optional of one for an optional date) as whole
// Unix seconds. Writing truncates toward zero (1.9 s after the epoch is 1) and refuses a date before the
// epoch; reading takes an integer token only and gives the epoch plus that many seconds.
class UnixDateTimeConverter {
public:
    static constexpr const char* BeforeEpoch = "Unix epoc starts January 1st, 1970";

    template <class D>
    static void Write(const std::chrono::time_point<std::chrono::system_clock, D>& date, Writer& w) {
        if (date.time_since_epoch() < D::zero()) w.Fail(BeforeEpoch);
        w.Int(static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count()));
    }

    template <class D>
    static void Read(const Node& node, std::chrono::time_point<std::chrono::system_clock, D>& target, Reader& r) {
        using std::chrono::seconds;
        const std::int64_t count = ReadSeconds(node, r);
        constexpr auto most = std::chrono::duration_cast<seconds>(D::max()).count();
        constexpr auto least = std::chrono::duration_cast<seconds>(D::min()).count();
        if (count > most || count < least) r.Fail(std::to_string(count) + " seconds is out of range for a date");
        target = std::chrono::time_point<std::chrono::system_clock, D>(std::chrono::duration_cast<D>(seconds(count)));
    }

private:
    // The integer of the token; "Unexpected token parsing date. Expected Integer, got {0}." for any other.
    static std::int64_t ReadSeconds(const Node& node, Reader& r);
};

template <class D>
struct Codec<std::chrono::time_point<std::chrono::system_clock, D>> : UnixDateTimeConverter {};

} // namespace Tamsel::Json
