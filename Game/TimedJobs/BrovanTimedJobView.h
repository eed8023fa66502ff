#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobView.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Ease.h"

namespace Tamsel::Brovan::Game::TimedJobs {

// A job's progress over the place where it is done: a fill material and a container that pops in when the
// job starts and out when it ends.
class BrovanTimedJobView : public Platform::Engine::ClonableComponent<BrovanTimedJobView>,
                           public Tamsel::TimedJobs::ITimedJobView {
public:
    static constexpr const char* FILL_PROPERTY = "_Fill";
    static constexpr float SCALE_DURATION = 0.2f;

    Platform::Engine::Ref<Platform::Engine::Renderer> _fillRenderer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _container;

    BrovanTimedJobView() = default;
    // A copy's references point into the copy (its template's are where the template is).
    BrovanTimedJobView(const BrovanTimedJobView& other);

    static void DescribeFields(Platform::Fields::Fields<BrovanTimedJobView>& f) {
        f("_fillRenderer", &BrovanTimedJobView::_fillRenderer);
        f("_container", &BrovanTimedJobView::_container);
    }

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& position) override;
    void ShowStart() override;
    void ShowProgress(float progress) override;
    void ShowFinish() override;

private:
    // A copy's first use points its references at its own objects.
    void BindToCopy();
    void ScaleContainer(float to, Platform::Tween::Ease ease);

    Platform::Engine::CopiedRef<Platform::Engine::Renderer> fillInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> containerInCopy;
};

} // namespace Tamsel::Brovan::Game::TimedJobs
