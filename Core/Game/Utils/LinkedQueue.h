#pragma once

#include <algorithm>
#include <list>
#include <utility>

namespace Tamsel::Core::Game::Utils {

// A first-in-first-out queue over a doubly linked list that can also take an element out of the middle.
template <class T>
class LinkedQueue {
public:
    void Enqueue(T t) { list.push_back(std::move(t)); }

    // The front element, removed. An empty queue answers the default value and stays empty.
    T Dequeue() {
        if (list.empty()) return T{};
        T front = std::move(list.front());
        list.pop_front();
        return front;
    }

    // The front element, left in place; the default value for an empty queue.
    T Peek() const { return list.empty() ? T{} : list.front(); }

    // Takes out the first element from the front equal to `t`; whether there was one.
    bool Remove(const T& t) {
        auto it = std::find(list.begin(), list.end(), t);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

    void Clear() { list.clear(); }
    int Count() const { return static_cast<int>(list.size()); }

    // Front to back, without taking anything out.
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    std::list<T> list;
};

} // namespace Tamsel::Core::Game::Utils
