#pragma once

#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/Base/Warehouses/WarehouseNames.h"
#include "Core/Game/Utils/LinkedQueue.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Log.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tamsel::Core::Game::Base::Warehouses {

// The generic keyed store. A concrete store overrides the resolution hook ResolveReferences(T&) when its
// objects refer to others (and brings the id overload back with `using`); the base hook has nothing to
// resolve. A pass that leaves objects unlinked after its retries (ResolvePending, ResolveAllReferences) logs
// their ids, and PendingIds tells them at any time: an object is never kept half-linked in silence.
template <class T>
class DataWarehouse : public IWarehouse<T> {
public:
    using typename IWarehouse<T>::Element;
    using typename IWarehouse<T>::Map;
    using IWarehouse<T>::Find;
    // A store is bound under its interface (and its own type).
    using Interfaces = Platform::DI::InterfaceList<IWarehouse<T>>;

    void Register(const std::string& id, Element model) override {
        if (!model) {
            Platform::Engine::Log::Warning("#Warehouse# No model element given for id " + id + " in warehouse " +
                                           StoreName());
            return;
        }
        if (dictionary.contains(id)) {
            Platform::Engine::Log::Warning("#Warehouse# Model element with id " + id + " is already in warehouse " +
                                           StoreName());
            return;
        }
        dictionary.insert_or_assign(id, model);
        FailedElements.Enqueue(std::move(model));
    }

    void Unregister(const std::string& id) override {
        auto held = dictionary.find(id);
        if (held == dictionary.end()) {
            Platform::Engine::Log::Warning("#Warehouse# Model elemen with id " + id +
                                           " is not registered in the warehouse " + StoreName());
            return;
        }
        const Element model = held->second;
        dictionary.erase(id);
        FailedElements.Remove(model);
    }

    bool RegisterAndResolve(const std::string& id, Element model) override {
        Register(id, std::move(model));
        return ResolveReferences(id);
    }

    Element Find(std::string_view id) const override {
        auto held = dictionary.find(std::string(id));
        return held == dictionary.end() ? nullptr : held->second;
    }

    void Clear() override {
        dictionary.clear();
        FailedElements.Clear();
    }

    bool ResolveReferences(const std::string& id) override {
        const Element model = Find(std::string_view(id));
        if (!model) {
            Platform::Engine::Log::Warning("#Warehouse# No model element with id " + id + " to resolve in warehouse " +
                                           StoreName());
            return false;
        }
        const bool resolved = ResolveReferences(*model);
        if (resolved) FailedElements.Remove(model);
        const bool others = ResolveFailed();
        return resolved || others;
    }

    bool ResolveReferences(T&) override { return true; }

    bool ResolveAllReferences() override {
        FailedElements.Clear();
        bool all = true;
        for (const auto& [id, model] : dictionary) {
            if (ResolveReferences(*model)) continue;
            all = false;
            FailedElements.Enqueue(model);
        }
        return all || ReportUnresolved(ResolveFailed());
    }

    bool ResolvePending() override { return ResolveFailed() || ReportUnresolved(ResolveFailed()); }

    bool ResolveFailed() override {
        const int count = FailedElements.Count();
        bool all = true;
        for (int i = 0; i < count; ++i) {
            Element model = FailedElements.Dequeue();
            if (ResolveReferences(*model)) continue;
            all = false;
            FailedElements.Enqueue(std::move(model));
        }
        return all;
    }

    std::vector<std::string> PendingIds() const override {
        std::vector<std::string> ids;
        for (const Element& pending : FailedElements)
            for (const auto& [id, model] : dictionary)
                if (model == pending) {
                    ids.push_back(id);
                    break;
                }
        return ids;
    }

protected:
    const Map& Elements() const override { return dictionary; }
    // The concrete store's class name, for log lines.
    std::string StoreName() const { return WarehouseNames::ShortName(typeid(*this)); }

    Map dictionary;
    // The registered objects whose references are not resolved yet, oldest first.
    Utils::LinkedQueue<Element> FailedElements;

private:
    bool ReportUnresolved(bool resolved) const {
        if (!resolved)
            Platform::Engine::Log::Warning("#Warehouse# Model elements still unresolved in warehouse " + StoreName() +
                                           ": " + WarehouseNames::Join(PendingIds()));
        return resolved;
    }
};

} // namespace Tamsel::Core::Game::Base::Warehouses
