#pragma once

#include "Core/Game/Base/System/Quest.h"
#include "Core/Game/Base/System/QuestGroup.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Warehouses {

namespace System = Core::Game::Base::System;
namespace Stores = Core::Game::Base::Warehouses;

// The server quests' store of quest groups: each group is linked to the quests its record lists, from the
// quest store.
class QuestsGroupsWarehouse : public Stores::DataWarehouse<System::QuestGroup> {
public:
    Stores::IWarehouse<System::Quest>* QuestsWarehouse = nullptr;

    void Inject(Platform::DI::DiContainer& container);

    using DataWarehouse::ResolveReferences;
    // A group without its record has nothing to link and fails. Otherwise each listed id found in the quest
    // store is put into the group's map under its id (in place of an entry of that id); an id not found makes
    // the result false, and the others are still linked.
    bool ResolveReferences(System::QuestGroup& group) override;
};

} // namespace Tamsel::Game::Warehouses
