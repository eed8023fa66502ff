/*
 * Appends a line per call to a file and moves the file aside once it is full. Write opens the
 * stream on demand, and a move leaves it closed so that the next call begins a new file. A failure
 * to open, write or move sets `failed` with the stream closed; from then on Open refuses at once,
 * so later calls are dropped without another error in the log.
 */
#include "Platform/Analytics/JsonLinesFile.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

namespace Platform::Analytics {

namespace {

double SystemUtcNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

std::filesystem::path JsonLinesFile::DefaultPath(std::string_view service) {
    return Engine::Application::persistentDataPath() / "analytics" / (std::string(service) + ".jsonl");
}

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::function<double()> utcNow, std::uintmax_t maxBytes)
    : file(std::move(path)), utcNow(utcNow ? std::move(utcNow) : SystemUtcNow), maxBytes(maxBytes) {}

JsonLinesFile::~JsonLinesFile() { Close(); }

// Rounding down, not towards zero, keeps the fraction positive before 1970 as well: -0.25 is
// second -1 plus 750 ms, 23:59:59.750 on the last day of 1969.
std::string JsonLinesFile::IsoTime(double utcSeconds) {
    // Not-a-number and the infinities have no time_t value, so they are written as the epoch.
    if (!std::isfinite(utcSeconds)) utcSeconds = 0.0;
    const double whole = std::floor(utcSeconds);
    int millis = static_cast<int>(std::lround((utcSeconds - whole) * 1000.0));
    std::time_t seconds = static_cast<std::time_t>(whole);
    // Rounding can fill up the second: 5.9996 gives 5 s and 1000 ms, which becomes 6 s and 0 ms.
    if (millis >= 1000) {
        millis -= 1000;
        ++seconds;
    }
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", millis);
    return std::string(text, length) + fraction;
}

bool JsonLinesFile::Open() {
    if (stream) return true;
    if (failed) return false;
    std::error_code error;
    // The error is not looked at here: if the folder is missing, the fopen below fails and reports
    // it.
    std::filesystem::create_directories(file.parent_path(), error);
    stream = std::fopen(file.c_str(), "ab");
    if (!stream) {
        failed = true;
        Engine::Log::Error("#Analytics# The local service log " + file.string() +
                           " cannot be opened: its calls are not written");
        return false;
    }
    // An earlier run may have left lines in the file, and they count towards the limit too.
    const std::uintmax_t held = std::filesystem::file_size(file, error);
    size = error ? 0 : held;
    return true;
}

void JsonLinesFile::Close() {
    if (stream) std::fclose(stream);
    stream = nullptr;
}

// `call.args` is inserted unchanged, so it must be a JSON text on one line; an empty one becomes
// {}.
void JsonLinesFile::Write(const ServiceCall& call) {
    if (!Open()) return;
    std::string line = "{\"t\":\"" + IsoTime(utcNow()) + "\",\"call\":" +
                       nlohmann::json(call.call).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                       ",\"args\":" + (call.args.empty() ? std::string("{}") : call.args) + "}\n";
    // fwrite may just fill the buffer, so a full disk can show first at the flush; both are
    // checked.
    if (std::fwrite(line.data(), 1, line.size(), stream) != line.size() || std::fflush(stream) != 0) {
        Close();
        failed = true;
        Engine::Log::Error("#Analytics# The local service log " + file.string() +
                           " cannot be written: its calls are dropped");
        return;
    }
    size += line.size();
    // Checked after the write, so a line is not split between files and the file may pass the
    // limit by part of one line: with a limit of 100, 90 bytes and a line of 20 make 110 before
    // the move.
    if (size < maxBytes) return;
    // Full: the file becomes the older half and the next call begins a new one.
    Close();
    std::error_code error;
    std::filesystem::path older = file;
    older += ".1";
    std::filesystem::rename(file, older, error);
    if (error) {
        // Going on would let the file grow past its limit, so the log stops here.
        failed = true;
        Engine::Log::Error("#Analytics# The local service log " + file.string() + " is full and cannot be moved to " +
                           older.string() + ": its calls are dropped");
    }
}

} // namespace Platform::Analytics
