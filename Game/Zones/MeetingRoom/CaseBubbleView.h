#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Game::Zones {

// The bubble over a room that says what it needs: one of four alerts, popped in and out.
class CaseBubbleView : public Platform::Engine::ClonableComponent<CaseBubbleView> {
public:
    enum class STATE { NONE = 0, COURT = 1, DOCUMENT = 2, FOLDER = 3, LAWYER = 4 };
    static constexpr float ANIMATION_SECONDS = 0.2f;

    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
    ObjectRef alertCourt;
    ObjectRef alertDocument;
    ObjectRef alertFolder;
    ObjectRef alertLawyer;
    STATE CurrentState = STATE::NONE;

    static void DescribeFields(Platform::Fields::Fields<CaseBubbleView>& f) {
        f("alertCourt", &CaseBubbleView::alertCourt);
        f("alertDocument", &CaseBubbleView::alertDocument);
        f("alertFolder", &CaseBubbleView::alertFolder);
        f("alertLawyer", &CaseBubbleView::alertLawyer);
    }

    // At the pivot's world position, hidden.
    void SetData(const Platform::Engine::Transform* pivot);
    void SetupAlert(STATE state);
    // Pops the bubble in with the state's alert (out first when it is up); completes when in.
    Platform::Async::Task<> Show(STATE state);
    // Pops it out; then it is hidden, at NONE.
    Platform::Async::Task<> Hide();

private:
    Platform::Routines::Routine ShowSequence(bool hideFirst, Platform::Async::TaskCompletionSource<> done);
    Platform::Routines::Routine HideSequence(Platform::Async::TaskCompletionSource<> done);
    Platform::Routines::Routine ScaleTo(float from, float to);
    // Ends a running sequence at its end state.
    void EndRunning();
    void SetScale(float scale);

    Platform::Routines::RoutineHandle running;
    // The end state of the running sequence.
    bool runningShows = false;
};

} // namespace Tamsel::Brovan::Game::Zones
