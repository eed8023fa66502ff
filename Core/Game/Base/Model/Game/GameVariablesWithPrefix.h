#pragma once

#include "Core/Game/Base/Model/Dynamic/GameVariableModel.h"
#include "Core/Game/Base/Model/Game/ById.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core::Game::Base::Model {

// The game variables whose names begin with a prefix, in map order, found one by one while the caller
// iterates. It walks the model's map itself, so the map must outlive it and stay unchanged meanwhile.
class GameVariablesWithPrefix {
public:
    using Map = ById<GameVariableModel>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<GameVariableModel>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        reference operator*() const { return at->second; }
        pointer operator->() const { return &at->second; }
        iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at == b.at; }

    private:
        friend class GameVariablesWithPrefix;
        iterator(Map::const_iterator at, Map::const_iterator end, const std::string* prefix)
            : at(at), end(end), prefix(prefix) {
            Skip();
        }
        void Skip() {
            while (at != end && !(at->second && at->first.starts_with(*prefix))) ++at;
        }

        Map::const_iterator at{};
        Map::const_iterator end{};
        const std::string* prefix = nullptr;
    };

    GameVariablesWithPrefix(const Map& variables, std::string prefix)
        : variables(&variables), prefix(std::move(prefix)) {}

    iterator begin() const { return iterator(variables->begin(), variables->end(), &prefix); }
    iterator end() const { return iterator(variables->end(), variables->end(), &prefix); }

private:
    const Map* variables;
    std::string prefix;
};

} // namespace Tamsel::Core::Game::Base::Model
