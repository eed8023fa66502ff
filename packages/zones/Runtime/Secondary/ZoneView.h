#pragma once

#include "packages/materialchanger/Runtime/Primary/MaterialChanger.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/zones/Runtime/Primary/ZoneLevelOverrideService.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "packages/zones/Runtime/Secondary/ZoneZoomPoint.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/SceneData/MaterialFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Fsm {
class IFsm;
}
namespace Tamsel::Time {
class ITimeScheduled;
class ITimeService;
} // namespace Tamsel::Time

namespace Tamsel::Zones {

// The module's zone view: it shows its zone's look by loading one template of a collection under itself (one
// per visual level, "<prefix>_NN", and a building site), lists the zone's slot views (its direct children's
// first, then the shown template's), runs the state machine a level template carries, registers the
// template's time-scheduled elements with the time service, and offers a placeholder look, a selection
// highlight and a zoom point. The game's view derives from it and changes what its rules change.
class ZoneView : public Platform::Engine::ClonableComponent<ZoneView>,
                 public Platform::DI::IInjectable,
                 public IZoneView {
public:
    using MaterialPtr = std::shared_ptr<Platform::Engine::Material>;
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    // Renderers whose material's name holds one of these keep it under the placeholder and highlight looks.
    static const std::vector<std::string> MATERIAL_EXCLUDE_WORDS;

    std::weak_ptr<const void> LivenessHandle() const override { return aliveHandle(); }

    std::string id;
    std::string templateId;
    std::int32_t initialLevel = 0;
    bool hasZoomPoint = false;
    Platform::Engine::Ref<ZoneZoomPoint> zoomPoint;
    std::string templateFolder;
    std::string templatePrefix;
    ObjectRef buildIndicatorPivot;
    MaterialPtr placeholderMaterial;
    MaterialPtr highlightMaterial;
    // What the author's preview loads.
    std::string test_suffix;

    static void DescribeFields(Platform::Fields::Fields<ZoneView>& f) {
        f("id", &ZoneView::id);
        f("templateId", &ZoneView::templateId);
        f("initialLevel", &ZoneView::initialLevel).Min(0);
        f("hasZoomPoint", &ZoneView::hasZoomPoint);
        f("zoomPoint", &ZoneView::zoomPoint);
        f("templateFolder", &ZoneView::templateFolder);
        f("templatePrefix", &ZoneView::templatePrefix);
        f("buildIndicatorPivot", &ZoneView::buildIndicatorPivot);
        f("placeholderMaterial", &ZoneView::placeholderMaterial);
        f("highlightMaterial", &ZoneView::highlightMaterial);
        f("test_suffix", &ZoneView::test_suffix);
    }

    // The template loader factory and the time service, each when bound: without a factory the templates are
    // plain copies, without a time service scheduled elements are only initialised and disposed.
    void Inject(Platform::DI::DiContainer& container) override;

    const std::string& Id() const override { return id; }
    const std::string& TemplateId() const override { return templateId; }
    std::int32_t InitialLevel() const override { return initialLevel; }
    IZoneView* ParentZoneView() const override;
    std::vector<ISlotView*> Slots() const override;

    // The loader over the folder and prefix, the parent view, fresh level overrides, the direct children's
    // slot views.
    void Initialize() override;
    // Destroys the template shown.
    void Dispose() override;
    void ShowLevel(std::int32_t level) override;
    // The template "<prefix>_Building"; the machine, looks and scheduled elements stay as they were.
    void ShowBuilding() override;
    void ShowBuildingForLevel(std::int32_t level) override;
    void ShowBuildingProgress(float) override {}
    // The view's own object.
    void Show() override;
    void Hide() override;
    void OnUseStarted() override {}
    void OnUseFinished() override {}
    void SetVisualOverrides(const std::vector<std::int32_t>& levels) override;
    void ClearVisualOverrides() override;
    void RefreshSlots() override;

    void Tick(float deltaTime);
    std::int32_t GetVisualLevel(std::int32_t level) const;
    // The template of level 1 in the placeholder material; hidden, the materials come back and level 0 shows.
    void ShowPlaceholder();
    void HidePlaceholder();
    void ShowSelectionHighlight();
    void HideSelectionHighlight();
    // "USING_STARTED" / "USING_FINISHED" to the shown template's machine.
    void OnStartUsing();
    void OnFinishUsing();

    // Authoring. The prefix of the folder's first template (its name up to and including its last "_").
    void OnTemplateFolderPathChanged(const std::string& folderPath);
    // Shows `test_suffix` through a loader of its own that injects nothing.
    void Inspector_LoadTemplate();
    // Numbers the scene's views of this view's row, ordered by ZoneViewComparer: "<templateId>_1", "_2", ...
    void Inspector_GenerateIds();
    // A child "ZoomPoint" with a zoom point at the view's origin (once), or none.
    void OnHasZoomPointChanged(bool value);

    // By object name, then, when both have a parent, by the parents' names: below, equal or above 0.
    static int ZoneViewComparer(const Platform::Engine::Component& x, const Platform::Engine::Component& y);

    std::int32_t Level() const { return state.level; }
    Platform::Engine::SceneObject* InstanceInScene() const;
    Fsm::IFsm* CurrentFsm() const;
    bool HasMaterialChanger() const { return state.materialChanger.has_value(); }

protected:
    // The template of that suffix, shown through the loader (made plain when Initialize has not run).
    Platform::Engine::SceneObject* LoadTemplate(const std::string& suffix);
    // A visual level as the two digits (at least) of a template's suffix.
    static std::string LevelSuffix(std::int32_t visualLevel);

    // Leaves the places of the slot views of the template shown (and of any whose object is gone) vacant.
    void RemoveInstanceSlots();
    // Lists each slot view of the template shown that is not listed yet, depth first, active ones only: in the
    // vacant places first, in order, then at the end; the places left vacant close up.
    void AddInstanceSlots();
    // Appends the slot views on the view's direct children, in child order.
    void AddOwnSlots();
    // In the first vacant place, else at the end; nothing when it is listed already.
    void AddSlot(ISlotView& slot);
    void ClearSlots() { state.slots.clear(); }

    void UnregisterScheduledElements();
    void RegisterScheduledElements();

    // A changer over every renderer of the template shown, and its machine (or none).
    void TakeInstanceLooks();
    void ChangeLook(const MaterialPtr& material);
    void ResetLook();
    void DropLooks() { state.materialChanger.reset(); }

    // Makes or destroys a child of that name carrying a component of type T; the component when it is there.
    template <class T>
    T* ToggleChild(const std::string& childName, bool present);
    Platform::Engine::SceneObject* ToggleChildObject(const std::string& childName, bool present);

private:
    struct Listed {
        ISlotView* view = nullptr;
        Platform::Engine::Ref<Platform::Engine::Component> component;
    };
    struct Scheduled {
        Time::ITimeScheduled* element = nullptr;
        Platform::Engine::Ref<Platform::Engine::Component> component;
    };
    // What the view works out while it runs; a copy of the view starts without it.
    struct State {
        State() = default;
        State(const State&) : State() {}
        State& operator=(const State&) { return *this; }

        std::unique_ptr<TemplateCollection::TemplateCollectionLoader> templateLoader;
        ZoneLevelOverrideService levelOverrideService;
        std::optional<Materials::MaterialChanger> materialChanger;
        Platform::Engine::Ref<Platform::Engine::Component> fsm;
        Platform::Engine::Ref<Platform::Engine::Component> parentZoneView;
        std::vector<Listed> slots;
        std::vector<Scheduled> scheduled;
        std::int32_t level = 0;
    };

    TemplateCollection::TemplateCollectionLoader::Factory* loaderFactory = nullptr;
    Time::ITimeService* timeService = nullptr;
    State state;

protected:
    // The level last asked for.
    void RememberLevel(std::int32_t level) { state.level = level; }
};

template <class T>
T* ZoneView::ToggleChild(const std::string& childName, bool present) {
    Platform::Engine::SceneObject* child = ToggleChildObject(childName, present);
    if (!child) return nullptr;
    if (T* found = child->GetComponent<T>()) return found;
    return &child->AddComponent<T>();
}

} // namespace Tamsel::Zones
