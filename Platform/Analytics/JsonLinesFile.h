#pragma once

#include "Platform/Analytics/CallLog.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform::Analytics {

// The log of a local service: one JSON line per call appended to a file, {"t": the UTC time in ISO 8601,
// "call": the call's name, "args": its arguments}, each line flushed as it is written. The file is opened on
// the first call (its folder made); a file that cannot be opened or written is logged once and the calls are
// dropped. A file that reaches maxBytes is moved to "<name>.1" (replacing an older one) and begun anew, so a
// long play keeps at most twice that on disk.
class JsonLinesFile final : public CallLog {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{16} << 20;

    // "analytics/<service>.jsonl" in the app's data folder.
    static std::filesystem::path DefaultPath(std::string_view service);

    // `utcNow` gives the seconds since the Unix epoch for "t"; by default the system clock.
    explicit JsonLinesFile(std::filesystem::path path, std::function<double()> utcNow = {},
                           std::uintmax_t maxBytes = DefaultMaxBytes);
    ~JsonLinesFile() override;
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    void Write(const ServiceCall& call) override;

    const std::filesystem::path& path() const { return file; }

    // "2026-01-02T03:04:05.678Z".
    static std::string IsoTime(double utcSeconds);

private:
    bool Open();
    void Close();

    std::filesystem::path file;
    std::function<double()> utcNow;
    std::uintmax_t maxBytes;
    std::FILE* stream = nullptr;
    std::uintmax_t size = 0;
    bool failed = false;
};

} // namespace Platform::Analytics
