#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::People {
class BrovanPeopleController;
class BrovanPeopleModel;
struct BrovanPeopleStaticModel;
} // namespace Tamsel::Brovan::People

namespace Tamsel::Brovan::Game::People {

// The controller and model classes of a row's `controllerType` (an exact match); any other value, an empty one
// too, gives the plain game person. The kinds built so far stand in its table; others may register theirs.
class BrovanPeopleClasses {
public:
    struct Entry {
        // The model class, made for the id and the row and injected.
        std::function<std::unique_ptr<Brovan::People::BrovanPeopleModel>(
            Platform::DI::DiContainer&, std::int32_t, const Brovan::People::BrovanPeopleStaticModel&)>
            createModel;
        // Whether a model is of the model class.
        std::function<bool(const Brovan::People::BrovanPeopleModel&)> isModel;
        // The controller class, made without a model and injected.
        std::function<std::unique_ptr<Brovan::People::BrovanPeopleController>(Platform::DI::DiContainer&)>
            createController;
    };

    BrovanPeopleClasses();

    // Replaces an earlier entry of that controller type.
    void Register(std::string controllerType, Entry entry) { entries[std::move(controllerType)] = std::move(entry); }
    // The entry of that controller type, else the plain game person's.
    const Entry& Find(std::string_view controllerType) const;

    // The plain game person's entry.
    static const Entry& Plain();
    // The entry of a controller class and its model class.
    template <class Controller, class Model>
    static Entry EntryOf() {
        return {
            [](Platform::DI::DiContainer& container, std::int32_t id,
               const Brovan::People::BrovanPeopleStaticModel& row)
                -> std::unique_ptr<Brovan::People::BrovanPeopleModel> { return container.Instantiate<Model>(id, row); },
            [](const Brovan::People::BrovanPeopleModel& model) {
                return dynamic_cast<const Model*>(&model) != nullptr;
            },
            [](Platform::DI::DiContainer& container) -> std::unique_ptr<Brovan::People::BrovanPeopleController> {
                return container.Instantiate<Controller>();
            }};
    }

private:
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace Tamsel::Brovan::Game::People
