#pragma once

#include "Core/Collections/IExpirableCollection.h"
#include "Core/Collections/IPartialDataCollection.h"
#include "Core/Collections/Trees/BinaryTree/DuplicateItemException.h"
#include "Core/Collections/Trees/BinaryTree/ItemNotFoundException.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Platform/Common/ValueText.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tamsel::Core::Collections {

// An ordered list of unique elements that records, for each one, whether the data held for it is partial or
// complete and when it was last updated, and tells whether it has expired: `expirationDuration` time units
// after its last update. Expiry is only reported; nothing leaves the list by itself. A new element starts
// partial and fresh.
//
// Adding an element already there raises DuplicateItemException, and asking about an element that is not
// there raises ItemNotFoundException; neither changes the list. Positions outside the list raise
// std::out_of_range. The list and the map use the same equality (Equal) and hash (Hash).
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class ExpirablePartialUniqueList : public IExpirableCollection<T>, public IPartialDataCollection<T> {
public:
    struct InfoNode {
        bool isPartial = true;
        std::int32_t lastUpdateTime = 0;
    };

    using const_iterator = typename std::vector<T>::const_iterator;

    // The time provider must outlive the list.
    ExpirablePartialUniqueList(const Tamsel::Core::Game::Utils::ITimeProvider& timeProvider,
                               std::int32_t expirationDuration)
        : _timeProvider(&timeProvider), _expirationDuration(expirationDuration) {}

    const T& operator[](int index) const { return _list.at(Index(index)); }
    const T& Get(int index) const { return _list.at(Index(index)); }
    // Replaces the element at the index. An element equal to the one there keeps its record; another one
    // must not be in the list yet and starts with a new record, as an added element does, while the record of
    // the element it replaces goes.
    void Set(int index, const T& item) {
        T& slot = _list.at(Index(index));
        if (Equal{}(slot, item)) {
            slot = item;
            return;
        }
        CheckAbsent(item);
        _info.erase(slot);
        slot = item;
        _info.emplace(item, NewInfo());
    }

    int IndexOf(const T& item) const {
        auto it = Position(item);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }

    void Insert(int index, const T& item) {
        if (index < 0 || index > Count()) throw std::out_of_range("ExpirablePartialUniqueList::Insert: index");
        CheckAbsent(item);
        _list.insert(_list.begin() + index, item);
        _info.emplace(item, NewInfo());
    }

    void RemoveAt(int index) {
        const std::size_t i = Index(index);
        _info.erase(_list.at(i));
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }

    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }

    void Add(const T& item) {
        CheckAbsent(item);
        _list.push_back(item);
        _info.emplace(item, NewInfo());
    }

    void Clear() {
        _list.clear();
        _info.clear();
    }

    bool Contains(const T& item) const { return Position(item) != _list.end(); }

    // Copies the elements in order into `array` from `arrayIndex`; std::out_of_range when they do not fit.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _list.size() > array.size())
            throw std::out_of_range("ExpirablePartialUniqueList::CopyTo: the array is too small");
        std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
    }

    bool Remove(const T& item) {
        auto it = Position(item);
        if (it == _list.end()) return false;
        _info.erase(*it);
        _list.erase(it);
        return true;
    }

    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }

    bool IsExpired(const T& element) const override { return CalculateTimeToExpire(element) <= 0; }

    std::int32_t LastUpdateTime(const T& element) const override { return InfoOf(element).lastUpdateTime; }

    void SetAsUpdated(const T& element) override { InfoOf(element).lastUpdateTime = _timeProvider->Time(); }

    // Last update + duration - now, in 32-bit arithmetic that wraps like the clock's own.
    std::int32_t CalculateTimeToExpire(const T& element) const override {
        const InfoNode& info = InfoOf(element);
        const auto sum = static_cast<std::uint32_t>(info.lastUpdateTime) +
                         static_cast<std::uint32_t>(_expirationDuration) -
                         static_cast<std::uint32_t>(_timeProvider->Time());
        return static_cast<std::int32_t>(sum);
    }

    bool IsComplete(const T& element) const override { return !InfoOf(element).isPartial; }
    bool IsPartial(const T& element) const override { return !IsComplete(element); }
    void SetAsPartial(const T& element) override { InfoOf(element).isPartial = true; }
    void SetAsComplete(const T& element) override { InfoOf(element).isPartial = false; }

private:
    static std::size_t Index(int index) {
        if (index < 0) throw std::out_of_range("ExpirablePartialUniqueList: index");
        return static_cast<std::size_t>(index);
    }

    const_iterator Position(const T& item) const {
        return std::find_if(_list.begin(), _list.end(), [&](const T& e) { return Equal{}(e, item); });
    }

    void CheckAbsent(const T& item) const {
        if (Contains(item))
            throw DuplicateItemException("Element " + Platform::ValueText(item) + " is already present in list.");
    }

    InfoNode NewInfo() const { return InfoNode{true, _timeProvider->Time()}; }

    // Presence is checked on the list, as every per-element operation does, before the record is used.
    const InfoNode& InfoOf(const T& element) const {
        if (!Contains(element))
            throw ItemNotFoundException("Element " + Platform::ValueText(element) + " is not present in collection.");
        return _info.at(element);
    }
    InfoNode& InfoOf(const T& element) {
        return const_cast<InfoNode&>(static_cast<const ExpirablePartialUniqueList&>(*this).InfoOf(element));
    }

    std::vector<T> _list;
    std::unordered_map<T, InfoNode, Hash, Equal> _info;
    const Tamsel::Core::Game::Utils::ITimeProvider* _timeProvider;
    std::int32_t _expirationDuration;
};

} // namespace Tamsel::Core::Collections
