#pragma once

#include "Core/Frameworks/MVC/IController.h"
#include "Core/Frameworks/MVC/View.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <type_traits>

namespace Tamsel::Frameworks::MVC {

// The base of the typed controllers: hands out views of type R (a View<T>) for models of type T. It is a
// scene component; bound in the container under the initialisable and disposable roles, it is initialised
// and disposed with its context.
template <class T, class R>
class Controller : public Platform::Engine::Component,
                   public IController,
                   public Platform::DI::IInitializable,
                   public Platform::IDisposable {
    static_assert(std::is_base_of_v<View<T>, R>, "a controller's view type is a View of its model type");

public:
    void Initialize() override = 0;
    void Dispose() override = 0;

    // A model of another type arrives as null.
    IUpdatableView<>* Show(IModel* model) override { return Show(dynamic_cast<T*>(model)); }
    // A view from ProvideView, updated with the model; null when no view can be had.
    virtual R* Show(T* model) {
        R* view = ProvideView();
        if (!view) return nullptr;
        view->UpdateView(model);
        return view;
    }
    // Show, then the view's object under `parent` with local position zero, world rotation identity and
    // local scale one.
    R* Show(T* model, Platform::Engine::SceneObject* parent) {
        R* view = Show(model);
        if (!view) return nullptr;
        Platform::Engine::SceneObject& object = view->gameObject();
        object.SetParent(parent);
        object.transform().localPosition = glm::vec3(0.0f);
        object.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object.transform().localScale = glm::vec3(1.0f);
        return view;
    }

    bool FreeView(IModel* model) override = 0;
    bool FreeView(IUpdatableView<>* view) override = 0;
    virtual R* Find(std::function<bool(T*)> criteria) = 0;

    virtual void RegisterView(R& view) {
        view.ViewDestroyed.Add(this, [this](View<T>& destroyed) {
            if (auto* typed = dynamic_cast<R*>(&destroyed)) OnViewDestroyed(*typed);
        });
    }
    virtual void UnregisterView(R& view) { view.ViewDestroyed.Remove(this); }

protected:
    virtual R* ProvideView() = 0;
    virtual void OnViewDestroyed(R& view) { UnregisterView(view); }
};

} // namespace Tamsel::Frameworks::MVC
