/*
 * Keeps the manager views in step with the scene: Initialize builds the list, Dispose takes the
 * persons away and empties it.
 */
#include "Game/Managers/ManagersView.h"

#include "Game/Managers/ManagerView.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Managers {

void ManagersView::Initialize() {
    // A second call replaces the views rather than adding a second set.
    Dispose();
    auto* people = container.TryResolve<Brovan::People::IBrovanPeopleSystem>();
    auto* registry = container.TryResolve<Tamsel::People::IPeopleSystem>();
    if (!people || !registry) return;
    for (const auto& [id, row] : container.Resolve<BrovanGameStaticModel>().Managers())
        if (row) views.push_back(std::make_shared<ManagerView>(*people, *registry, row->id));
}

void ManagersView::Dispose() {
    // Dropping a view does not remove its person, so each is locked before the list is cleared.
    for (const std::shared_ptr<ManagerView>& view : views) view->ShowLocked();
    views.clear();
}

std::vector<std::shared_ptr<Tamsel::Managers::IManagerView>> ManagersView::GetManagerViews() const {
    return {views.begin(), views.end()};
}

} // namespace Tamsel::Brovan::Game::Managers
