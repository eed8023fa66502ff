/*
 * Takes the quest store from the container and fills a group's map from the ids in its record,
 * keeping partial results when some are missing.
 */
#include "BaseGame/Warehouses/QuestsGroupsWarehouse.h"

namespace Tamsel::Game::Warehouses {

void QuestsGroupsWarehouse::Inject(Platform::DI::DiContainer& container) {
    QuestsWarehouse = &container.Resolve<Stores::IWarehouse<System::Quest>>();
}

bool QuestsGroupsWarehouse::ResolveReferences(System::QuestGroup& group) {
    if (!group.Data) return false;
    bool all = true;
    for (const std::string& id : group.Data->quests) {
        std::shared_ptr<System::Quest> quest = QuestsWarehouse ? QuestsWarehouse->Find(id) : nullptr;
        if (!quest) {
            all = false;
            continue;
        }
        // Overwriting makes a repeated pass harmless and replaces an older quest object held under
        // this id.
        group.Quests.insert_or_assign(id, std::move(quest));
    }
    return all;
}

} // namespace Tamsel::Game::Warehouses
