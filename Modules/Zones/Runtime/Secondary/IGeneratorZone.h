#pragma once

#include <cstdint>
#include <memory>

namespace Tamsel::TimedJobs {
class ITimedJobSpeedFactorService;
}

namespace Tamsel::Brovan::Zones {

// A generator as its worker's actions see it: the generator controller implements it.
class IGeneratorZone {
public:
    virtual ~IGeneratorZone() = default;
    // Built, under a storage room with room left, with its worker free of any job.
    virtual bool CanGenerateElements() const = 0;
    // Adds that many of its document to the storage room above it.
    virtual void GenerateElement(std::int32_t amount) = 0;
    // A new speed factor for one of its jobs.
    virtual std::shared_ptr<Tamsel::TimedJobs::ITimedJobSpeedFactorService> CreateJobSpeedFactorService() = 0;
};

} // namespace Tamsel::Brovan::Zones
