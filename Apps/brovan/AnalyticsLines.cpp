/*
 * Reports how many lines four local analytics services added to their logs during the object's
 * lifetime. The constructor keeps a count per service, and Print counts again and prints the
 * differences, so the object has to be made before the work it measures.
 */
#include "Apps/brovan/AnalyticsLines.h"

#include "Platform/Analytics/JsonLinesFile.h"
#include "Platform/Analytics/LocalAppEventsService.h"
#include "Platform/Analytics/LocalAttributionService.h"
#include "Platform/Analytics/LocalProductAnalyticsService.h"
#include "Platform/Analytics/LocalSecondaryAnalyticsService.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace Brovan::App {

namespace {

// The index here ties a service to its slot in the counts, in before and in the printed order.
constexpr std::array<const char*, 4> Services = {
    Platform::Analytics::LocalProductAnalyticsService::ServiceName,
    Platform::Analytics::LocalSecondaryAnalyticsService::ServiceName,
    Platform::Analytics::LocalAppEventsService::ServiceName,
    Platform::Analytics::LocalAttributionService::ServiceName,
};

} // namespace

AnalyticsLines::AnalyticsLines() : before(Count()) {}

std::array<std::size_t, 4> AnalyticsLines::Count() {
    std::array<std::size_t, 4> counts{};
    for (std::size_t i = 0; i < Services.size(); ++i) {
        // A log that does not exist yet leaves the stream failed, so getline ends at once and the
        // count stays 0.
        std::ifstream log(Platform::Analytics::JsonLinesFile::DefaultPath(Services[i]));
        for (std::string line; std::getline(log, line);) ++counts[i];
    }
    return counts;
}

void AnalyticsLines::Print() const {
    const std::array<std::size_t, 4> now = Count();
    std::string lines;
    for (std::size_t i = 0; i < Services.size(); ++i) {
        // A log moved aside when full starts again from nothing.
        const std::size_t written = now[i] >= before[i] ? now[i] - before[i] : now[i];
        // With 120 lines before and 125 now this prints 5; with 120 before and 3 now the log was
        // started again, and it prints 3.
        lines += (i ? ", " : "") + std::string(Services[i]) + " " + std::to_string(written);
    }
    std::printf("brovan: analytics lines written: %s (in %s)\n", lines.c_str(),
                Platform::Analytics::JsonLinesFile::DefaultPath("").parent_path().string().c_str());
}

} // namespace Brovan::App
