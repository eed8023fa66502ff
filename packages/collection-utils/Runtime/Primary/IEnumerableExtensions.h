#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tamsel::CollectionUtils {

// A random reordering of a source sequence, made lazily. Each iteration (each begin()) copies the source as
// it is then and shuffles the copy with the generator (Fisher-Yates from the back: for i from n - 1 down to 1
// it swaps i with rng.Next(i + 1), so n - 1 draws, none for fewer than two elements). A later iteration draws
// further numbers and usually gives another order. The source and the generator must outlive the sequence;
// iterations that share a generator must not run at the same time.
template <class Source, class Rng>
class ShuffledSequence {
public:
    using value_type = std::remove_cvref_t<decltype(*std::begin(std::declval<const Source&>()))>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ShuffledSequence::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        reference operator*() const { return (*items)[index]; }
        pointer operator->() const { return &(*items)[index]; }
        iterator& operator++() {
            ++index;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index;
            return before;
        }
        // Every iterator past the last element equals end().
        friend bool operator==(const iterator& a, const iterator& b) {
            return a.AtEnd() == b.AtEnd() && (a.AtEnd() || a.index == b.index);
        }

    private:
        friend class ShuffledSequence;
        iterator(std::shared_ptr<const std::vector<value_type>> items) : items(std::move(items)) {}
        bool AtEnd() const { return !items || index >= items->size(); }

        std::shared_ptr<const std::vector<value_type>> items;
        std::size_t index = 0;
    };

    ShuffledSequence(const Source& source, Rng& rng) : source(&source), rng(&rng) {}

    iterator begin() const {
        auto items = std::make_shared<std::vector<value_type>>(std::begin(*source), std::end(*source));
        for (std::size_t i = items->size(); i-- > 1;) {
            const auto j = static_cast<std::size_t>(rng->Next(static_cast<int>(i + 1)));
            std::swap((*items)[i], (*items)[j]);
        }
        return iterator(std::move(items));
    }
    iterator end() const { return iterator(); }

private:
    const Source* source;
    Rng* rng;
};

// Random reorderings of sequences.
class IEnumerableExtensions {
public:
    // The source's elements in random order, drawn from `rng` (anything with `int Next(int bound)` giving a
    // number in [0, bound), such as Platform::Engine::Random); nothing is read or drawn until it is iterated.
    template <class Source, class Rng>
    static ShuffledSequence<Source, Rng> Shuffle(const Source& source, Rng& rng) {
        return ShuffledSequence<Source, Rng>(source, rng);
    }
    // A temporary source would be gone before the sequence is iterated.
    template <class Source, class Rng>
    static void Shuffle(const Source&& source, Rng& rng) = delete;
};

} // namespace Tamsel::CollectionUtils
