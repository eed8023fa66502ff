/*
 * Stands in for the three interfaces a save controller is built on, so that a test decides when
 * time passes and when the remote answers. Outcomes end up as lines in the listener, in the order
 * they arrive. Remote calls are kept with their callbacks, and nothing is reported for them until
 * the test runs one or has set an answer beforehand.
 */
#pragma once

#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Save::Tests {

// Every outcome as a line, e.g. "local-save", "remote-save-error #Save# SAVE CALL ERROR CODE: 4".
struct RecordingListener : ISaveEventListener {
    void OnLocalSaveSuccess() override { events.push_back("local-save"); }
    // The crash test cuts this prefix off by its length, so the two must change together.
    void OnLocalLoadSuccess(const std::string& text) override { events.push_back("local-load " + text); }
    void OnLocalSaveError(const std::string& text) override { events.push_back("local-save-error " + text); }
    void OnLocalLoadError(const std::string& text) override { events.push_back("local-load-error " + text); }
    void OnRemoteSaveSuccess() override { events.push_back("remote-save"); }
    void OnRemoteLoadSuccess(const std::string& text) override { events.push_back("remote-load " + text); }
    void OnRemoteSaveError(const std::string& text) override { events.push_back("remote-save-error " + text); }
    void OnRemoteLoadError(const std::string& text) override { events.push_back("remote-load-error " + text); }
    void OnS3LoadSuccess(const std::string& text) override { events.push_back("s3-load " + text); }
    void OnS3LoadError(const std::string& text) override { events.push_back("s3-load-error " + text); }

    std::vector<std::string> events;
};

// Keeps what it was asked and the callbacks, which the test runs when it likes; loads with an answer set are
// answered at once instead.
struct FakeRemote : ISaveRemoteService {
    struct Answer {
        bool ok;
        std::string text;
    };
    // Filled by position in Save, so the order of the fields matters. The strings are copies,
    // since the caller's may be gone when the test looks.
    struct Sent {
        std::string dataName, content;
        std::int32_t dataTime;
        OnOk onOk;
        OnText onError;
    };
    void Save(const std::string& dataName, const std::string& content, std::int32_t dataTime, OnOk onOk,
              OnText onError) override {
        sent.push_back({dataName, content, dataTime, std::move(onOk), std::move(onError)});
    }
    void LoadServerCall(const std::string& dataName, OnText onOk, OnText onError) override {
        loads.push_back("server " + dataName);
        // Must come before the moves below, which would leave the callbacks empty.
        if (Reply(serverAnswer, onOk, onError)) return;
        loadOk = std::move(onOk);
        loadError = std::move(onError);
    }
    void LoadWebRequest(const std::string& dataName, OnText onOk, OnText onError) override {
        loads.push_back("bucket " + dataName);
        if (Reply(bucketAnswer, onOk, onError)) return;
        loadOk = std::move(onOk);
        loadError = std::move(onError);
    }

    // Runs one of the two callbacks before the load call returns, so the caller sees its answer
    // while still inside its own request. Returns false, having run neither, when no answer is
    // set.
    static bool Reply(const std::optional<Answer>& answer, const OnText& onOk, const OnText& onError) {
        if (!answer) return false;
        (answer->ok ? onOk : onError)(answer->text);
        return true;
    }

    std::vector<Sent> sent;
    std::vector<std::string> loads;
    // Server and bucket loads share this one pair: a second load replaces the callbacks of the
    // first, so run them before starting another.
    OnText loadOk, loadError;
    std::optional<Answer> bucketAnswer, serverAnswer;
};

struct FakeClock : ISaveTimeReader {
    std::int32_t GetCurrentTimestamp() const override { return now; }
    std::int32_t now = 0;
};

} // namespace Tamsel::Save::Tests
