#pragma once

#include "Core/Frameworks/MVC/IModel.h"
#include "Core/Frameworks/MVC/View.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Frameworks::MVC::Testing {

struct Services {};

// Models of two distinct types, told apart by their tag.
template <class Tag>
class TestModel final : public IModel {
public:
    explicit TestModel(std::string id) : id(std::move(id)) {}
    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }

private:
    std::string id;
};

using CardModel = TestModel<struct CardTag>;
using BadgeModel = TestModel<struct BadgeTag>;

// A view that records what it was asked to show ("null" for no model) and how often it was cleaned.
template <class Model>
class RecordingView : public Platform::Engine::ClonableComponent<RecordingView<Model>, View<Model>>,
                      public Platform::DI::IInjectable {
public:
    RecordingView() = default;
    RecordingView(const RecordingView& other)
        : Platform::Engine::ClonableComponent<RecordingView, View<Model>>(other), Platform::DI::IInjectable(other) {}

    void Inject(Platform::DI::DiContainer& container) override { services = &container.Resolve<Services>(); }
    void Clean() override {
        ++cleaned;
        View<Model>::Clean();
    }

    std::vector<std::string> shown;
    int cleaned = 0;
    Services* services = nullptr;

protected:
    void Show(Model* model) override { shown.push_back(model ? model->Id() : "null"); }
};

using CardView = RecordingView<CardModel>;
using BadgeView = RecordingView<BadgeModel>;

} // namespace Tamsel::Frameworks::MVC::Testing
