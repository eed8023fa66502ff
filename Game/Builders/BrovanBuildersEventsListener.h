#pragma once

#include "Modules/Builders/Runtime/Secondary/IBuildersEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Builders {

class IBuildersMenus;

// A new team refreshes the header's builders tab and the shop; a team going to work or to rest refreshes the
// tab.
class BrovanBuildersEventsListener : public Brovan::Builders::IBuildersEventsListener {
public:
    explicit BrovanBuildersEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnBuilderCreated(Brovan::Builders::BuilderController& builder) override;
    void OnBuilderGoToWork(Brovan::Builders::BuilderController& builder) override;
    void OnBuilderGoToRest(Brovan::Builders::BuilderController& builder) override;

private:
    void RefreshHeader();

    // The service it listens to is made with it: both are looked up when told.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Builders
