/*
 * Animates a room's bubble by scaling its object between 0 and 1 in routines. Show and Hide first
 * settle whatever sequence still runs, then start a new one and return a task that the sequence
 * completes at its end. The running handle tracks the current sequence, and runningShows tells
 * EndRunning which end state to jump to.
 */
#include "Game/Zones/MeetingRoom/CaseBubbleView.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/NextFrame.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Zones {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Routines::Routine;

void CaseBubbleView::SetData(const Platform::Engine::Transform* pivot) {
    if (pivot) gameObject().transform().SetPosition(pivot->position());
    gameObject().SetActive(false);
}

void CaseBubbleView::SetupAlert(STATE state) {
    CurrentState = state;
    const std::pair<STATE, ObjectRef*> alerts[] = {{STATE::COURT, &alertCourt},
                                                   {STATE::DOCUMENT, &alertDocument},
                                                   {STATE::FOLDER, &alertFolder},
                                                   {STATE::LAWYER, &alertLawyer}};
    for (const auto& [alertState, alert] : alerts)
        if (Platform::Engine::SceneObject* object = alert->Get()) object->SetActive(alertState == state);
}

void CaseBubbleView::SetScale(float scale) { gameObject().transform().localScale = glm::vec3(scale); }

// Jumps to the end state without animating, so the next sequence starts from a full or a hidden
// bubble, not a half-scaled one.
void CaseBubbleView::EndRunning() {
    if (!running.IsRunning()) return;
    Platform::Routines::StopRoutine(*this, running);
    if (runningShows) {
        gameObject().SetActive(true);
        SetScale(1.0f);
    } else {
        SetScale(0.0f);
        gameObject().SetActive(false);
        CurrentState = STATE::NONE;
    }
}

Task<> CaseBubbleView::Show(STATE state) {
    SetupAlert(state);
    EndRunning();
    // The task is taken first because the source is then moved into the sequence, which completes
    // it.
    TaskCompletionSource<> done;
    Task<> task = done.GetTask();
    runningShows = true;
    // activeSelf is read after EndRunning, so a bubble whose show was cut short counts as up and
    // is popped out first.
    running = Platform::Routines::StartRoutine(*this, ShowSequence(gameObject().activeSelf(), std::move(done)));
    return task;
}

Task<> CaseBubbleView::Hide() {
    EndRunning();
    TaskCompletionSource<> done;
    Task<> task = done.GetTask();
    runningShows = false;
    running = Platform::Routines::StartRoutine(*this, HideSequence(std::move(done)));
    return task;
}

Routine CaseBubbleView::ScaleTo(float from, float to) {
    float elapsed = 0.0f;
    SetScale(from);
    while (elapsed < ANIMATION_SECONDS) {
        co_await Platform::Routines::NextFrame{};
        elapsed += world().time().deltaTime();
        // The cap stops a long last frame from overshooting: from 0 to 1 with frames of 0.15 s,
        // the scale is 0.75, then 0.3 / 0.2 = 1.5 is cut to 1.
        SetScale(from + (to - from) * std::min(1.0f, elapsed / ANIMATION_SECONDS));
    }
}

Routine CaseBubbleView::ShowSequence(bool hideFirst, TaskCompletionSource<> done) {
    if (hideFirst) co_await ScaleTo(gameObject().transform().localScale.x, 0.0f);
    gameObject().SetActive(true);
    co_await ScaleTo(0.0f, 1.0f);
    done.SetResult();
}

Routine CaseBubbleView::HideSequence(TaskCompletionSource<> done) {
    co_await ScaleTo(gameObject().transform().localScale.x, 0.0f);
    gameObject().SetActive(false);
    CurrentState = STATE::NONE;
    done.SetResult();
}

} // namespace Tamsel::Brovan::Game::Zones
