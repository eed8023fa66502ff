/*
 * Gathers the strings by which zone data is matched to code: one zone id, then zone, table and
 * storage types. They are plain compile-time constants without any logic.
 */
#pragma once

namespace Tamsel::Brovan::Zones {

// The game's zone types and controller types, as the rows name them.
struct BrovanZonesConstants {
    // The id of the money vault zone.
    static constexpr const char* VAULT_ID = "MONEY_VAULT_01";
    // The values are const char*, so == between two of them compares addresses; compare the text
    // through std::string or std::string_view.
    static constexpr const char* BROVANZONE_TYPE = "BrovanZone";
    static constexpr const char* OFFICEROOM_TYPE = "OfficeRoom";
    // The cubicle's controller type (not "Cubicle").
    static constexpr const char* CUBICLE_TYPE = "CubicleController";
    // The value is not always the constant's name in another case, as here with "DeliveryRoom", so
    // look at the text before searching the data for it.
    static constexpr const char* DELIVERY_TYPE = "DeliveryRoom";
    static constexpr const char* RECEPTION_TYPE = "Reception";
    static constexpr const char* RECEPTION_BOOTH_TYPE = "ReceptionBooth";
    static constexpr const char* ARCHIVE_TYPE = "Archive";
    static constexpr const char* ARCHIVE_TABLE_TYPE = "ArchiveTable";
    static constexpr const char* DETECTIVEROOM_TYPE = "DetectiveRoom";
    static constexpr const char* DETECTIVE_TABLE_TYPE = "DetectiveTable";
    static constexpr const char* MEETINGROOM_TYPE = "MeetingRoom";
    static constexpr const char* COURT_ZONE_TYPE = "CourtZone";
    static constexpr const char* DEFENDANT_TABLE_TYPE = "DefendantTable";
    static constexpr const char* PROSECUTOR_TABLE_TYPE = "ProsecutorTable";
    static constexpr const char* GENERATOR_TYPE = "Generator";
    static constexpr const char* STORAGE_ROOM_TYPE = "StorageRoom";
    static constexpr const char* DELIVERY_BOOTH_TYPE = "DeliveryBooth";
    static constexpr const char* VAULT_TYPE = "MoneyVault";
    static constexpr const char* PARALEGAL_STORAGE_TYPE = "Paralegal";
    // Same text as ARCHIVE_TYPE: the string alone does not tell the storage type from the room
    // type.
    static constexpr const char* ARCHIVE_STORAGE_TYPE = "Archive";
    static constexpr const char* DETECTIVE_STORAGE_TYPE = "Detective";
};

} // namespace Tamsel::Brovan::Zones
