#pragma once

#include "Platform/Engine/Random.h"

#include <type_traits>
#include <vector>

namespace Tamsel::CollectionUtils {

// Searches of a dictionary's pairs by a condition on the values, in the dictionary's own order, and random
// picks. A search that finds nothing answers the default value of what it returns.
class DictionaryExtensions {
public:
    template <class Dictionary, class Predicate>
    static auto FindKey(const Dictionary& dictionary, Predicate predicate) -> typename Dictionary::key_type {
        for (const auto& [key, value] : dictionary)
            if (predicate(value)) return key;
        return typename Dictionary::key_type{};
    }

    // The value of the first match, looked up through its key. A match stored under the key type's default
    // value (key 0, say) reads as no match, because that key is also FindKey's answer for none.
    template <class Dictionary, class Predicate>
    static auto FindValue(const Dictionary& dictionary, Predicate predicate) -> typename Dictionary::mapped_type {
        using Key = typename Dictionary::key_type;
        using Value = typename Dictionary::mapped_type;
        if (dictionary.size() < 1) return Value{};
        const Key key = FindKey(dictionary, predicate);
        if (key == Key{}) return Value{};
        auto it = dictionary.find(key);
        return it == dictionary.end() ? Value{} : it->second;
    }

    template <class Dictionary, class Predicate>
    static auto FindAllKeys(const Dictionary& dictionary, Predicate predicate)
        -> std::vector<typename Dictionary::key_type> {
        return Matching(dictionary, predicate, [](const auto& pair) { return pair.first; });
    }

    template <class Dictionary, class Predicate>
    static auto FindAllValues(const Dictionary& dictionary, Predicate predicate)
        -> std::vector<typename Dictionary::mapped_type> {
        return Matching(dictionary, predicate, [](const auto& pair) { return pair.second; });
    }

    // The key at a position drawn from the engine's shared generator; the default key, without a draw, for
    // an empty dictionary.
    template <class Dictionary>
    static auto GetRandomKey(const Dictionary& dictionary) -> typename Dictionary::key_type {
        using Key = typename Dictionary::key_type;
        const auto count = static_cast<int>(dictionary.size());
        if (count < 1) return Key{};
        int position = Platform::Engine::Random::Shared().Range(0, count);
        for (const auto& [key, value] : dictionary)
            if (position-- == 0) return key;
        return Key{};
    }

    template <class Dictionary>
    static auto GetRandomValue(const Dictionary& dictionary) -> typename Dictionary::mapped_type {
        using Value = typename Dictionary::mapped_type;
        if (dictionary.size() < 1) return Value{};
        auto it = dictionary.find(GetRandomKey(dictionary));
        return it == dictionary.end() ? Value{} : it->second;
    }

private:
    // What `part` takes of each pair whose value satisfies the predicate, in enumeration order.
    template <class Dictionary, class Predicate, class Part>
    static auto Matching(const Dictionary& dictionary, Predicate predicate, Part part) {
        std::vector<std::remove_cvref_t<decltype(part(*dictionary.begin()))>> found;
        for (const auto& pair : dictionary)
            if (predicate(pair.second)) found.push_back(part(pair));
        return found;
    }
};

} // namespace Tamsel::CollectionUtils
