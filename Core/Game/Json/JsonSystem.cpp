/*
 * Parses a text whole before handing its root node to the caller's body, so a syntax error is
 * reported before the body has touched its target. The body and the codecs it calls stop by
 * throwing JsonFailure; Read and Write catch it at the boundary and return its error as a plain
 * result.
 */
#include "Core/Game/Json/JsonSystem.h"

#include "Core/Game/Json/JsonFailure.h"
#include "Core/Game/Json/JsonNative.h"

namespace Tamsel::Json {

namespace {

// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string CleanMessage(const char* what) {
    std::string_view text = what;
    if (!text.empty() && text.front() == '[')
        if (std::size_t end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    return std::string(text);
}

} // namespace

JsonSystem::JsonSystem(IJsonCreationConverter<Frameworks::Clans::IClanMember>& clanMemberConverter) {
    settings.creationConverters.push_back(&clanMemberConverter.Converter());
    // Copied after the converter is added, so both settings find it. The stored pointer needs the
    // converter to outlive this object.
    mergeSettings = settings;
    mergeSettings.skipNulls = true;
}

JsonStatus JsonSystem::Read(std::string_view text, Root root, const ReadBody& body) const {
    detail::Native document;
    if (std::optional<std::string> error = detail::ParseDocument(text, document))
        return JsonError{JsonError::Kind::Syntax, CleanMessage(error->c_str()), {}};
    Node node = detail::NodeAccess::Make(document);
    // Populating from 5 or null ends here, though both are valid JSON.
    if (root == Root::Container && !node.IsObject() && !node.IsArray())
        return JsonError{JsonError::Kind::Read, "cannot populate an object from " + node.Describe(), {}};
    Reader reader(settings);
    try {
        body(node, reader);
    } catch (const detail::JsonFailure& failure) {
        return failure.error;
    }
    return {};
}

JsonResult<std::string> JsonSystem::Write(const WriteBody& body, bool skipNulls) const {
    Writer writer(skipNulls ? mergeSettings : settings);
    try {
        body(writer);
    } catch (const detail::JsonFailure& failure) {
        return failure.error;
    }
    return writer.Take();
}

} // namespace Tamsel::Json
