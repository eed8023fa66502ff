#pragma once

#include <memory>
#include <utility>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER shape of the rule framework's runtime objects that wrap a static row and a dynamic record
// (buildings, items, inventories, quests, quest groups): the two, and a factory that makes an object
// initialised with them. The framework's own objects add their behaviour when they land.
template <class Self, class TRow, class TRecord>
class RowRecordObject {
public:
    using Row = TRow;
    using Record = TRecord;

    // Makes objects initialised with a row and a record.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::shared_ptr<Self> Create(std::shared_ptr<Row> row, std::shared_ptr<Record> record) {
            auto made = std::make_shared<Self>();
            made->Init(std::move(row), std::move(record));
            return made;
        }
    };

    virtual ~RowRecordObject() = default;
    // Stores the row and the record.
    virtual void Init(std::shared_ptr<Row> row, std::shared_ptr<Record> record) {
        Template = std::move(row);
        Data = std::move(record);
    }

    std::shared_ptr<Row> Template;
    std::shared_ptr<Record> Data;
};

} // namespace Tamsel::Core::Game::Base::System
