#pragma once

#include "Core/Game/Analytics/RemoteConfiguration/LocalRemoteConfiguration.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Analytics {

// Fake for tests: a configuration that reads no file, takes its values from Apply and keeps every question
// asked of it (the key and the default given), in order.
class RecordingRemoteConfiguration final : public LocalRemoteConfiguration {
public:
    using Question = std::pair<std::string, std::string>;

    RecordingRemoteConfiguration() : LocalRemoteConfiguration(std::filesystem::path()) {}

    std::string GetValue(std::string_view key, std::string_view defaultValue) const override {
        questions.emplace_back(std::string(key), std::string(defaultValue));
        return LocalRemoteConfiguration::GetValue(key, defaultValue);
    }

    const std::vector<Question>& Questions() const { return questions; }
    void ClearQuestions() { questions.clear(); }

private:
    mutable std::vector<Question> questions;
};

} // namespace Tamsel::Analytics
