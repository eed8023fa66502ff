#pragma once

#include "packages/managers/Runtime/Secondary/IManagerStaticModelsService.h"

#include <memory>
#include <string>

namespace Tamsel::Managers::Testing {

// Manager rows a test adds, in the order it adds them; a row may be taken away again, as a new game data would.
class FixedManagerStaticModels : public IManagerStaticModelsService {
public:
    template <class Row = ManagerStaticModel>
    std::shared_ptr<Row> Add(const std::string& id, const std::string& type, float value) {
        auto row = std::make_shared<Row>();
        row->id = id;
        row->type = type;
        row->value = value;
        rows.insert_or_assign(id, row);
        return row;
    }
    void Remove(const std::string& id) { rows.erase(id); }

    std::shared_ptr<ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override {
        const auto it = rows.find(id);
        return it == rows.end() ? nullptr : it->second;
    }
    Rows GetManagerStaticModels() const override { return rows; }

    Rows rows;
};

} // namespace Tamsel::Managers::Testing
