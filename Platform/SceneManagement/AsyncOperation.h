#pragma once

namespace Platform::SceneManagement {

// The progress of an asynchronous scene load or unload, which the scene manager advances once a frame (in the
// Update phase, before routines resume). Callers poll it.
class AsyncOperation {
public:
    // 0 when asked for, 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done; }
    // Done without effect: the scene data was refused, or the scene to unload was gone already.
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done = false;
    bool failed_ = false;
};

} // namespace Platform::SceneManagement
