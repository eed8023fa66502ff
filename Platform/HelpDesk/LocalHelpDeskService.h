#pragma once

#include "Platform/Analytics/CallLog.h"
#include "Platform/HelpDesk/IHelpDeskService.h"

#include <filesystem>
#include <memory>

namespace Platform::HelpDesk {

// The help desk of a desktop: every call is appended to its log (support/requests.jsonl in the app's data
// folder, one JSON line each), and the FAQ screens open the bundled FAQ page (Data/Support/FAQ.html) with the
// platform's link opener; there is no conversation screen. The key, the auth token and the push token are written
// as whether they are set, or their length, never as themselves. Its push messages carry the origin
// "local-helpdesk".
class LocalHelpDeskService : public IHelpDeskService {
public:
    static constexpr const char* Origin = "local-helpdesk";

    LocalHelpDeskService(std::unique_ptr<Analytics::CallLog> log, std::filesystem::path faqPage);
    // Over support/requests.jsonl in the app's data folder and Support/FAQ.html of the built-in resources.
    LocalHelpDeskService();

    void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                 const Config& installConfig) override;
    void Login(const std::string& identifier, const std::string& name, const std::string& email,
               const std::string& authToken) override;
    void RegisterDeviceToken(const std::string& token) override;
    void ShowConversation(const Config& config) override;
    void ShowFAQs(const Config& config) override;
    void ShowFAQSection(const std::string& sectionId, const Config& config) override;
    void HandlePushNotification(const std::map<std::string, std::string>& data) override;
    std::string PushOrigin() const override { return Origin; }
    void SetDelegate(IHelpDeskDelegate* value) override { delegate = value; }

    // The FAQ page's address, "file://" and its absolute path; "#" and the section for a section whose id is
    // letters, digits, "-" and "_" only.
    std::string FaqAddress(const std::string& sectionId = {}) const;

protected:
    Analytics::CallLog& log() { return *callLog; }
    const Analytics::CallLog& log() const { return *callLog; }
    IHelpDeskDelegate* currentDelegate() const { return delegate; }

private:
    std::unique_ptr<Analytics::CallLog> callLog;
    std::filesystem::path faqPage;
    IHelpDeskDelegate* delegate = nullptr;
};

} // namespace Platform::HelpDesk
