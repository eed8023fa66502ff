#include "Core/Game/Json/JsonNative.h"

#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Json::detail {

namespace {

// Builds the document from the library's parse events, as its own builder does, except that object
// members are appended directly. An open object's members gather in a list of movable pairs and go into the
// object once it closes, room made for all at once: its own list, whose keys are const, would copy every
// member (whole subtrees) each time it grew.
class DocumentBuilder final : public nlohmann::json_sax<Native> {
public:
    explicit DocumentBuilder(Native& root) : root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Native::binary(std::move(value))); }

    bool start_object(std::size_t) override {
        open.push_back(Place(Native::value_t::object));
        if (objects == gathered.size()) gathered.emplace_back();
        gathered[objects++].clear();
        return true;
    }
    bool key(string_t& name) override {
        gathered[objects - 1].emplace_back(std::move(name), nullptr);
        return true;
    }
    bool end_object() override {
        Members& members = gathered[--objects];
        Native::object_t::Container& into = open.back()->get_ref<Native::object_t&>();
        into.reserve(members.size());
        for (auto& [name, value] : members) into.emplace_back(std::move(name), std::move(value));
        members.clear();
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        open.push_back(Place(Native::value_t::array));
        return true;
    }
    bool end_array() override {
        open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

    std::string error;

private:
    template <class V>
    bool Add(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }
    // Where the next value goes: the root, the end of the open array, or the member whose key came last.
    // The containers on `open` are each the last value of their parent, which grows only once they close,
    // so the pointers stay valid.
    template <class V>
    Native* Place(V&& value) {
        Native* slot;
        if (open.empty()) {
            slot = &root;
        } else if (open.back()->is_array()) {
            auto& elements = open.back()->get_ref<Native::array_t&>();
            elements.emplace_back();
            slot = &elements.back();
        } else {
            slot = &gathered[objects - 1].back().second;
        }
        *slot = Native(std::forward<V>(value));
        return slot;
    }

    using Members = std::vector<std::pair<std::string, Native>>;

    Native& root;
    std::vector<Native*> open;
    // The members of the open objects, innermost last; kept for their room from one object to the next.
    std::vector<Members> gathered;
    std::size_t objects = 0;
};

} // namespace

std::optional<std::string> ParseDocument(std::string_view text, Native& document) {
    DocumentBuilder builder(document);
    if (Native::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return builder.error.empty() ? std::string("not a JSON text") : builder.error;
}

} // namespace Tamsel::Json::detail
