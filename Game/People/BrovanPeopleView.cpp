/*
 * Drives the scene side of one person: its state machine, walk controller, visual and physics
 * body. Inject supplies the services, the pool sets the people type, Initialize gathers or creates
 * the parts, and ShowVisual loads a look and refreshes the animator, visual data and material
 * changer taken from it. Walk and animation notices come in here and go on to the registered
 * listener. Views are reused, so the template loader, the walk controller and the machine are kept
 * across Dispose and the next Initialize.
 */
#include "Game/People/BrovanPeopleView.h"

#include "Game/People/BrovanPeopleVisualData.h"
#include "Modules/People/Runtime/Secondary/IPeopleVisualTemplatesService.h"
#include "packages/fsm/Runtime/FsmTemplates.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/fsm/Runtime/SubFSMLoader.h"
#include "packages/materialchanger/Runtime/Primary/InteriorMaterialChanger.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/Transform.h"
#include "Platform/PathFinding/PathRequester.h"

namespace Tamsel::Brovan::Game::People {

namespace {
constexpr const char* IS_MOVING = "isMoving";
}

// Runtime parts such as the loader, walk, listeners and found components start empty in the copy,
// so a clone must be injected and initialised itself and does not share them with its template.
BrovanPeopleView::BrovanPeopleView(const BrovanPeopleView& other)
    : ClonableComponent(other), IBrovanPeopleView(other), IPeopleAnimationEventsListener(other), IInjectable(other),
      movementSpeed(other.movementSpeed), rotationSpeed(other.rotationSpeed), machine(other.machine) {}

BrovanPeopleView::BrovanPeopleView() = default;

// Defined here because the header only forward-declares TemplateCollectionLoader, and unique_ptr
// needs the full type to delete it.
BrovanPeopleView::~BrovanPeopleView() = default;

// Must run before Initialize: the loader needs the templates service, and a newly made machine is
// given this container.
void BrovanPeopleView::Inject(Platform::DI::DiContainer& value) {
    container = &value;
    visualTemplatesService = value.TryResolve<Brovan::People::IPeopleVisualTemplatesService>();
}

::Tamsel::Fsm::IFsm* BrovanPeopleView::FindOrMakeMachine() {
    // An existing machine wins, which is also how a reused view finds the one made for it earlier.
    if (auto* found = gameObject().GetComponentInChildren<::Tamsel::Fsm::IFsm>(true)) return found;
    if (machine.empty()) return nullptr;
    // Made once per pooled view: the machine and the sub-machines it loads stay for the view's next people.
    Platform::Engine::SceneObject* original = ::Tamsel::Fsm::FsmTemplates::Of(gameObject().world()).Load(machine);
    // A wrong path is logged and leaves the person without a machine; the rest of Initialize still
    // runs.
    if (!original) {
        Platform::Engine::Log::Error("#People# no machine at \"" + machine + "\" for " + gameObject().name());
        return nullptr;
    }
    Platform::Engine::SceneObject& made = ::Tamsel::Fsm::SubFSMLoader::Instantiate(*original, gameObject(), container);
    made.SetActive(true);
    return made.GetComponent<::Tamsel::Fsm::IFsm>();
}

void BrovanPeopleView::Initialize(::Tamsel::Walk::UnitWalkSystem* walkSystem) {
    // Made once, for the people type set at that moment, so SetPeopleType has to come before the
    // first Initialize. Without the service there is no loader, and Show, Hide and the loading in
    // ShowVisual do nothing.
    if (!templateLoader && visualTemplatesService)
        templateLoader = visualTemplatesService->CreateTemplateLoader(peopleType, gameObject());
    fsm = FindOrMakeMachine();
    // The machine is held twice: as an interface for calls and as a component reference that
    // Dispose checks before using the raw pointer. A machine that is not a component cannot be
    // tracked this way and is dropped on the next line.
    fsmComponent = dynamic_cast<Platform::Engine::Component*>(fsm);
    if (!fsmComponent) fsm = nullptr;
    seeker = gameObject().GetComponentInChildren<Platform::PathFinding::PathRequester>(true);
    body = gameObject().GetComponentInChildren<Platform::Engine::Rigidbody>(true);
    // Comes after the seeker is found, because PathRequester() reads it. Later calls keep this
    // walk controller and the path requester it was built with.
    if (!walk) walk = std::make_unique<::Tamsel::Walk::UnitWalkController>(PathRequester(), *this, *this, false);
    if (walkSystem) walk->Initialize(*walkSystem);
    // Started last, when the walk, seeker and body are already in place for it.
    if (fsm) fsm->Initialize();
}

// Stops the walk, the machine and the material changer but destroys none of them, so the view can
// be initialised again.
void BrovanPeopleView::Dispose() {
    if (walk) walk->Dispose();
    if (fsm && fsmComponent) fsm->Disable();
    if (Materials::InteriorMaterialChanger* changer = interiorMaterialChanger.Get()) changer->Dispose();
}

// Null until a loader exists and has an instance, hence the checks in Show and Hide.
Platform::Engine::SceneObject* BrovanPeopleView::Visual() const {
    return templateLoader ? templateLoader->InstanceInScene() : nullptr;
}

void BrovanPeopleView::Show() {
    if (Platform::Engine::SceneObject* visual = Visual()) visual->SetActive(true);
}

void BrovanPeopleView::Hide() {
    if (Platform::Engine::SceneObject* visual = Visual()) visual->SetActive(false);
}

void BrovanPeopleView::ShowVisual(const std::string& suffix) {
    // When nothing is loaded, the animator and visual data keep their former values.
    if (templateLoader)
        if (Platform::Engine::SceneObject* visual = templateLoader->Load(suffix)) {
            animator = visual->GetComponentInChildren<::Platform::Engine::Animator>(true);
            visualData = visual->GetComponentInChildren<BrovanPeopleVisualData>(true);
        }
    // Done after loading, so that a changer inside the new visual can be found.
    ResetInteriorMaterialChanger();
}

void BrovanPeopleView::ResetInteriorMaterialChanger() {
    // The old changer is released before the search replaces the reference, since nothing here
    // would reach it afterwards.
    if (Materials::InteriorMaterialChanger* old = interiorMaterialChanger.Get()) old->Dispose();
    interiorMaterialChanger = gameObject().GetComponentInChildren<Materials::InteriorMaterialChanger>(true);
    if (Materials::InteriorMaterialChanger* changer = interiorMaterialChanger.Get()) {
        changer->Initialize();
        changer->ForceOverlap();
    }
}

// The templates service chooses the number by people type; without the service it is 0.
std::int32_t BrovanPeopleView::GetVisualId() {
    return visualTemplatesService ? visualTemplatesService->SelectTemplateSuffix(peopleType) : 0;
}

Brovan::People::IBrovanPeopleVisualData* BrovanPeopleView::VisualData() const { return visualData.Get(); }

// Position and rotation, read or written, go through the physics body when there is one. Before
// Initialize finds it, or without one, the view's own transform stands in. Transform() returns the
// view's own in either case.
Platform::Engine::Transform& BrovanPeopleView::BodyTransform() const {
    Platform::Engine::Rigidbody* rigidbody = body.Get();
    return rigidbody ? rigidbody->transform() : transform();
}

glm::vec3 BrovanPeopleView::Position() const { return BodyTransform().position(); }
void BrovanPeopleView::SetPosition(const glm::vec3& value) { BodyTransform().SetPosition(value); }
glm::quat BrovanPeopleView::Rotation() const { return BodyTransform().rotation(); }
void BrovanPeopleView::SetRotation(const glm::quat& value) { BodyTransform().SetRotation(value); }
Platform::Engine::Transform& BrovanPeopleView::Transform() const { return transform(); }

bool BrovanPeopleView::IsMoving() const {
    const ::Platform::Engine::Animator* current = animator.Get();
    return current ? current->GetBool(IS_MOVING) : false;
}

void BrovanPeopleView::SetIsMoving(bool value) {
    if (::Platform::Engine::Animator* current = animator.Get()) current->SetBool(IS_MOVING, value);
}

// The walk controller was built with this view as its listener, so its notices arrive here. There
// is one listener at a time, and a notice that comes while none is set is dropped.
void BrovanPeopleView::OnNavigationCompleted() {
    if (listener) listener->OnNavigationCompleted();
}

void BrovanPeopleView::OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) {
    if (listener) listener->OnNavigationSegmentCompleted(directionNextPoint);
}

void BrovanPeopleView::OnNavigationError(const std::string& errorMessage) {
    if (listener) listener->OnNavigationError(errorMessage);
}

// Uses its own listener, set and cleared apart from the navigation one.
void BrovanPeopleView::OnAnimationFinished() {
    if (animationListener) animationListener->OnAnimationFinished();
}

} // namespace Tamsel::Brovan::Game::People
