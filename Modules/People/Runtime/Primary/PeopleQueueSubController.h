#pragma once

#include "packages/queue/Runtime/Secondary/IQueueElement.h"

#include <string_view>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::People {

class BrovanPeopleController;
class IPeopleQueueTimeOutService;

// A person standing in a zone's line: it walks to its place and its machine hears of the line's news.
class PeopleQueueSubController : public Tamsel::Queue::IQueueElement {
public:
    static constexpr std::string_view QUEUE_POSITION = "QUEUE_POSITION";
    static constexpr std::string_view QUEUE_CLOSE = "QUEUE_CLOSE";
    static constexpr std::string_view QUEUE_FINISH = "QUEUE_FINISH";
    static constexpr std::string_view QUEUE_TIMEOUT = "QUEUE_TIMEOUT";
    // Office lines seat their people on waiting slots instead of walking them to places.
    static constexpr std::string_view OFFICE_ZONE_TYPE = "Office";

    explicit PeopleQueueSubController(BrovanPeopleController& person) : person(person) {}
    PeopleQueueSubController(BrovanPeopleController& person, const IPeopleQueueTimeOutService* timeOutService)
        : person(person), timeOutService(timeOutService) {}
    void Inject(Platform::DI::DiContainer& container);

    // The person standing in the line.
    BrovanPeopleController& Person() const { return person; }

    bool HasCustomTimeOut() const override { return true; }
    // 0 without a time-out service.
    float GetCustomTimeOut() const override;
    void OnAssignQueuePosition(const glm::vec3& worldPoint) override;
    void OnFinishQueue() override;
    void OnCloseQueue() override;
    void OnQueueWaitTimeOut() override;

private:
    void Send(std::string_view eventName) const;

    BrovanPeopleController& person;
    const IPeopleQueueTimeOutService* timeOutService = nullptr;
};

} // namespace Tamsel::Brovan::People
