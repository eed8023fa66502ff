#pragma once

#include "packages/save/Runtime/Primary/SaveController.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"
#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Save::Tests {

// The crash writer's saves, which the test knows too: save n holds n and a filler whose length runs from
// about 1 KB to about 200 KB, so that writes take long enough to be cut in the middle.
inline std::string CrashWriterSave(long n) {
    const std::size_t filler = 1000 + static_cast<std::size_t>(n * 7919 % 199000);
    return "{\"timestamp\":" + std::to_string(n) + ",\"filler\":\"" +
           std::string(filler, static_cast<char>('a' + n % 26)) + "\"}";
}

// The number a save text claims, or nullopt when the text is not one of CrashWriterSave's.
inline std::optional<long> CrashWriterSaveNumber(std::string_view text) {
    constexpr std::string_view head = "{\"timestamp\":";
    if (!text.starts_with(head)) return std::nullopt;
    const std::size_t end = text.find(',', head.size());
    if (end == std::string_view::npos) return std::nullopt;
    long n = 0;
    for (char c : text.substr(head.size(), end - head.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (text != CrashWriterSave(n)) return std::nullopt;
    return n;
}

inline constexpr std::string_view CrashPassPhrase = "TestPassPhrase000001";
inline constexpr std::string_view CrashSalt = "testsaltx";

// A storage layer with no remote side: the clock stands still at 0, so no remote copy is ever due.
struct LocalOnlyStorage : ISaveEventListener, ISaveRemoteService, ISaveTimeReader {
    void OnLocalSaveSuccess() override { ++saved; }
    void OnLocalLoadSuccess(const std::string& text) override { loaded = text; }
    void OnLocalSaveError(const std::string& text) override { error = text; }
    void OnLocalLoadError(const std::string& text) override { error = text; }
    void OnRemoteSaveSuccess() override {}
    void OnRemoteLoadSuccess(const std::string&) override {}
    void OnRemoteSaveError(const std::string&) override {}
    void OnRemoteLoadError(const std::string&) override {}
    void OnS3LoadSuccess(const std::string&) override {}
    void OnS3LoadError(const std::string&) override {}
    void Save(const std::string&, const std::string&, std::int32_t, OnOk, OnText) override {}
    void LoadServerCall(const std::string&, OnText, OnText) override {}
    void LoadWebRequest(const std::string&, OnText, OnText) override {}
    std::int32_t GetCurrentTimestamp() const override { return 0; }

    int saved = 0;
    std::optional<std::string> loaded;
    std::string error;
};

} // namespace Tamsel::Save::Tests
