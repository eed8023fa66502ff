#pragma once

#include "Platform/Common/ValueText.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Core::Collections {

// A binary heap in an array, ordered by a comparison function: a negative result means that the first
// argument leaves the queue before the second, so the least element under the function comes out first.
// Slot 0 is never used; the heap fills slots 1 to length, the children of slot i being 2i and 2i + 1.
template <class T>
class PriorityQueue {
public:
    using CompareFunction = std::function<int(const T&, const T&)>;

    // A storage of `size` slots, holding size - 1 elements before it first grows; a size below 2 counts as 2,
    // so that every queue has room for its first element.
    PriorityQueue(CompareFunction compareFunction, int size)
        : queue(static_cast<std::size_t>(std::max(size, 2))), compareFunction(std::move(compareFunction)) {}

    PriorityQueue& Enqueue(T value) {
        if (queue.size() <= static_cast<std::size_t>(_length) + 1) DuplicateQueueSize();
        int position = ++_length;
        while (position >= 2) {
            const int parent = position / 2;
            if (compareFunction(value, Slot(parent)) >= 0) break;
            Slot(position) = std::move(Slot(parent));
            position = parent;
        }
        Slot(position) = std::move(value);
        return *this;
    }

    PriorityQueue& EnqueueArray(std::span<const T> values) {
        for (const T& value : values) Enqueue(value);
        return *this;
    }

    // The element at the top, removed; the default value when the queue is empty.
    T Dequeue() {
        if (_length == 0) return T{};
        T top = std::move(Slot(1));
        const int last = _length--;
        Slot(1) = Slot(last); // the old last slot keeps its content
        Sink(1);
        return top;
    }

    // The element at the top, left in place; the default value when the queue is empty.
    T Peek() const { return _length == 0 ? T{} : queue[1]; }

    int length() const { return _length; }
    bool IsEmpty() const { return _length == 0; }

    PriorityQueue Clone() const { return *this; }

    // The elements in the order they would be dequeued; the queue itself is not changed.
    std::vector<T> ToArray() const {
        PriorityQueue copy = Clone();
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(_length));
        while (!copy.IsEmpty()) result.push_back(copy.Dequeue());
        return result;
    }

    // "[a,b,c]" in dequeue order; an empty queue gives "[" + the text of the default value + "]".
    std::string ToString() const {
        PriorityQueue copy = Clone();
        std::string text = "[";
        while (copy.length() >= 2) text += Platform::ValueText(copy.Dequeue()) + ",";
        text += Platform::ValueText(copy.Dequeue()) + "]";
        return text;
    }

    // Grows the storage to count + 2 slots: one more than a full storage.
    void DuplicateQueueSize() {
        std::vector<T> grown(static_cast<std::size_t>(_length) + 2);
        for (int i = 1; i <= _length; ++i) grown[static_cast<std::size_t>(i)] = std::move(Slot(i));
        queue = std::move(grown);
    }

    // Every slot back to the default value, and no elements.
    void Clear() {
        std::fill(queue.begin(), queue.end(), T{});
        _length = 0;
    }

    // Drops the storage and the elements.
    void Dispose() {
        queue.clear();
        queue.shrink_to_fit();
        _length = 0;
    }

private:
    T& Slot(int i) { return queue[static_cast<std::size_t>(i)]; }

    void Sink(int position) {
        T kept = std::move(Slot(position));
        while (2 * position <= _length) {
            int child = 2 * position;
            if (child != _length && compareFunction(Slot(child + 1), Slot(child)) < 0) ++child;
            if (compareFunction(Slot(child), kept) >= 0) break;
            Slot(position) = std::move(Slot(child));
            position = child;
        }
        Slot(position) = std::move(kept);
    }

    std::vector<T> queue;
    int _length = 0;
    CompareFunction compareFunction;
};

} // namespace Tamsel::Core::Collections
