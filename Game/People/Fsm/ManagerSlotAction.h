#pragma once

#include "Game/People/Fsm/PeopleGoToSlotBase.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/MachineValue.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Game::People {

// A random slot a manager may use: a Manager slot, a slot of the type the person's row names as its own
// (`specialSlotType`), or one of the graph's `extraTypes` (slot type names); free when `mustBeFree`.
template <class Base>
class ManagerSlotAction : public Base {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        parameters.Bind("mustBeFree", mustBeFree, false);
        parameters.Bind("lockSlot", lockSlot, false);
        parameters.Bind("extraTypes", extraTypes, std::vector<std::string>{});
    }

    Platform::Fsm::MachineBool mustBeFree, lockSlot;
    Platform::Fsm::MachineArray<std::string> extraTypes;

protected:
    bool MustBeFree() const override { return mustBeFree.Value(); }
    bool LockSlot() const override { return lockSlot.Value(); }
    bool Query(const Tamsel::Zones::SlotController& slot) const override {
        if (mustBeFree.Value() && !slot.IsFree()) return false;
        const std::string_view type = TypeName(slot.Type());
        if (type == "Manager") return true;
        const auto* model = this->Person ? this->Person->brovanModel() : nullptr;
        if (model && type == model->brovanStaticModel.specialSlotType) return true;
        const std::vector<std::string>& extra = extraTypes.Value();
        return std::find(extra.begin(), extra.end(), type) != extra.end();
    }

private:
    static std::string_view TypeName(std::int32_t type) {
        for (const auto& [value, name] : EnumFieldNames(Zones::eSlotType{}))
            if (static_cast<std::int32_t>(value) == type) return name;
        return {};
    }
};

} // namespace Tamsel::Brovan::Game::People
