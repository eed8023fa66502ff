/*
 * Shows a zone through a template instance chosen by suffix: a two-digit level or the building
 * one. Before each swap the old instance's slots are taken off the list, and afterwards the new
 * instance's slots are added; ShowLevel also swaps the scheduled elements and picks up the
 * renderers and the state machine. The lists pair a raw interface pointer with a component
 * reference, and the reference tells whether the pointer may still be used. Inject has to come
 * before Initialize for a bound loader factory to be used.
 */
#include "packages/zones/Runtime/Secondary/ZoneView.h"

#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/template-loader/Runtime/Primary/TemplateFolderData.h"
#include "packages/time/Runtime/Primary/ITimeService.h"
#include "packages/time/Runtime/Secondary/ITimeScheduled.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace Tamsel::Zones {

const std::vector<std::string> ZoneView::MATERIAL_EXCLUDE_WORDS{"shadow"};

namespace {

// A slot view need not be a component, so this casts across the object and gives null when it is
// not one.
Platform::Engine::Component* AsComponent(ISlotView& slot) { return dynamic_cast<Platform::Engine::Component*>(&slot); }

} // namespace

// Both services are optional: without the factory a plain loader is made, and without the time
// service scheduled elements are still initialized and disposed but never registered.
void ZoneView::Inject(Platform::DI::DiContainer& container) {
    loaderFactory = container.TryResolve<TemplateCollection::TemplateCollectionLoader::Factory>();
    timeService = container.TryResolve<Time::ITimeService>();
}

IZoneView* ZoneView::ParentZoneView() const { return dynamic_cast<IZoneView*>(state.parentZoneView.Get()); }

std::vector<ISlotView*> ZoneView::Slots() const {
    std::vector<ISlotView*> alive;
    for (const Listed& listed : state.slots)
        if (listed.component) alive.push_back(listed.view);
    return alive;
}

// Starts with a fresh override service, so overrides set before this call are lost. The view's own
// slots are listed here, ahead of those any later template brings.
void ZoneView::Initialize() {
    if (loaderFactory)
        state.templateLoader = loaderFactory->Create(templateFolder, templatePrefix, gameObject());
    else
        state.templateLoader = std::make_unique<TemplateCollection::TemplateCollectionLoader>(
            templateFolder, templatePrefix, gameObject());
    state.parentZoneView = {};
    // The search starts at the parent object so that the view does not find itself.
    if (Platform::Engine::SceneObject* parent = gameObject().parent())
        if (auto* above = parent->GetComponentInParent<IZoneView>())
            state.parentZoneView = dynamic_cast<Platform::Engine::Component*>(above);
    state.levelOverrideService = ZoneLevelOverrideService();
    AddOwnSlots();
}

void ZoneView::Dispose() {
    if (state.templateLoader) state.templateLoader->Dispose();
}

Platform::Engine::SceneObject* ZoneView::InstanceInScene() const {
    return state.templateLoader ? state.templateLoader->InstanceInScene() : nullptr;
}

Fsm::IFsm* ZoneView::CurrentFsm() const { return dynamic_cast<Fsm::IFsm*>(state.fsm.Get()); }

Platform::Engine::SceneObject* ZoneView::LoadTemplate(const std::string& suffix) {
    // Lets a level be shown on a view that was never initialized.
    if (!state.templateLoader)
        state.templateLoader = std::make_unique<TemplateCollection::TemplateCollectionLoader>(
            templateFolder, templatePrefix, gameObject());
    return state.templateLoader->Load(suffix);
}

// Level 3 gives "03" and 12 gives "12"; the width is a minimum, so 100 gives "100".
std::string ZoneView::LevelSuffix(std::int32_t visualLevel) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(visualLevel));
    return text;
}

// The order matters: slots and scheduled elements are released while the old instance is still
// there to tell which are its own. state.level keeps the real level and only the suffix uses the
// visual one: with overrides 1, 1, 2, level 3 loads "02" but stays 3. If nothing loads, the slot
// step still runs and closes the places left empty.
void ZoneView::ShowLevel(std::int32_t level) {
    state.level = level;
    RemoveInstanceSlots();
    UnregisterScheduledElements();
    if (LoadTemplate(LevelSuffix(GetVisualLevel(level)))) {
        TakeInstanceLooks();
        if (Fsm::IFsm* fsm = CurrentFsm()) {
            fsm->Initialize();
            fsm->Enable();
        }
    }
    AddInstanceSlots();
    RegisterScheduledElements();
}

void ZoneView::ShowBuilding() {
    RemoveInstanceSlots();
    LoadTemplate("Building");
    AddInstanceSlots();
}

// The same building template serves every level.
void ZoneView::ShowBuildingForLevel(std::int32_t) { ShowBuilding(); }

void ZoneView::Show() { gameObject().SetActive(true); }

void ZoneView::Hide() { gameObject().SetActive(false); }

// Only stored here; the change is seen at the next ShowLevel.
void ZoneView::SetVisualOverrides(const std::vector<std::int32_t>& levels) {
    state.levelOverrideService.Add(levels.empty() ? std::vector<std::int32_t>{1} : levels);
}

void ZoneView::ClearVisualOverrides() { state.levelOverrideService.Clear(); }

// Rebuilds the list from nothing, own slots first, so unlike a level change it does not hold slots
// to their earlier indices.
void ZoneView::RefreshSlots() {
    ClearSlots();
    AddOwnSlots();
    AddInstanceSlots();
}

void ZoneView::Tick(float deltaTime) {
    if (Fsm::IFsm* fsm = CurrentFsm()) fsm->Tick(deltaTime);
}

std::int32_t ZoneView::GetVisualLevel(std::int32_t level) const {
    return state.levelOverrideService.FindFinalLevel(level);
}

void ZoneView::ShowPlaceholder() {
    // Must come first: it loads the instance whose renderers ChangeLook then works on.
    ShowLevel(1);
    ChangeLook(placeholderMaterial);
}

void ZoneView::HidePlaceholder() {
    // The material is put back while the changed instance is still shown, before level 0 replaces
    // it.
    ResetLook();
    DropLooks();
    ShowLevel(0);
}

void ZoneView::ShowSelectionHighlight() { ChangeLook(highlightMaterial); }

void ZoneView::HideSelectionHighlight() { ResetLook(); }

void ZoneView::OnStartUsing() {
    if (Fsm::IFsm* fsm = CurrentFsm()) fsm->SendEvent("USING_STARTED");
}

void ZoneView::OnFinishUsing() {
    if (Fsm::IFsm* fsm = CurrentFsm()) fsm->SendEvent("USING_FINISHED");
}

// Entries are blanked, not erased, so the slots behind them keep their indices until
// AddInstanceSlots fills or closes the gaps. Entries whose component is gone are blanked too, even
// when no instance is loaded.
void ZoneView::RemoveInstanceSlots() {
    Platform::Engine::SceneObject* instance = InstanceInScene();
    for (Listed& listed : state.slots) {
        Platform::Engine::Component* component = listed.component.Get();
        if (!component || (instance && component->gameObject().IsChildOf(*instance))) listed = Listed();
    }
}

void ZoneView::AddSlot(ISlotView& slot) {
    // A slot already listed keeps its place, so listing the same object twice is harmless.
    if (std::ranges::any_of(state.slots, [&slot](const Listed& listed) { return listed.view == &slot; })) return;
    Platform::Engine::Component* component = AsComponent(slot);
    // Without a component there is no way to tell later whether the slot still lives, so it is not
    // listed.
    if (!component) return;
    // The first place left by the template shown before, so that the slots after it keep their indices.
    auto vacant = std::ranges::find_if(state.slots, [](const Listed& listed) { return !listed.view; });
    // With places X, empty, Y, adding Z gives X, Z, Y, and Y keeps index 2.
    if (vacant != state.slots.end())
        *vacant = {&slot, component};
    else
        state.slots.push_back({&slot, component});
}

void ZoneView::AddInstanceSlots() {
    if (Platform::Engine::SceneObject* instance = InstanceInScene())
        for (ISlotView* slot : instance->GetComponentsInChildren<ISlotView>()) AddSlot(*slot);
    // Places the new template does not fill close up.
    std::erase_if(state.slots, [](const Listed& listed) { return !listed.view; });
}

// Looks at direct children only and takes one slot from each; slots deeper in the template are
// found by AddInstanceSlots.
void ZoneView::AddOwnSlots() {
    for (const auto& child : gameObject().children())
        if (!child->isDestroyed())
            if (ISlotView* slot = child->GetComponent<ISlotView>()) AddSlot(*slot);
}

void ZoneView::UnregisterScheduledElements() {
    // The list is emptied before any element is called, so a call that comes back into this view
    // cannot disturb the loop.
    std::vector<Scheduled> registered = std::move(state.scheduled);
    state.scheduled.clear();
    for (const Scheduled& entry : registered) {
        // The element pointer is dead once its component is gone, so it must not be touched.
        if (!entry.component) continue;
        if (timeService) timeService->Unregister(*entry.element);
        entry.element->Dispose();
    }
}

void ZoneView::RegisterScheduledElements() {
    Platform::Engine::SceneObject* instance = InstanceInScene();
    if (!instance) return;
    for (Time::ITimeScheduled* element : instance->GetComponentsInChildren<Time::ITimeScheduled>()) {
        auto* component = dynamic_cast<Platform::Engine::Component*>(element);
        if (!component) continue;
        // Initialized before registration, so the time service never holds an element that is not
        // ready.
        element->Initialize();
        if (timeService) timeService->Register(*element);
        state.scheduled.push_back({element, component});
    }
}

// Needs a loaded instance, so ShowLevel calls it only after a successful load. Renderers come from
// the whole instance but the state machine from its root object alone; a template without one
// clears the earlier reference.
void ZoneView::TakeInstanceLooks() {
    Platform::Engine::SceneObject* instance = InstanceInScene();
    state.materialChanger.emplace(instance->GetComponentsInChildren<Platform::Engine::Renderer>(true));
    state.fsm = dynamic_cast<Platform::Engine::Component*>(instance->GetComponent<Fsm::IFsm>());
}

void ZoneView::ChangeLook(const MaterialPtr& material) {
    if (state.materialChanger) state.materialChanger->ChangeMaterial(material, MATERIAL_EXCLUDE_WORDS);
}

void ZoneView::ResetLook() {
    if (state.materialChanger) state.materialChanger->ResetMaterial();
}

// The first template found stands for the whole folder; an empty folder clears the prefix.
void ZoneView::OnTemplateFolderPathChanged(const std::string& folderPath) {
    std::vector<Platform::Engine::SceneObject*> found = Platform::Engine::Templates::Of(world()).LoadAll(folderPath);
    templatePrefix =
        found.empty() ? std::string() : TemplateCollection::TemplateFolderData::FindPrefix({found[0]->name()});
}

void ZoneView::Inspector_LoadTemplate() {
    // A separate loader, so the one the view holds is left as it is.
    TemplateCollection::TemplateCollectionLoader preview(templateFolder, templatePrefix, gameObject());
    preview.Load(test_suffix);
}

int ZoneView::ZoneViewComparer(const Platform::Engine::Component& x, const Platform::Engine::Component& y) {
    // Names compare as text, so "Zone_10" comes before "Zone_2".
    if (int byName = x.gameObject().name().compare(y.gameObject().name())) return byName;
    const Platform::Engine::SceneObject* xParent = x.gameObject().parent();
    const Platform::Engine::SceneObject* yParent = y.gameObject().parent();
    if (!xParent || !yParent) return 0;
    return xParent->name().compare(yParent->name());
}

// Renumbers every view that shares this view's template id, overwriting their ids: three views of
// row "house" become house_1, house_2 and house_3. Views of other rows keep theirs.
void ZoneView::Inspector_GenerateIds() {
    std::vector<ZoneView*> views = world().FindObjectsOfType<ZoneView>(true);
    std::ranges::stable_sort(views, [](const ZoneView* a, const ZoneView* b) { return ZoneViewComparer(*a, *b) < 0; });
    int number = 0;
    const std::string row = templateId;
    for (ZoneView* view : views)
        if (view->templateId == row) view->id = row + "_" + std::to_string(++number);
}

// Brings the named child in line with the flag and can be repeated: an existing child is reused
// where it stands, and only a new one is put at the view's origin. Null means the child is absent.
Platform::Engine::SceneObject* ZoneView::ToggleChildObject(const std::string& childName, bool present) {
    Platform::Engine::SceneObject* child = nullptr;
    for (const auto& c : gameObject().children())
        if (!c->isDestroyed() && c->name() == childName) child = c.get();
    if (!present) {
        if (child) world().DestroyImmediate(*child);
        return nullptr;
    }
    if (!child) {
        child = &world().CreateObject(childName, &gameObject());
        child->transform().localPosition = glm::vec3(0.0f);
    }
    return child;
}

void ZoneView::OnHasZoomPointChanged(bool value) {
    hasZoomPoint = value;
    zoomPoint = ToggleChild<ZoneZoomPoint>("ZoomPoint", value);
}

} // namespace Tamsel::Zones
