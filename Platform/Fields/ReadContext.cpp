/*
 * Tracks where a read is as a stack of segments and puts that place before the first failure's
 * message. Key, Index and Label each push a segment that the returned Scope pops, so scopes must
 * end in reverse order.
 */
#include "Platform/Fields/ReadContext.h"

namespace Platform::Fields {

const FieldRules ReadContext::noRules{};

ReadContext::Scope ReadContext::Key(std::string_view key) {
    segments.push_back(Segment{Segment::Kind::Key, std::string(key)});
    return Scope(*this);
}

ReadContext::Scope ReadContext::Index(std::size_t index) {
    segments.push_back(Segment{Segment::Kind::Index, {}, index});
    return Scope(*this);
}

ReadContext::Scope ReadContext::Label(std::string_view label) {
    segments.push_back(Segment{Segment::Kind::Label, std::string(label)});
    return Scope(*this);
}

// Key "a", Index 2, Key "b" give "a[2].b". A later label replaces an earlier one.
std::string ReadContext::Place() const {
    std::string path;
    std::string label;
    for (const Segment& s : segments) {
        switch (s.kind) {
        case Segment::Kind::Key:
            if (!path.empty()) path += '.';
            path += s.text;
            break;
        case Segment::Kind::Index: path += "[" + std::to_string(s.index) + "]"; break;
        case Segment::Kind::Label: label = s.text; break;
        }
    }
    if (!label.empty()) path += (path.empty() ? "(" : " (") + label + ")";
    return path;
}

std::string ReadContext::CurrentKey() const {
    // Searches from the innermost segment outwards, past indexes and labels; empty when no key is
    // open.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
        if (it->kind == Segment::Kind::Key) return it->text;
    return {};
}

bool ReadContext::Fail(std::string_view message) {
    // Keeps the first message if callers fail again while returning.
    if (!failed()) {
        std::string place = Place();
        error_ = place.empty() ? std::string(message) : place + ": " + std::string(message);
    }
    return false;
}

} // namespace Platform::Fields
