#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Json {

// Where a read or a write stands in the document, for error messages ("zones.Z1.slots[2]"). Keys are held
// as views: whoever enters a key keeps its text alive until the scope ends.
class JsonPath {
public:
    // Leaves the member or element when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(JsonPath* path) : path(path) {}
        Scope(Scope&& other) noexcept : path(other.path) { other.path = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope() {
            if (path) path->segments.pop_back();
        }

    private:
        JsonPath* path;
    };

    // Documents nested deeper than this along the types read or written are refused (a self-referencing
    // record type, or a cycle of shared objects when writing, would otherwise exhaust the stack).
    static constexpr std::size_t MaxDepth = 512;

    Scope Enter(std::string_view key) {
        segments.push_back(Segment{key, 0, false});
        return Scope(this);
    }
    Scope Enter(std::size_t index) {
        segments.push_back(Segment{{}, index, true});
        return Scope(this);
    }
    std::size_t Depth() const { return segments.size(); }
    std::string ToString() const;

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Segment> segments;
};

} // namespace Tamsel::Json
