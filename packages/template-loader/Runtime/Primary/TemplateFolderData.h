#pragma once

#include "Platform/Fields/Fields.h"

#include <string>
#include <vector>

namespace Platform::Engine {
class Templates;
}

namespace Tamsel::TemplateCollection {

// What an author's tool reads off a folder of templates: their common prefix and each template's name without
// it. Not used while playing.
struct TemplateFolderData {
    std::string folderPath;
    std::string templatesPrefix;
    std::vector<std::string> templateNames;

    static void DescribeFields(Platform::Fields::Fields<TemplateFolderData>& f) {
        f("folderPath", &TemplateFolderData::folderPath);
        f("templatesPrefix", &TemplateFolderData::templatesPrefix);
        f("templateNames", &TemplateFolderData::templateNames);
    }

    // Reads the folder's templates: the prefix they share and their names with every occurrence of it removed.
    void OnFolderChanged(Platform::Engine::Templates& resources, std::string folder);
    // The same for the folder kept.
    void Refresh(Platform::Engine::Templates& resources) { OnFolderChanged(resources, folderPath); }

    // None: empty. One: its name up to and including its last "_" (empty without one). Several: the longest
    // start that all share, less a final "0" (Chair_01 and Chair_02 give Chair_).
    static std::string FindPrefix(const std::vector<std::string>& names);
};

} // namespace Tamsel::TemplateCollection
