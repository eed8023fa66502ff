/*
 * Turns objects into JSON pairs and back by walking a table of members. The constructor checks and
 * indexes the keys once; WriteMembers follows the table's order, while ReadMembers follows the
 * JSON text and looks up each key with Find.
 */
#include "Core/Game/Json/TypeDescription.h"

#include "Core/Game/Json/JsonCodec.h"

#include <cstdio>
#include <cstdlib>

namespace Tamsel::Json {

TypeDescription::TypeDescription(std::string typeName, std::vector<Member> members)
    : typeName(std::move(typeName)), members(std::move(members)) {
    for (std::size_t i = 0; i < this->members.size(); ++i) {
        // Taken from the stored member, not the moved-from parameter, because the index keeps a
        // view of this string. Changing members later would leave those views dangling.
        const std::string& key = this->members[i].key;
        if (key.empty() || key == TypeKey || !index.emplace(key, i).second) {
            std::fprintf(stderr, "JSON description of %s: the key \"%s\" is empty, reserved or listed twice\n",
                         this->typeName.c_str(), key.c_str());
            std::abort();
        }
    }
}

const TypeDescription::Member* TypeDescription::Find(std::string_view key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &members[it->second];
}

void TypeDescription::WriteMembers(const void* object, Writer& w) const {
    for (const Member& m : members) {
        if (!m.write) continue;
        // isNull is called unchecked, so a written member needs it under OmitNull or when the
        // writer skips nulls.
        if ((w.SkipNulls() || HasRule(m.rules, Rule::OmitNull)) && m.isNull(object)) continue;
        w.Key(m.key);
        auto at = w.Enter(m.key);
        m.write(object, w);
    }
}

void TypeDescription::ReadMembers(const Node& object, void* target, Reader& r) const {
    for (std::size_t i = 0; i < object.Size(); ++i) {
        std::string_view key = object.Key(i);
        const Member* m = Find(key);
        if (!m || !m->read) continue;
        Node value = object.Value(i);
        // The target keeps the value it already had.
        if (value.IsNull() && HasRule(m->rules, Rule::IgnoreNull)) continue;
        auto at = r.Enter(key);
        m->read(target, value, r);
    }
}

} // namespace Tamsel::Json
