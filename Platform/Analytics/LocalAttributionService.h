#pragma once

#include "Platform/Analytics/CallLog.h"
#include "Platform/Analytics/IAttributionService.h"
#include "Platform/Routines/Routine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Platform::Engine {
class World;
}

namespace Platform::Analytics {

// The install-attribution service of a desktop. Every call is written to its log ("attribution" in the data
// folder's analytics/). Its folder (attribution/ in the data folder) holds:
// - "id": this install's id, made (a random UUID) at the first Start and kept; the service knows it
//   `idDelaySeconds` of game time after Start (0: at once), as a real service learns it from its server;
// - "conversion.json", optional: the install's conversion data, handed to the callbacks in the frame after
//   Start. Only a regular file of at most MaxConversionBytes is read; anything else is logged and reported as
//   a failure of the conversion data. Without the file the service reports nothing.
// Without a folder (an empty path) no file is read or made. The world runs the delayed work and must outlive
// the service; work still due when the service goes is dropped.
class LocalAttributionService : public IAttributionService {
public:
    static constexpr const char* ServiceName = "attribution";
    static constexpr std::uintmax_t MaxConversionBytes = 64 * 1024;
    static constexpr std::size_t MaxIdLength = 128;

    LocalAttributionService(std::unique_ptr<CallLog> log, Engine::World* world, std::filesystem::path folder);
    // Writing to analytics/attribution.jsonl, its files in attribution/, both in the app's data folder.
    explicit LocalAttributionService(Engine::World& world);
    ~LocalAttributionService() override;

    double idDelaySeconds = 0.0;

    void Init(const std::string& appKey, const std::string& appId, IAttributionCallbacks& callbacks) override;
    void EnableTcfDataCollection(bool enabled) override;
    void Start() override;
    void SetCustomerUserId(const std::string& id) override;
    void SetCurrencyCode(const std::string& code) override;
    void SetAdditionalData(const TextParameters& data) override;
    void SendEvent(const std::string& name, const TextParameters& values) override;
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                      const std::string& currency, double revenue, const TextParameters& additional) override;
    std::string AttributionId() const override { return idKnown ? id : std::string(); }

    const std::filesystem::path& folder() const { return files; }
    // Lets the routine scheduler drop the work of a service that has gone.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

protected:
    CallLog& log() { return *callLog; }
    const CallLog& log() const { return *callLog; }
    IAttributionCallbacks* callbacks() const { return receiver; }
    // The id as the service knows it from now on.
    void LearnId(std::string value);

private:
    // The kept id, or a new one written to the folder.
    std::string LoadOrMakeId();
    Routines::Routine LearnIdLater(std::string value);
    Routines::Routine DeliverConversionData();
    void ReadConversionData();

    std::unique_ptr<CallLog> callLog;
    Engine::World* world;
    std::filesystem::path files;
    IAttributionCallbacks* receiver = nullptr;
    std::string id;
    bool idKnown = false;
    bool started = false;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Platform::Analytics
