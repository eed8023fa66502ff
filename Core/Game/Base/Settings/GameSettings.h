#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Core {

// The application's settings (Data/Settings/GameSettings.json).
struct GameSettings {
    std::string APP_NAME = "Game template";
    // The client version, sent as "version" with every server call.
    float APP_VERSION = 0.1f;
    std::string URL_APPSTORE;
    // The game's page in the Android store (the forced-update alert, the new-version popup, the review fallback).
    std::string URL_ANDROID_STORE;
    std::string PUSH_SENDER_ID;
    bool DISABLE_LOGS = false;
    // The framework's tutorials cannot be switched on in development builds, and the header treats every
    // global flag as set.
    bool TUTORIAL_DISABLED = false;
    // When false, the server-shared quests system adds newly received quests to its stores after each call.
    bool DISABLE_REBUILD_WAREHOUSES_IN_QUESTS = false;
    // Seconds a cached clan stays valid.
    int CLANS_CACHE_EXPIRATION_TIME = 60;
    Platform::Engine::Color32 NOTIFICATION_ICON_BACKGROUND_COLOR{0, 0, 0, 255};

    static void DescribeFields(Platform::Fields::Fields<GameSettings>& f) {
        f("APP_NAME", &GameSettings::APP_NAME);
        f("APP_VERSION", &GameSettings::APP_VERSION).Positive();
        f("URL_APPSTORE", &GameSettings::URL_APPSTORE);
        f("URL_ANDROID_STORE", &GameSettings::URL_ANDROID_STORE);
        f("PUSH_SENDER_ID", &GameSettings::PUSH_SENDER_ID);
        f("DISABLE_LOGS", &GameSettings::DISABLE_LOGS);
        f("TUTORIAL_DISABLED", &GameSettings::TUTORIAL_DISABLED);
        f("DISABLE_REBUILD_WAREHOUSES_IN_QUESTS", &GameSettings::DISABLE_REBUILD_WAREHOUSES_IN_QUESTS);
        f("CLANS_CACHE_EXPIRATION_TIME", &GameSettings::CLANS_CACHE_EXPIRATION_TIME).Min(0);
        f("NOTIFICATION_ICON_BACKGROUND_COLOR", &GameSettings::NOTIFICATION_ICON_BACKGROUND_COLOR);
    }
};

} // namespace Tamsel::Core
