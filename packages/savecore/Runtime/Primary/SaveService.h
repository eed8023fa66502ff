#pragma once

#include "packages/savecore/Runtime/Primary/GameSaveSerializerService.h"
#include "packages/savecore/Runtime/Primary/IPersistentModelGeneratorService.h"
#include "packages/savecore/Runtime/Primary/SaveServiceBase.h"
#include "Platform/DI/DiContainer.h"

#include <memory>
#include <type_traits>

namespace Tamsel::Save {

// The save service over the save root T (see SaveServiceBase for what it does). The game supplies T's
// generator; the JSON system reads and writes it.
template <class T>
class SaveService : public SaveServiceBase {
    static_assert(std::is_base_of_v<GamePersistentModelBase, T>, "a save root derives from GamePersistentModelBase");

public:
    void Inject(Platform::DI::DiContainer& c) override {
        SaveServiceBase::Inject(c);
        serializer = &c.Resolve<GameSaveSerializerService<T>>();
    }

protected:
    std::shared_ptr<GamePersistentModelBase> CreateNewModel() override {
        return Generator().CreateNewPersistentModel();
    }
    std::shared_ptr<GamePersistentModelBase> GenerateModel() override { return Generator().GeneratePersistentModel(); }
    std::optional<std::string> SerializeModel(const GamePersistentModelBase& root) override {
        const T* typed = dynamic_cast<const T*>(&root);
        if (!typed) return std::nullopt;
        return serializer->Serialize(*typed);
    }
    std::shared_ptr<GamePersistentModelBase> DeserializeModel(const std::string& text) override {
        return serializer->Deserialize(text);
    }

private:
    // Resolved on first use: the game's generator reads this service's root.
    IPersistentModelGeneratorService<T>& Generator() {
        if (!generator) generator = &container->template Resolve<IPersistentModelGeneratorService<T>>();
        return *generator;
    }

    GameSaveSerializerService<T>* serializer = nullptr;
    IPersistentModelGeneratorService<T>* generator = nullptr;
};

} // namespace Tamsel::Save
