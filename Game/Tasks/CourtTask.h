#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Modules/Trial/Runtime/Primary/CourtView.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Brovan::Zones {
class BrovanZoneView;
}

namespace Tamsel::Brovan::Game::Tasks {

// A step of a court scene: the scene's court view is authored on it.
class CourtTask : public Core::Task {
public:
    Platform::Engine::Ref<Brovan::Trial::CourtView> _courtView;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        Task::DescribeFields(f);
        f("_courtView", &CourtTask::_courtView).Required();
    }

protected:
    // The zone views among the court view's active descendants, in hierarchy order; none without a court
    // view (logged).
    std::vector<Brovan::Zones::BrovanZoneView*> CourtZoneViews() const;
};

} // namespace Tamsel::Brovan::Game::Tasks
