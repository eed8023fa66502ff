#pragma once

#include <memory>

namespace Tamsel::Core::Game::Base::System {

// Makes characters of type TCharacter from a template row and a record.
template <class TCharacter, class TRow, class TRecord>
class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;
    virtual std::shared_ptr<TCharacter> Create(std::shared_ptr<TRow> row, std::shared_ptr<TRecord> record) = 0;
};

} // namespace Tamsel::Core::Game::Base::System
