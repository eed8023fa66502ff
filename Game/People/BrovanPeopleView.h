#pragma once

#include "Game/People/PeopleFieldNames.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class Rigidbody;
}
namespace Tamsel::Brovan::People {
class IPeopleVisualTemplatesService;
}
namespace Tamsel::Materials {
class InteriorMaterialChanger;
}
namespace Tamsel::TemplateCollection {
class TemplateCollectionLoader;
}

namespace Tamsel::Brovan::Game::People {

class BrovanPeopleVisualData;

// A game person's body, a scene component: its physics body is where it stands, its visual is one template of
// its people type loaded under it, and it passes the walk's and the animator's notices on to the person.
class BrovanPeopleView final : public Platform::Engine::ClonableComponent<BrovanPeopleView>,
                               public Brovan::People::IBrovanPeopleView,
                               public Tamsel::People::IPeopleAnimationEventsListener,
                               public Platform::DI::IInjectable {
public:
    // World units per second.
    float movementSpeed = 2.0f;
    // Degrees per second.
    float rotationSpeed = 180.0f;
    // The resource path of the kind's root machine graph ("Fsm/People/Client/Client"), made under the view the
    // first time it is initialised without a machine below it; none when empty.
    std::string machine;

    static void DescribeFields(Platform::Fields::Fields<BrovanPeopleView>& f) {
        f("movementSpeed", &BrovanPeopleView::movementSpeed).Min(0.0f);
        f("rotationSpeed", &BrovanPeopleView::rotationSpeed).Min(0.0f);
        f("machine", &BrovanPeopleView::machine);
    }

    BrovanPeopleView();
    // A copy carries the authored speeds and machine only.
    BrovanPeopleView(const BrovanPeopleView& other);
    ~BrovanPeopleView() override;

    // The visual templates service, when one is bound; the container injects the machine made below.
    void Inject(Platform::DI::DiContainer& container) override;

    // Set by the pool that hands the view out.
    void SetPeopleType(Brovan::People::eBrovanPeopleType value) { peopleType = value; }
    Brovan::People::eBrovanPeopleType PeopleType() const override { return peopleType; }

    ::Tamsel::Fsm::IFsm* Fsm() const override { return fsm; }
    ::Tamsel::Walk::UnitWalkController* Walk() const override { return walk.get(); }
    ::Platform::Engine::Animator* Animator() const override { return animator.Get(); }
    void Initialize(::Tamsel::Walk::UnitWalkSystem* walkSystem) override;
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void ListenToNavigationEvents(::Tamsel::Walk::INavigationEventsListener& value) override { listener = &value; }
    void StopListeningToNavigationEvents() override { listener = nullptr; }
    void ListenToAnimationEvents(IPeopleAnimationEventsListener& value) override { animationListener = &value; }
    void StopListeningToAnimationEvents() override { animationListener = nullptr; }

    void ShowVisual(const std::string& suffix) override;
    std::int32_t GetVisualId() override;
    Brovan::People::IBrovanPeopleVisualData* VisualData() const override;
    BrovanPeopleVisualData* BrovanVisualData() const { return visualData.Get(); }
    Platform::Engine::SceneObject* Visual() const;

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& value) override;
    glm::quat Rotation() const override;
    void SetRotation(const glm::quat& value) override;
    float Speed() const override { return movementSpeed; }
    void SetSpeed(float value) override { movementSpeed = value; }
    float RotationSpeed() const override { return rotationSpeed; }
    // The animator's "isMoving"; false without an animator.
    bool IsMoving() const override;
    void SetIsMoving(bool value) override;
    Platform::Engine::Transform& Transform() const override;
    Platform::PathFinding::PathRequester* PathRequester() const override { return seeker.Get(); }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;
    void OnAnimationFinished() override;

private:
    // The machine on the view or below it, else a new one from `machine`.
    ::Tamsel::Fsm::IFsm* FindOrMakeMachine();
    void ResetInteriorMaterialChanger();
    Platform::Engine::Transform& BodyTransform() const;

    Platform::DI::DiContainer* container = nullptr;
    Brovan::People::IPeopleVisualTemplatesService* visualTemplatesService = nullptr;
    Brovan::People::eBrovanPeopleType peopleType = Brovan::People::eBrovanPeopleType::Unknown;
    std::unique_ptr<TemplateCollection::TemplateCollectionLoader> templateLoader;
    ::Tamsel::Fsm::IFsm* fsm = nullptr;
    Platform::Engine::Ref<Platform::Engine::Component> fsmComponent;
    Platform::Engine::Ref<::Platform::Engine::Animator> animator;
    Platform::Engine::Ref<Platform::PathFinding::PathRequester> seeker;
    Platform::Engine::Ref<Platform::Engine::Rigidbody> body;
    Platform::Engine::Ref<BrovanPeopleVisualData> visualData;
    Platform::Engine::Ref<Materials::InteriorMaterialChanger> interiorMaterialChanger;
    std::unique_ptr<::Tamsel::Walk::UnitWalkController> walk;
    ::Tamsel::Walk::INavigationEventsListener* listener = nullptr;
    IPeopleAnimationEventsListener* animationListener = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
