#pragma once

#include "Core/Game/Json/JsonNode.h"
#include "Core/Game/Json/JsonReader.h"
#include "Core/Game/Json/JsonRule.h"
#include "Core/Game/Json/JsonWriter.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamsel::Json {

// The members of one record type as its Describe function listed them, with the code that writes and reads
// each; built once per type (DescriptionOf) and used for every object of it.
class TypeDescription {
public:
    struct Member {
        std::string key;
        Rule rules = Rule::Reuse;
        // Empty for a member that is only read.
        std::function<void(const void* object, Writer&)> write;
        std::function<bool(const void* object)> isNull;
        // Empty for a member that is only written.
        std::function<void(void* object, const Node&, Reader&)> read;
    };

    // Stops the program when two members share a key, or a key is empty: a record's description is fixed
    // in its code, so the first test that uses the record finds it.
    TypeDescription(std::string typeName, std::vector<Member> members);
    TypeDescription(const TypeDescription&) = delete;
    TypeDescription& operator=(const TypeDescription&) = delete;

    const std::string& TypeName() const { return typeName; }
    const std::vector<Member>& Entries() const { return members; }
    const Member* Find(std::string_view key) const;

    // The members of `object` (of this type) as key-value pairs, in the order listed, without the braces.
    void WriteMembers(const void* object, Writer& w) const;
    // Reads the members the JSON object names onto `target` (of this type), in the order of the text; keys
    // that name no member are skipped, as is the type name.
    void ReadMembers(const Node& object, void* target, Reader& r) const;

private:
    std::string typeName;
    std::vector<Member> members;
    std::unordered_map<std::string_view, std::size_t> index; // views into members' keys
};

} // namespace Tamsel::Json
