/*
 * Reads the names of a folder's templates, derives the prefix they share and keeps the prefix
 * together with the shortened names.
 */
#include "packages/template-loader/Runtime/Primary/TemplateFolderData.h"

#include "Platform/Engine/Templates.h"

#include <algorithm>

namespace Tamsel::TemplateCollection {

void TemplateFolderData::OnFolderChanged(Platform::Engine::Templates& resources, std::string folder) {
    folderPath = std::move(folder);
    std::vector<std::string> names;
    for (const Platform::Engine::SceneObject* t : resources.LoadAll(folderPath)) names.push_back(t->name());
    templatesPrefix = FindPrefix(names);
    templateNames.clear();
    for (std::string name : names) {
        // An empty prefix is found at every position and erasing it removes nothing, so without
        // this check the loop would not end.
        if (!templatesPrefix.empty())
            for (std::size_t at = name.find(templatesPrefix); at != std::string::npos;
                 at = name.find(templatesPrefix, at))
                name.erase(at, templatesPrefix.size());
        templateNames.push_back(std::move(name));
    }
}

std::string TemplateFolderData::FindPrefix(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    if (names.size() == 1) {
        const std::size_t underscore = names.front().find_last_of('_');
        return underscore == std::string::npos ? std::string() : names.front().substr(0, underscore + 1);
    }
    // Starting from the shortest name keeps the comparisons below within the bounds of every name.
    std::size_t length = std::min_element(names.begin(), names.end(), [](const auto& a, const auto& b) {
                             return a.size() < b.size();
                         })->size();
    // The length can only shrink: "Desk_11" and "Desk_12" start at 7 and end at 6, giving
    // "Desk_1".
    for (const std::string& name : names)
        length = static_cast<std::size_t>(
            std::mismatch(names.front().begin(), names.front().begin() + static_cast<long>(length), name.begin())
                .first -
            names.front().begin());
    std::string prefix = names.front().substr(0, length);
    // "Chair_01" and "Chair_02" share "Chair_0", but that zero belongs to the number. Only one
    // zero is dropped.
    if (!prefix.empty() && prefix.back() == '0') prefix.pop_back();
    return prefix;
}

} // namespace Tamsel::TemplateCollection
