/*
 * Holds the text ids under which bonuses are looked up. BrovanBonusesService fills the
 * placeholders of a pattern, then has BonusesSystem::GetBonusName join the id with a scope, global
 * or local to one zone, so a single id can carry both a room's value and a shared one. Lookups go
 * by text, so a constant changed here must change in the data rows too.
 */
#pragma once

namespace Tamsel::Brovan::Game::Bonuses::BrovanBonusesConstants {

// Bonus ids and id patterns: "{0}" is a procedure type as it is, or a document id or a zone type in upper case
// where the formula says so; "{1}" a procedure type. Game data rows name these ids.
inline constexpr const char* PROFIT = "PROFIT_{0}";
// Fed into an amount, not a multiplier: no 1 is added to it. Procedure type tax gives
// PROFIT_tax_ABSOLUTE.
inline constexpr const char* PROFIT_ABSOLUTE = "PROFIT_{0}_ABSOLUTE";
inline constexpr const char* PROCEDURE_PROFITS = "PROCEDURE_PROFITS";
inline constexpr const char* LAWYER_INCOME = "LAWYER_INCOME";
// One letter apart from PROFIT: PROFITS_{0} is read from the global scope only, PROFIT_{0} from
// the room and the global scope.
inline constexpr const char* INVESTIGATION_PROFITS = "PROFITS_{0}";
inline constexpr const char* JOB_SPEED = "JOB_SPEED_{0}";
inline constexpr const char* PROCEDURE_JOB_SPEED = "PROCEDURE_JOB_SPEED";
inline constexpr const char* LAWYER_WORK_SPEED = "LAWYER_WORK_SPEED";
// Word order sets it apart from LAWYER_WORK_SPEED: this one goes by procedure type and is global
// only, the other has no placeholder and is read for the room too.
inline constexpr const char* WORK_SPEED_LAWYER = "WORK_SPEED_LAWYER_{0}";
inline constexpr const char* PROCEDURE_LESS = "PROCEDURE_LESS_{0}";
inline constexpr const char* LESS = "LESS_{0}";
// Only the document id goes to upper case: document form with procedure type tax gives
// LESS_FORM_tax.
inline constexpr const char* INVESTIGATION_LESS = "LESS_{0}_{1}";
inline constexpr const char* QUEUE_TIMEOUT = "QUEUE_TIMEOUT";
inline constexpr const char* PROCEDURE_QUEUE_TIMEOUT = "{0}_QUEUE_TIMEOUT";
inline constexpr const char* WAITING_TIME_CLIENTS_OFFICE = "WAITING_TIME_CLIENTS_OFFICE";
inline constexpr const char* CUSTOMER_TIMEWAIT = "CUSTOMER_TIMEWAIT";
// Read from the global scope only, and the one id that BrovanBonusesEventsListener reacts to.
inline constexpr const char* DELIVERY_SPEED = "DELIVERY_SPEED";
inline constexpr const char* DELIVERY_MOVEMENT_SPEED = "DELIVERY_MOVEMENT_SPEED";
inline constexpr const char* WORK_SPEED_DELIVERY = "WORK_SPEED_DELIVERY";
inline constexpr const char* MARKETING_PRICE = "MARKETING_PRICE";
inline constexpr const char* DISCOUNT_MARKETING = "DISCOUNT_MARKETING";
inline constexpr const char* DURATION_MARKETING = "DURATION_MARKETING";
inline constexpr const char* ADDITIONAL_PROFIT_PROCEDURE = "ADDITIONAL_PROFIT_PROCEDURE";
inline constexpr const char* DEPOSIT = "DEPOSIT_{0}";
inline constexpr const char* INSTANT = "INSTANT_{0}";
inline constexpr const char* NO_DOCUMENTS = "NO_DOCUMENTS";
inline constexpr const char* DISCOUNT_LEVEL_UP = "DISCOUNT_{0}_LEVEL_UP";
// Filled with a zone type, unlike DISCOUNT_LEVEL_UP, which takes a procedure type: office gives
// DISCOUNT_IMPROVEMENTS_OFFICE.
inline constexpr const char* DISCOUNT_IMPROVEMENTS = "DISCOUNT_IMPROVEMENTS_{0}";
inline constexpr const char* DISCOUNT_INVESTIGATIONS = "DISCOUNT_INVESTIGATIONS";
inline constexpr const char* LAWYER_LESS_SALARY = "LAWYER_LESS_SALARY";
inline constexpr const char* SALARY = "SALARY_{0}";
inline constexpr const char* RECEPTION_WORK_SPEED = "RECEPTION_WORK_SPEED";
inline constexpr const char* WORK_SPEED_RECEPTION = "WORK_SPEED_RECEPTION";
inline constexpr const char* PRODUCTION_WORK_SPEED = "PRODUCTION_WORK_SPEED";
inline constexpr const char* INSTANTANEOUS_PRODUCTION = "INSTANTANEOUS_PRODUCTION";
inline constexpr const char* CLIENTS_SPEED = "CLIENTS_SPEED";
inline constexpr const char* INVESTIGATION_CLIENTS_CREATION_SPEED = "INVESTIGATION_CLIENTS_CREATION_SPEED";
inline constexpr const char* CLIENTS_PER_MINUTE = "CLIENTS_{0}_PER_MINUTE";
inline constexpr const char* STORAGE_CAPACITY = "STORAGE_CAPACITY";
// Goes by zone type and is global, so it reaches every room of that type, while STORAGE_CAPACITY
// can also be set for one room.
inline constexpr const char* CAPACITY = "CAPACITY_{0}";
inline constexpr const char* UPGRADE_QUEUE_LAWYER_OFFICE = "UPGRADE_QUEUE_LAWYER_OFFICE";
inline constexpr const char* UPGRADE_QUEUE_RECEPTION = "UPGRADE_QUEUE_RECEPTION";
inline constexpr const char* DRAFT_UPDATE_TIME = "DRAFT_UPDATE_TIME";
inline constexpr const char* QUANTITY_EMPLOYEES_DRAFT = "QUANTITY_EMPLOYEES_DRAFT";
inline constexpr const char* ENERGY_MAX_CAPACITY = "ENERGY_MAX_CAPACITY";
inline constexpr const char* PRESTIGE = "PRESTIGE";
// An improvement stat that builds a room.
inline constexpr const char* BUILD_ZONE = "BUILD_ZONE";
// A generator's speed for a document id in upper case; no formula reads it.
inline constexpr const char* GENERATOR_JOB_SPEED = "JOB_SPEED_{0}";

} // namespace Tamsel::Brovan::Game::Bonuses::BrovanBonusesConstants
