#pragma once

#include "Core/Frameworks/MVC/IModel.h"
#include "Core/Frameworks/MVC/IUpdatableView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Tamsel::Frameworks::MVC {

// A component that shows one model of type T. A concrete view derives from it (through
// Platform::Engine::ClonableComponent to be copied from a template) and fills its widgets in Show.
template <class T>
class View : public Platform::Engine::Component, public IUpdatableView<>, public IUpdatableView<T> {
public:
    // Handlers keyed by their owner, so that an owner removes its own registration (the latest one).
    class ViewDestroyedEvent {
    public:
        using Handler = std::function<void(View<T>&)>;

        void Add(const void* owner, Handler handler) { handlers.emplace_back(owner, std::move(handler)); }
        void Remove(const void* owner) {
            auto it =
                std::find_if(handlers.rbegin(), handlers.rend(), [owner](const auto& h) { return h.first == owner; });
            if (it != handlers.rend()) handlers.erase(std::next(it).base());
        }
        void Invoke(View<T>& view) const {
            const auto snapshot = handlers;
            for (const auto& h : snapshot) h.second(view);
        }
        std::size_t Count() const { return handlers.size(); }

    private:
        std::vector<std::pair<const void*, Handler>> handlers{{nullptr, &View<T>::DefaultAction}};
    };

    // The model shown, or null. Not owned.
    T* Model = nullptr;
    // For the controllers that register the view; nothing raises it on its own.
    ViewDestroyedEvent ViewDestroyed;

    static void DefaultAction(View<T>&) {}

    IModel* BaseModel() const final { return Model; }
    void SetBaseModel(IModel* model) final { Model = dynamic_cast<T*>(model); }
    Platform::Engine::SceneObject* SceneObject() const final { return &this->gameObject(); }

    // A model of another type arrives as null.
    void UpdateView(IModel* model) final { UpdateView(dynamic_cast<T*>(model)); }
    // Activates the view's object, keeps the model, then shows it.
    void UpdateView(T* model) final {
        this->gameObject().SetActive(true);
        Model = model;
        Show(model);
    }
    void Clean() override { Model = nullptr; }

protected:
    View() = default;
    // A copy shows nothing and has no handlers of its own.
    View(const View& other) : Platform::Engine::Component(other), IUpdatableView<>(other), IUpdatableView<T>(other) {}

    virtual void Show(T* model) = 0;
};

} // namespace Tamsel::Frameworks::MVC
