#pragma once

#include "Core/Frameworks/MVC/Controller.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Frameworks::MVC {

// A controller of one view, made from a template through the container on first use (or adopted from the
// scene) and reused for every model. A freed view is parked at the scene root at the pooled position and
// shown again from there. The controller owns its view and destroys it on Dispose.
template <class T, class R>
class ComponentController : public Controller<T, R>, public Platform::DI::IInjectable {
public:
    // Settings, authored with the scene.
    Platform::Engine::Ref<R> ViewTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> ViewParent;
    // A view already placed in the scene, adopted at Initialize; may be empty.
    Platform::Engine::Ref<R> InitialView;
    glm::vec3 _pooledPosition{0.0f};

    // The current view, or empty.
    Platform::Engine::Ref<R> View;

    void Inject(Platform::DI::DiContainer& container) override { _container = &container; }

    void Initialize() override {
        if (InitialView) View = InitialView;
    }

    void Dispose() override {
        if (R* view = View.Get()) view->gameObject().world().Destroy(view->gameObject());
        View = Platform::Engine::Ref<R>();
    }

    using Controller<T, R>::Show;
    R* Show(T* model) override {
        R* view = Controller<T, R>::Show(model);
        View = Platform::Engine::Ref<R>(view);
        return view;
    }

    // Parks whatever view it is given (null: nothing to park): cleaned, at the scene root, inactive, at the
    // pooled position. View keeps a freed view for the next Show.
    bool FreeView(IUpdatableView<>* view) override {
        if (!view) return true;
        view->Clean();
        Platform::Engine::SceneObject* object = view->SceneObject();
        object->SetParent(nullptr);
        object->SetActive(false);
        object->transform().SetPosition(_pooledPosition);
        return true;
    }

    // Frees View when it shows this very model.
    bool FreeView(IModel* model) override {
        R* view = View.Get();
        if (!view || static_cast<IModel*>(view->Model) != model) return false;
        return FreeView(static_cast<IUpdatableView<>*>(view));
    }

    void FreeView() {
        if (R* view = View.Get()) FreeView(static_cast<IUpdatableView<>*>(view));
    }

    // View, whatever the criteria.
    R* Find(std::function<bool(T*)>) override { return View.Get(); }

protected:
    R* ProvideView() override {
        if (R* existing = View.Get()) return existing;
        const R* source = ViewTemplate.Get();
        if (!source) {
            Platform::Engine::Log::Error("ComponentController " + this->gameObject().name() + " has no view template",
                                         this);
            return nullptr;
        }
        R* view = Platform::DI::SceneInjection::InstantiatePrefabForComponent<R>(_container, *source);
        if (!view) {
            Platform::Engine::Log::Error(
                "ComponentController " + this->gameObject().name() + ": the view template's copy has no view", this);
            return nullptr;
        }
        View = Platform::Engine::Ref<R>(view);
        Platform::Engine::SceneObject& object = view->gameObject();
        object.SetParent(ViewParent.Get());
        object.transform().SetPosition(_pooledPosition);
        object.SetActive(true);
        object.SetParent(ViewParent.Get());
        return view;
    }

private:
    Platform::DI::DiContainer* _container = nullptr;
};

} // namespace Tamsel::Frameworks::MVC
