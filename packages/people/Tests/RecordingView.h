/*
 * Replaces a person's view, its machine and the views pool with doubles that write into one shared
 * journal, so a test can compare the order of calls across all three. The pool makes a view on
 * request, and the view brings its own machine and a real animator on a bare scene object. A
 * person registers its listeners with the view, and the test then calls the view's notice methods
 * to play the part of the walk or the animator. The journal and the world are held by reference
 * and must outlive the doubles.
 */
#pragma once

#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/World.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::People::Testing {

using Journal = std::vector<std::string>;

// A machine that writes what it is told into a journal ("fsm Enable", "fsm SendEvent GO").
class RecordingFsm : public Fsm::IFsm {
public:
    explicit RecordingFsm(Journal& journal) : journal(journal) {}
    std::string Name() const override { return "fsm"; }
    std::string FsmEnabled() const override { return "Main"; }
    IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return enabled; }
    void Initialize() override { Note("Initialize"); }
    void Dispose() override { Note("Dispose"); }
    void Tick(float) override { Note("Tick"); }
    void Enable() override {
        enabled = true;
        Note("Enable");
    }
    void Disable() override {
        enabled = false;
        Note("Disable");
    }
    // Setters with an empty body leave no trace in the journal. Tests compare whole journals, so
    // making one of them write would change the expected lists.
    void SetReferences(Platform::Object*) override {}
    void SendEvent(std::string_view name) override { Note("SendEvent " + std::string(name)); }
    void SetGlobalFloat(std::string_view, float) override {}
    void SetGlobalInt(std::string_view name, std::int32_t v) override { Note("SetGlobalInt " + Text(name, v)); }
    void SetGlobalString(std::string_view, std::string_view) override {}
    void SetGlobalBool(std::string_view, bool) override {}
    void SetFloat(std::string_view, float) override {}
    void SetInt(std::string_view name, std::int32_t v) override { Note("SetInt " + Text(name, v)); }
    void SetString(std::string_view, std::string_view) override {}
    void SetBool(std::string_view, bool) override {}
    void SetVector3(std::string_view, float, float, float) override {}
    void SetQuaternion(std::string_view, float, float, float, float) override {}
    void SetSceneObject(std::string_view, Platform::Engine::SceneObject*) override {}
    // The getters return fixed values and not what was set: after SetInt with 1, GetInt still
    // gives 0.
    float GetFloat(std::string_view) const override { return 0.0f; }
    std::int32_t GetInt(std::string_view) const override { return 0; }
    std::string GetString(std::string_view) const override { return ""; }
    bool GetBool(std::string_view) const override { return false; }

private:
    static std::string Text(std::string_view name, std::int32_t v) {
        return std::string(name) + " " + std::to_string(v);
    }
    // The prefix keeps the machine's entries apart from those of the view and the pool, which have
    // an "Initialize" and a "Dispose" of their own.
    void Note(const std::string& what) { journal.push_back("fsm " + what); }
    Journal& journal;
    bool enabled = false;
};

// A view over a bare scene object with an animator; it records what the person does with it and lets the
// test fire the walk's and the animator's notices.
class RecordingView : public IPeopleView {
public:
    // The animator is created on the object, so object must stay declared before it: members are
    // initialised in declaration order, whatever the order of this list.
    RecordingView(Platform::Engine::World& world, Journal& journal)
        : journal(journal), object(world.CreateObject("View")),
          animator(object.AddComponent<Platform::Engine::Animator>()), fsm(journal) {}

    Fsm::IFsm* Fsm() const override { return &fsm; }
    // There is no walk controller and no path requester, so nothing moves by itself; a walk's
    // notices come only when a test calls them.
    Walk::UnitWalkController* Walk() const override { return nullptr; }
    Platform::Engine::Animator* Animator() const override { return &animator; }
    void Initialize(Walk::UnitWalkSystem*) override { journal.push_back("view Initialize"); }
    void Dispose() override { journal.push_back("view Dispose"); }
    void Show() override {}
    void Hide() override {}
    // There is one place for a listener, not owned, and a new one replaces the old. A respawned
    // person counts on this when it binds its new sub-controllers.
    void ListenToNavigationEvents(Walk::INavigationEventsListener& l) override { navigation = &l; }
    void StopListeningToNavigationEvents() override { navigation = nullptr; }
    void ListenToAnimationEvents(IPeopleAnimationEventsListener& l) override { animation = &l; }
    void StopListeningToAnimationEvents() override { animation = nullptr; }

    glm::vec3 Position() const override { return object.transform().position(); }
    // Position and rotation go to the real transform without a journal entry, so turns can run for
    // many frames and leave the journal short.
    void SetPosition(const glm::vec3& v) override { object.transform().SetPosition(v); }
    glm::quat Rotation() const override { return object.transform().rotation(); }
    void SetRotation(const glm::quat& v) override { object.transform().SetRotation(v); }
    float Speed() const override { return 2.0f; }
    // Ignored, so Speed stays at 2 whatever is set.
    void SetSpeed(float) override {}
    // In degrees per second: a quarter turn takes 90 / 180 = 0.5 s.
    float RotationSpeed() const override { return 180.0f; }
    bool IsMoving() const override { return moving; }
    void SetIsMoving(bool v) override { moving = v; }
    Platform::Engine::Transform& Transform() const override { return object.transform(); }
    Platform::PathFinding::PathRequester* PathRequester() const override { return nullptr; }

    // A notice with nobody listening is dropped, so it may be fired before a person has taken the
    // view or after it has let go.
    void OnNavigationCompleted() override {
        if (navigation) navigation->OnNavigationCompleted();
    }
    void OnNavigationSegmentCompleted(const glm::vec3& d) override {
        if (navigation) navigation->OnNavigationSegmentCompleted(d);
    }
    void OnNavigationError(const std::string& e) override {
        if (navigation) navigation->OnNavigationError(e);
    }
    // The listener is not cleared here, so a second call reaches the person again; telling a
    // requester only once is left to the person's side.
    void FinishAnimation() {
        if (animation) animation->OnAnimationFinished();
    }

    Journal& journal;
    Platform::Engine::SceneObject& object;
    Platform::Engine::Animator& animator;
    // Mutable because the const Fsm() hands out a pointer through which the machine can be
    // changed. The animator needs no such mark, being a reference.
    mutable RecordingFsm fsm;
    Walk::INavigationEventsListener* navigation = nullptr;
    IPeopleAnimationEventsListener* animation = nullptr;
    bool moving = false;
};

// Hands out recording views (or none), and records what comes back.
class RecordingViewsPool : public IPeopleViewsPoolService {
public:
    RecordingViewsPool(Platform::Engine::World& world, Journal& journal) : world(world), journal(journal) {}

    void Initialize() override { journal.push_back("pool Initialize"); }
    void Dispose() override { journal.push_back("pool Dispose"); }
    IPeopleView* Spawn(std::string_view type) override {
        // Written before the check for an empty pool, so a request that gets no view shows up in
        // the journal too.
        journal.push_back("pool Spawn " + std::string(type));
        if (empty) return nullptr;
        // Each request makes a new view and none is reused. The vector may move its owning
        // pointers as it grows, but the views themselves stay where they are.
        views.push_back(std::make_unique<RecordingView>(world, journal));
        return views.back().get();
    }
    // The view is only noted as returned and stays alive in views, so a reference a test took
    // earlier can still be read after the despawn.
    void Despawn(IPeopleView&) override { journal.push_back("pool Despawn"); }

    bool empty = false;
    std::vector<std::unique_ptr<RecordingView>> views;

private:
    Platform::Engine::World& world;
    Journal& journal;
};

} // namespace Tamsel::People::Testing
