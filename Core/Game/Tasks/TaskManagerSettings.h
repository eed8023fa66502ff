#pragma once

#include "Platform/Fields/Fields.h"

namespace Tamsel::Core {

// The step managers' settings (Data/Settings/TaskManagerSettings.json).
struct TaskManagerSettings {
    // Seconds between checks of dependencies and of the end of loading.
    float _checkCompletedTaskInterval = 0.016f;
    // Whether steps write their "#Tasks#" lines.
    bool _enableTaskLogs = false;
    // Seconds without any step making progress, while a manager waits for its boot steps, after which it
    // logs which steps are still waiting and on what; 0 turns the report off.
    float _stallWarningSeconds = 30.0f;

    float checkCompletedTaskInterval() const { return _checkCompletedTaskInterval; }
    bool enableTaskLogs() const { return _enableTaskLogs; }
    float stallWarningSeconds() const { return _stallWarningSeconds; }

    static void DescribeFields(Platform::Fields::Fields<TaskManagerSettings>& f) {
        f("_checkCompletedTaskInterval", &TaskManagerSettings::_checkCompletedTaskInterval).Positive();
        f("_enableTaskLogs", &TaskManagerSettings::_enableTaskLogs);
        f("_stallWarningSeconds", &TaskManagerSettings::_stallWarningSeconds).Min(0);
    }
};

} // namespace Tamsel::Core
