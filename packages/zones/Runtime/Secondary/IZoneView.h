#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Zones {

class ISlotView;

// A zone's view in the scene. Its zone refers to it and never owns it.
class IZoneView {
public:
    virtual ~IZoneView() = default;

    // Expires when the view is gone (a view of a scene that was unloaded); a view that gives none (empty) is
    // taken to outlive its zone.
    virtual std::weak_ptr<const void> LivenessHandle() const { return {}; }

    // The zone id and the row id authored on the view.
    virtual const std::string& Id() const = 0;
    virtual const std::string& TemplateId() const = 0;
    // The level a zone made from this view starts at, when above 0.
    virtual std::int32_t InitialLevel() const = 0;
    // The nearest zone view among the view's ancestors in the scene, or null.
    virtual IZoneView* ParentZoneView() const = 0;
    // The slot views, in slot index order.
    virtual std::vector<ISlotView*> Slots() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    virtual void ShowLevel(std::int32_t level) = 0;
    virtual void ShowBuilding() = 0;
    virtual void ShowBuildingForLevel(std::int32_t level) = 0;
    // From 0 to 1.
    virtual void ShowBuildingProgress(float progress) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // A timed job of the zone starts or ends.
    virtual void OnUseStarted() = 0;
    virtual void OnUseFinished() = 0;
    // Element i is the visual level of level i + 1; an empty list counts as the one element 1.
    virtual void SetVisualOverrides(const std::vector<std::int32_t>& levels) = 0;
    virtual void ClearVisualOverrides() = 0;
    virtual void RefreshSlots() = 0;
};

} // namespace Tamsel::Zones
