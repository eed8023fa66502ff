#pragma once

namespace Tamsel::Brovan::Builders {

class BuilderController;

// Told after a team was made, sent to work or sent to rest.
class IBuildersEventsListener {
public:
    virtual ~IBuildersEventsListener() = default;
    virtual void OnBuilderCreated(BuilderController& builder) = 0;
    virtual void OnBuilderGoToWork(BuilderController& builder) = 0;
    virtual void OnBuilderGoToRest(BuilderController& builder) = 0;
};

} // namespace Tamsel::Brovan::Builders
