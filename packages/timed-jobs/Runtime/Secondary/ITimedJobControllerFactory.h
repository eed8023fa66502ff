/*
 * Makes a controller around a model whose ownership the caller gives up. TimedJobsSystem takes a
 * null result as a failure: it logs the id and registers nothing.
 */
#pragma once

#include <memory>

namespace Tamsel::TimedJobs {

class ITimedJobEventsListener;
class ITimedJobSpeedFactorService;
class TimedJobController;
class TimedJobModel;

class ITimedJobControllerFactory {
public:
    virtual ~ITimedJobControllerFactory() = default;
    virtual std::shared_ptr<TimedJobController> Create(std::unique_ptr<TimedJobModel> model,
                                                       std::shared_ptr<ITimedJobSpeedFactorService> speedFactorService,
                                                       ITimedJobEventsListener* listener) = 0;
};

} // namespace Tamsel::TimedJobs
