#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

// A staffed room menu's rows: copies of the row template under the rows' parent, made when the menu initialises
// and lent out in the list's order while it shows; given back (disposed) when it hides.
template <class TRow>
class StaffRowPool {
public:
    static constexpr int POOL_SIZE = 3;

    // The template hides: only its copies show.
    void Create(TRow* shape, Platform::Engine::SceneObject* parent, Platform::DI::DiContainer* injector) {
        if (!shape || !parent || pool) return;
        shape->gameObject().SetActive(false);
        pool = std::make_unique<Frameworks::Pools::InternalPool<TRow>>(*shape, *parent, POOL_SIZE, injector);
    }

    // A row per zone, in order; `show` gives each its zone after it is initialised.
    template <class TZone, class Show>
    void Spawn(const std::vector<TZone*>& zones, Show show) {
        Despawn();
        if (!pool) return;
        for (TZone* zone : zones) {
            if (!zone) continue;
            TRow* row = pool->Spawn();
            if (!row) break;
            // A row given back sits at its parent's end already; one taken again goes after those before it.
            row->gameObject().transform().SetAsLastSibling();
            row->Initialize();
            show(*row, *zone);
            rows.emplace_back(row);
        }
    }

    void Despawn() {
        for (const auto& ref : rows)
            if (TRow* row = ref.Get()) {
                row->Dispose();
                if (pool) pool->Despawn(row);
            }
        rows.clear();
    }

    void Dispose() {
        Despawn();
        if (pool) pool->Dispose();
        pool.reset();
    }

    const std::vector<Platform::Engine::Ref<TRow>>& Rows() const { return rows; }

private:
    std::unique_ptr<Frameworks::Pools::InternalPool<TRow>> pool;
    std::vector<Platform::Engine::Ref<TRow>> rows;
};

} // namespace Tamsel::Brovan::Game::UI
