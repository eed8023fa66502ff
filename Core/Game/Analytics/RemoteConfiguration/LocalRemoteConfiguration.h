#pragma once

#include "Core/Game/Analytics/RemoteConfiguration/IRemoteConfiguration.h"
#include "Platform/DI/Lifecycle.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Analytics {

// The remote configuration of a machine without the analytics service: read from a JSON file in the app's
// data folder when the container initialises, or set by a tool or a test with Apply. The file:
//
//     {"testId": "season_length", "variantId": "B", "values": {"sales_ses": "2", "season": "10,14,2,5"}}
//
// every member optional; values are texts, numbers or booleans (kept as their JSON text). A missing file
// means no configuration has arrived: nobody is told and every key gives its default. A file that does not
// fit is logged ("#Analytics# ...") and changes nothing.
class LocalRemoteConfiguration : public IRemoteConfiguration, public Platform::DI::IInitializable {
public:
    using Interfaces = Platform::DI::InterfaceList<IRemoteConfiguration, Platform::DI::IInitializable>;
    using Values = std::map<std::string, std::string, std::less<>>;

    // The default file, "remote_config.json" in the app's data folder.
    LocalRemoteConfiguration();
    // An empty path reads no file.
    explicit LocalRemoteConfiguration(std::filesystem::path file);

    // Reads the file, when there is one, and tells the listeners.
    void Initialize() override;
    // Reads the file again; false when it is missing or does not fit (then nothing changes).
    bool LoadFile();
    // Replaces the whole configuration and tells the listeners, as the service does when it delivers one.
    void Apply(Values values, std::string testId = {}, std::string variantId = {});

    int AddUpdatedListener(Listener listener) override;
    void RemoveUpdatedListener(int id) override;
    std::string GetValue(std::string_view key, std::string_view defaultValue) const override;
    std::string TestId() const override { return testId; }
    std::string VariantId() const override { return variantId; }
    // The values as one JSON object.
    std::string ContentAsText() const override;

    const std::filesystem::path& file() const { return path; }

private:
    std::filesystem::path path;
    Values values;
    std::string testId;
    std::string variantId;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListenerId = 1;
};

} // namespace Tamsel::Analytics
