/*
 * Holds the strings that tie the statistics to data kept elsewhere: icon names, zone types,
 * localisation keys and colour keys. The factory compares the zone types with those of the zone
 * rows, and the providers pass the rest to StatModel, the localisation and the colour library. A
 * changed value here has to be changed in that data as well.
 */
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}

namespace Tamsel::Brovan::Game::Zones {

// The icons, zone types, keys and colour tag the room statistics share.
struct ZoneStatsConstants {
    // Several icon names share one value, so a changed picture for one figure needs only its own
    // constant. The views are copied into std::string when a StatModel is made.
    static constexpr std::string_view DOCUMENTS_PER_HOUR_ICON = "icon_docs";
    static constexpr std::string_view OFFICE_HOURLY_PROCESSING_ICON = "icon_docs";
    static constexpr std::string_view WORKERS_ICON = "icon_receptionist";
    // Same icon as WORKERS_ICON, but used by the reception's lists, where the other is used by the
    // storage rooms.
    static constexpr std::string_view RECEPTION_WORKERS_ICON = "icon_receptionist";
    static constexpr std::string_view COST_ICON = "icon_money";
    // Same icon as COST_ICON, so a row's sign or colour has to tell income from cost.
    static constexpr std::string_view OFFICE_PRIZE_ICON = "icon_money";
    static constexpr std::string_view TOTAL_STORAGE_ICON = "icon_outtray";
    static constexpr std::string_view SPEED_ICON = "icon_speed";
    static constexpr std::string_view RECEPTION_HOURLY_PROCESSED_CLIENTS_ICON = "icon_clients";
    static constexpr std::string_view RECEPTION_QUEUE_ICON = "icon_queue";
    static constexpr std::string_view OFFICE_QUEUE_ICON = "icon_queue";

    // Zone types are matched exactly and with case. A type that differs by one letter gets the
    // provider without figures and an error in the log.
    static constexpr std::string_view RECEPTION = "Reception";
    static constexpr std::string_view RECEPTION_BOOTH = "ReceptionBooth";
    static constexpr std::string_view MEETING_ROOM = "MeetingRoom";
    static constexpr std::string_view TRAFFIC_OFFICE = "TrafficOffice";
    static constexpr std::string_view DIVORCE_OFFICE = "DivorceOffice";
    static constexpr std::string_view HACKING_OFFICE = "HackingOffice";
    static constexpr std::string_view PARALEGAL = "Paralegal";
    // A cubicle is a zone of its own inside the room of the similar name, with its own provider in
    // the zone menu and none in the management list.
    static constexpr std::string_view PARALEGAL_CUBICLE = "ParalegalCubicle";
    static constexpr std::string_view ARCHIVE = "Archive";
    static constexpr std::string_view ARCHIVE_CUBICLE = "ArchiveCubicle";
    static constexpr std::string_view DETECTIVE = "Detective";
    static constexpr std::string_view DETECTIVE_CUBICLE = "DetectiveCubicle";
    static constexpr std::string_view DELIVERY_ROOM = "DeliveryRoom";
    static constexpr std::string_view DELIVERY_BOOTH = "DeliveryBooth";

    // Key and sheet belong together: PerHour passes both to find the pattern with the place for
    // the number.
    static constexpr std::string_view PER_HOUR_FORMAT_KEY = "CM_PER_HOUR_FORMAT";
    static constexpr std::string_view PER_HOUR_FORMAR_SHEET = "COMMON";
    // Looked up in the colour library at the time the text is made, not stored as colours.
    static constexpr std::string_view POSITIVE_COLOR_KEY_ID = "management_statistics_positive_color";
    static constexpr std::string_view NEGATIVE_COLOR_KEY_ID = "management_statistics_negative_color";
    static constexpr std::string_view NEUTRAL_COLOR_KEY_ID = "management_statistics_neutral_color";
    // {0} takes the hexadecimal digits without a leading #, which the format already has.
    static constexpr std::string_view MANAGEMENT_COLOR_FORMAT = "<color=#{0}>{1}</color>";

    // Title keys of the management rows; they are looked up in UI_SHEET, not in the sheet of the
    // per-hour format.
    static constexpr std::string_view UI_EMPLOYEES = "UI_EMPLOYEES";
    static constexpr std::string_view UI_SPEED = "UI_SPEED";
    static constexpr std::string_view UI_COSTS = "UI_COSTS";
    static constexpr std::string_view UI_REVENUE = "UI_REVENUE";
    static constexpr std::string_view UI_DOCUMENTS_PER_HOUR = "UI_DOCUMENTS_PER_HOUR";
    static constexpr std::string_view UI_CLIENTS_PER_HOUR = "UI_CLIENTS_PER_HOUR";
    static constexpr std::string_view UI_SHEET = "UI";

    // The library's colour of the key as RRGGBB in upper-case hexadecimal; white without a library.
    static std::string GetColorString(const Core::Game::Utils::IColorLibrary* colorLibrary, std::string_view colorId);
    // The value in a colour tag of the key's colour.
    static std::string GetManagementColorFormat(const Core::Game::Utils::IColorLibrary* colorLibrary,
                                                std::string_view colorId, std::string_view value);
};

} // namespace Tamsel::Brovan::Game::Zones
