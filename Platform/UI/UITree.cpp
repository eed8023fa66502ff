#include "Platform/UI/UITree.h"

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Fields/FieldSet.h"
#include "Platform/SceneData/SceneDescriber.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace Platform::UI {

namespace {

Selectable* Tappable(const Engine::SceneObject& object) {
    for (Selectable* s : object.GetComponents<Selectable>())
        if (s->enabled() && (dynamic_cast<Button*>(s) || dynamic_cast<Toggle*>(s))) return s;
    return nullptr;
}

// What a player sees of one element, on its object's line.
std::string Summary(const Engine::Component& c) {
    if (auto* text = dynamic_cast<const Text*>(&c)) return " text \"" + text->text + '"';
    if (auto* button = dynamic_cast<const Button*>(&c)) return button->interactable ? " button" : " button (off)";
    if (auto* toggle = dynamic_cast<const Toggle*>(&c))
        return std::string(" toggle ") + (toggle->isOn() ? "on" : "off");
    if (auto* slider = dynamic_cast<const Slider*>(&c)) return " slider " + Fields::NumberText(slider->value());
    if (auto* image = dynamic_cast<const Image*>(&c)) return " image " + image->sprite;
    if (auto* group = dynamic_cast<const CanvasGroup*>(&c)) return " alpha " + Fields::NumberText(group->alpha);
    return {};
}

} // namespace

Engine::SceneObject* UITree::Find(const Engine::World& world, std::string_view path, bool includeInactive) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Engine::Scene* scene : world.scenes())
        for (Engine::SceneObject* root : scene->GetRootGameObjects()) {
            if (root->isDestroyed() || root->name() != first) continue;
            Engine::SceneObject* found =
                slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
            if (found && !found->isDestroyed() && (includeInactive || found->activeInHierarchy())) return found;
        }
    return nullptr;
}

UITree::TapResult UITree::Tap(Engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return TapResult::Inactive;
    Selectable* target = Tappable(object);
    if (!target) return TapResult::NothingToTap;
    if (!target->IsInteractable()) return TapResult::NotInteractable;
    if (!CanvasGroup::AllowsRaycasts(object)) return TapResult::Blocked;
    return target->Tap() ? TapResult::Tapped : TapResult::NothingToTap;
}

UITree::TapResult UITree::Tap(const Engine::World& world, std::string_view path) {
    Engine::SceneObject* object = Find(world, path, true);
    return object ? Tap(*object) : TapResult::NotFound;
}

std::string UITree::TextOf(const Engine::World& world, std::string_view path) {
    Engine::SceneObject* object = Find(world, path, true);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text : std::string();
}

std::string UITree::Describe(const Engine::SceneObject& root) {
    return SceneData::SceneDescriber::Outline(root, Summary);
}

std::string_view UITree::ToString(TapResult result) {
    switch (result) {
    case TapResult::Tapped: return "tapped";
    case TapResult::NotFound: return "not found";
    case TapResult::Inactive: return "inactive";
    case TapResult::NothingToTap: return "nothing to tap";
    case TapResult::NotInteractable: return "not interactable";
    case TapResult::Blocked: return "blocked";
    }
    return "unknown";
}

} // namespace Platform::UI
