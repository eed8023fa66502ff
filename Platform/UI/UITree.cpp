/*
 * Drives a world's UI as a finger would, and reads back what it shows. Taps, holds and drags by
 * path look the object up and share one press routine: it raycasts at the object's centre,
 * presses, steps the world, runs whatever belongs in between, releases, steps again and turns the
 * input module's record into an outcome. The drawing side collects the items of each root canvas's
 * layout, sorts them and fills in kind, text, sprite and value from the components; the dump
 * prints that same list. Nothing is kept here between calls: the state lives in the world, its
 * input and its UI registry.
 */
#include "Platform/UI/UITree.h"

#include "Platform/Common/TypeName.h"
#include "Platform/Engine/Gestures.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"
#include "Platform/Fields/FieldSet.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/IInteractable.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/StandaloneInputModule.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UIRegistry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

namespace Platform::UI {

using Engine::SceneObject;
using Engine::World;

namespace {

using Result = UITree::TapResult;

// Where a tap's frames go between the press and the release.
using Between = std::function<void(World& world, glm::vec2 centre)>;

template <class T>
T* Live(const SceneObject& object) {
    for (T* c : object.GetComponents<T>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Whether a live part of the object is switched off.
bool SwitchedOff(const SceneObject& object) {
    // One switched-off part is enough, even beside another that still takes taps. An object with
    // no interactable part counts as on, so a plain click handler reads as tapped.
    for (const auto& c : object.components())
        if (const auto* element = dynamic_cast<const IInteractable*>(c.get());
            element && c->isActiveAndEnabled() && !element->IsInteractable())
            return true;
    return false;
}

// What a tap came to, from the input module's record of it. Whether the receiver could take it is read as it was
// pressed: a click may switch its own button off (a close button, as its menu hides).
UITree::Outcome Read(const StandaloneInputModule::PressRecord& record, const SceneObject* pressed, bool pressedOff) {
    UITree::Outcome outcome;
    // Tested first, so a gesture held back at any stage reads as filtered even when the record
    // also names a drag or a click.
    if (record.pressFiltered || record.releaseFiltered || record.clickFiltered || record.dropFiltered) {
        outcome.result = Result::Filtered;
        outcome.receiver = record.pressed;
        return outcome;
    }
    if (record.dragged) {
        outcome.result = Result::Dragged;
        outcome.receiver = record.dragged;
        return outcome;
    }
    outcome.receiver = record.clicked ? record.clicked : record.released ? record.released : record.pressed;
    const SceneObject* receiver = outcome.receiver.Get();
    if (!receiver) {
        outcome.result = Result::NothingToTap;
        return outcome;
    }
    // The state saved at the press holds only for the object that was pressed; any other receiver
    // is read now, after the release's frame.
    const bool off = receiver == pressed ? pressedOff : SwitchedOff(*receiver);
    outcome.result = off ? Result::NotInteractable : Result::Tapped;
    return outcome;
}

// A plain tap takes two frames: one for the press, one for the release, with the frames of
// `between` in the middle. The checks before the press return without stepping the world, and a
// destroyed object keeps the default result, NotFound.
UITree::Outcome Press(SceneObject& object, const Between& between) {
    UITree::Outcome outcome;
    if (object.isDestroyed()) return outcome;
    if (!object.activeInHierarchy()) {
        outcome.result = Result::Inactive;
        return outcome;
    }
    World& world = object.world();
    const EventSystem* system = EventSystem::current(world);
    if (!system) {
        outcome.result = Result::NoEventSystem;
        return outcome;
    }
    const glm::vec2 centre = UITree::CentreOf(object);
    // Asked before the pointer goes down, so a covered object is reported as blocked and whatever
    // covers it gets no press.
    const Engine::RaycastResult hit = system->RaycastFirst(centre);
    const SceneObject* top = hit.gameObject.Get();
    if (!top) {
        outcome.result = Result::NothingToTap;
        return outcome;
    }
    // A hit on something below the object, such as the label on a button, still counts as reaching
    // it.
    if (!top->IsChildOf(object)) {
        outcome.result = Result::Blocked;
        outcome.blocker = top->name();
        return outcome;
    }
    // The frames stepped from here on may destroy the object, so it is kept as a Ref and `object`
    // is not used again.
    const Engine::Ref<SceneObject> target(&object);
    Engine::Input& input = Engine::Input::Of(world);
    // A pointer still down from an earlier gesture is let go first, so that this press starts
    // anew.
    input.ReleasePointer();
    input.PressPointer(centre);
    world.Step();
    // Looked up again after the step, as the frame may have removed or replaced the event system
    // found above.
    const EventSystem* pressing = EventSystem::current(world);
    const auto* pressModule =
        pressing ? dynamic_cast<const StandaloneInputModule*>(pressing->currentInputModule()) : nullptr;
    const Engine::Ref<SceneObject> pressed =
        pressModule ? pressModule->lastPress().pressed : Engine::Ref<SceneObject>();
    // Read before `between` and the release run, since either may switch the object off or destroy
    // it.
    const bool pressedOff = pressed && SwitchedOff(*pressed);
    if (between) between(world, centre);
    input.ReleasePointer();
    world.Step();
    const EventSystem* now = EventSystem::current(world);
    const auto* module = now ? dynamic_cast<const StandaloneInputModule*>(now->currentInputModule()) : nullptr;
    // If the pressed object has died by now, Get gives null, no receiver matches it, and Read goes
    // by the receiver's present state instead.
    if (module) return Read(module->lastPress(), pressed.Get(), pressedOff);
    // Another module keeps no record: what the press went to, as far as the hit says.
    outcome.result = Result::Tapped;
    // This is the object asked for, even where the ray hit a child of it.
    outcome.receiver = target;
    return outcome;
}

// A number as the dump shows it: at most two decimals, none when whole.
std::string Number(float value) {
    // Rounds by hundredths: 0.126 becomes 12.6, then 13, then 0.13.
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // A small negative such as -0.004 rounds to negative zero, which compares equal to 0.0 and is
    // replaced by it, so no minus sign is left on a zero.
    return Fields::NumberText(rounded == 0.0 ? 0.0 : rounded);
}

// The first enabled interactable part decides both the kind and `interactable`, so a button drawn
// by an image is a Button. With no such part `interactable` stays empty, which the dump treats
// differently from false: it prints no "off".
std::string KindOf(const SceneObject& object, std::optional<bool>& interactable) {
    interactable.reset();
    for (const auto& c : object.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (const auto* element = dynamic_cast<const IInteractable*>(c.get())) {
            interactable = element->IsInteractable();
            if (dynamic_cast<const Button*>(c.get())) return "Button";
            if (dynamic_cast<const Toggle*>(c.get())) return "Toggle";
            if (dynamic_cast<const Slider*>(c.get())) return "Slider";
            const std::string name = DemangledName(typeid(*c));
            // Keeps what follows the last colon: in "A::Foo" that colon is at 2, so the kind is
            // "Foo".
            const auto colon = name.rfind(':');
            return colon == std::string::npos ? name : name.substr(colon + 1);
        }
    }
    // From here on presence is enough, enabled or not, and the order decides: a scroll view with a
    // background image is a ScrollRect.
    if (object.GetComponent<ScrollRect>()) return "ScrollRect";
    if (object.GetComponent<Text>()) return "Text";
    if (object.GetComponent<Image>()) return "Image";
    if (object.GetComponent<RawImage>()) return "RawImage";
    if (object.GetComponent<Canvas>()) return "Canvas";
    return "-";
}

// Later blocks overwrite earlier ones: an image's colour replaces a text's, and the value of a
// slider, toggle or scroll view replaces an image's fill.
void Fill(DrawItem& item) {
    const SceneObject* object = item.object.Get();
    if (!object) return;
    item.kind = KindOf(*object, item.interactable);
    if (const Text* text = object->GetComponent<Text>(); text && text->enabled()) {
        item.text = text->visibleText();
        item.color = text->color;
    }
    if (const Image* image = object->GetComponent<Image>(); image && image->enabled()) {
        item.sprite = image->sprite;
        item.color = image->color;
        // A full image leaves the value empty, so the dump shows a fill only for partly filled
        // ones, such as 0.4.
        if (image->fillAmount < 1.0f) item.value = image->fillAmount;
    }
    if (const RawImage* raw = object->GetComponent<RawImage>(); raw && raw->enabled()) {
        item.sprite = raw->texture;
        item.color = raw->color;
    }
    if (const Slider* slider = object->GetComponent<Slider>()) item.value = slider->value();
    if (const Toggle* toggle = object->GetComponent<Toggle>()) item.value = toggle->isOn() ? 1.0f : 0.0f;
    if (const ScrollRect* scroll = object->GetComponent<ScrollRect>())
        item.value = scroll->verticalNormalizedPosition();
}

} // namespace

std::string UITree::Outcome::ToString() const {
    std::string text(UITree::ToString(result));
    if (result == TapResult::Blocked) return text + " by " + blocker;
    // A filtered outcome does carry a receiver, but its name is left out. A receiver destroyed
    // since then is left out too.
    if (const SceneObject* o = receiver.Get(); o && result != TapResult::Filtered) text += " " + o->name();
    return text;
}

std::ostream& operator<<(std::ostream& out, const UITree::Outcome& outcome) { return out << outcome.ToString(); }

SceneObject* UITree::Find(const World& world, std::string_view path, bool includeInactive) {
    // For "Root/Panel/Ok" the slash is at 4: "Root" is matched against the roots and "Panel/Ok"
    // goes to FindChild. Without a slash the whole path is the root's name.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Engine::Scene* scene : world.scenes())
        for (SceneObject* root : scene->GetRootGameObjects()) {
            if (root->isDestroyed() || root->name() != first) continue;
            SceneObject* found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
            // A root that fails here does not end the search, as a later root of the same name may
            // still hold the path.
            if (found && !found->isDestroyed() && (includeInactive || found->activeInHierarchy())) return found;
        }
    return nullptr;
}

UITree::Outcome UITree::Tap(SceneObject& object) { return Press(object, nullptr); }

UITree::Outcome UITree::Tap(World& world, std::string_view path) {
    // Inactive objects are included so that the outcome can say Inactive rather than NotFound.
    SceneObject* object = Find(world, path, true);
    return object ? Tap(*object) : Outcome{};
}

UITree::Outcome UITree::Hold(World& world, std::string_view path, float seconds) {
    SceneObject* object = Find(world, path, true);
    if (!object) return {};
    // Counted in frames: the press's own frame is the first.
    const long frames = std::lround(static_cast<double>(seconds) / object->world().frameStep());
    return Press(*object, [frames](World& w, glm::vec2) {
        // Starts at 1 because Press has already stepped the press's frame. With 0.5 seconds and a
        // frame step of 0.1, `frames` is 5 and this steps 4 more; at 1 or below it steps none, and
        // the hold equals a tap.
        for (long i = 1; i < frames; ++i) w.Step();
    });
}

UITree::Outcome UITree::Drag(World& world, std::string_view path, glm::vec2 delta, int frames) {
    SceneObject* object = Find(world, path, true);
    if (!object) return {};
    // At least one frame, which keeps the division below from zero and makes sure that the pointer
    // moves.
    frames = std::max(1, frames);
    return Press(*object, [delta, frames](World& w, glm::vec2 centre) {
        Engine::Input& input = Engine::Input::Of(w);
        for (int i = 1; i <= frames; ++i) {
            // Each position is counted from the centre, not from the last one, so rounding does
            // not add up. A delta of 100 over 10 frames is at 30 on the third, and the last frame
            // lands on the full delta.
            input.MovePointer(centre + delta * (static_cast<float>(i) / static_cast<float>(frames)));
            w.Step();
        }
    });
}

void UITree::TapAt(World& world, glm::vec2 point) {
    Engine::Input& input = Engine::Input::Of(world);
    input.ReleasePointer();
    input.PressPointer(point);
    world.Step();
    // The press has had a frame of its own before this tap is raised. No raycast is made first and
    // no outcome returned: whatever lies at the point takes it.
    Engine::Gestures::Of(world).Tap(point);
    input.ReleasePointer();
    world.Step();
}

void UITree::PressBack(World& world) {
    Engine::Keyboard::Of(world).Press("escape");
    world.Step();
}

std::string UITree::TextOf(const World& world, std::string_view path) {
    SceneObject* object = Find(world, path, true);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    // Gives the `text` field itself, where the draw list takes visibleText(), and does so for a
    // disabled component too.
    return text ? text->text : std::string();
}

std::string UITree::SpriteOf(const World& world, std::string_view path) {
    const SceneObject* object = Find(world, path, true);
    if (!object) return {};
    if (const Image* image = object->GetComponent<Image>()) return image->sprite;
    if (const RawImage* raw = object->GetComponent<RawImage>()) return raw->texture;
    return {};
}

std::optional<float> UITree::ValueOf(const World& world, std::string_view path) {
    const SceneObject* object = Find(world, path, true);
    if (!object) return std::nullopt;
    // The order matters where parts share an object: a slider with an image gives the slider's
    // value. A full image gives 1 here, while the draw list leaves its value empty.
    if (const Slider* slider = object->GetComponent<Slider>()) return slider->value();
    if (const Toggle* toggle = object->GetComponent<Toggle>()) return toggle->isOn() ? 1.0f : 0.0f;
    if (const ScrollRect* scroll = object->GetComponent<ScrollRect>()) return scroll->verticalNormalizedPosition();
    if (const Image* image = object->GetComponent<Image>()) return image->fillAmount;
    return std::nullopt;
}

bool UITree::IsShown(const World& world, std::string_view path) {
    // Find skips inactive objects here, so a missing one and an inactive one both read as not
    // shown. Being covered or clipped is not looked at.
    const SceneObject* object = Find(world, path);
    return object && CanvasGroup::EffectiveAlpha(*object) > 0.0f;
}

glm::vec2 UITree::CentreOf(SceneObject& object) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->worldRect().center();
    const UIRegistry* registry = UIRegistry::Find(object.world());
    if (Canvas* root = registry ? registry->TopCanvasOf(object) : nullptr) {
        CanvasLayout& layout = root->layout();
        // Brought up to date before the index is asked for, so that the box matches the tree as it
        // stands now.
        layout.Update();
        if (const int index = layout.IndexOf(object); index >= 0) return layout.ScreenRectOf(index).center();
    }
    // Reached when there is no registry, no live canvas above the object, or no place for it in
    // that canvas's layout.
    return CanvasLayout::ScreenRectAlone(object).center();
}

std::vector<DrawItem> UITree::DrawList(World& world) {
    std::vector<DrawItem> items;
    UIRegistry* registry = UIRegistry::Find(world);
    if (!registry) return items;
    std::map<const Canvas*, std::vector<int>> keys;
    for (Canvas* root : registry->RootCanvases()) {
        root->layout().Draw(items);
        // Worked out once per root, as the sort below may compare the same two roots many times.
        keys.emplace(root, CanvasLayout::HierarchyKey(world, root->gameObject()));
    }
    std::stable_sort(items.begin(), items.end(), [&keys](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // An index counts only within its own root, so items of different roots go by their
        // hierarchy keys, compared element by element: {0, 2} comes before {1}. Each item's root
        // must have a key, or at() throws.
        if (a.root != b.root) return keys.at(a.root) < keys.at(b.root);
        return a.index < b.index;
    });
    for (DrawItem& item : items) Fill(item);
    return items;
}

std::string UITree::Dump(World& world) {
    std::string text;
    std::string canvas;
    for (const DrawItem& item : DrawList(world)) {
        const std::string header =
            "canvas " + item.canvasPath + " " + item.sortingLayerName + " " + std::to_string(item.sortingOrder);
        // Written whenever it differs from the previous item's, so a canvas whose items are
        // interrupted by another canvas gets its header again.
        if (header != canvas) {
            canvas = header;
            text += header + "\n";
        }
        // Depth 0 is indented by two spaces and depth 2 by six, which sets objects apart from the
        // unindented canvas lines.
        text += std::string(static_cast<std::size_t>(item.depth + 1) * 2, ' ') + item.name + " " + item.kind + " [" +
                Number(item.rect.x) + " " + Number(item.rect.y) + " " + Number(item.rect.width) + " " +
                Number(item.rect.height) + "]";
        if (!item.text.empty()) text += " text \"" + item.text + "\"";
        if (!item.sprite.empty()) text += " sprite \"" + item.sprite + "\"";
        if (item.value) text += " value " + Number(*item.value);
        if (item.alpha < 1.0f) text += " alpha " + Number(item.alpha);
        if (item.interactable && !*item.interactable) text += " off";
        // An empty clip hides everything, and boxes that merely touch count as hidden: an item
        // ending at x 50 is clipped by a mask starting at 50.
        if (item.clip && (item.clip->width <= 0.0f || item.clip->height <= 0.0f ||
                          item.rect.xMax() <= item.clip->xMin() || item.rect.xMin() >= item.clip->xMax() ||
                          item.rect.yMax() <= item.clip->yMin() || item.rect.yMin() >= item.clip->yMax()))
            text += " clipped";
        text += "\n";
    }
    return text;
}

std::string_view UITree::ToString(TapResult result) {
    // Without a default case, compilers that check enum switches can point out a newly added
    // result; the return after it serves values outside the enum.
    switch (result) {
    case TapResult::Tapped: return "tapped";
    case TapResult::Dragged: return "dragged";
    case TapResult::NotFound: return "not found";
    case TapResult::Inactive: return "inactive";
    case TapResult::NoEventSystem: return "no event system";
    case TapResult::NothingToTap: return "nothing to tap";
    case TapResult::Blocked: return "blocked";
    case TapResult::Filtered: return "filtered";
    case TapResult::NotInteractable: return "not interactable";
    }
    return "unknown";
}

} // namespace Platform::UI
