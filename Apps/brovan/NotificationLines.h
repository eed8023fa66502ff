#pragma once

#include <string_view>

namespace Brovan::App {

// The local notifications the desktop's scheduler keeps in the data folder (notifications/scheduled.json), one
// line each ("brovan: notification 3 DRAFT_NEXT_ROLL at 2026-01-02T10:00:00+01:00: New candidates"), after a
// line with their number; `when` names the moment ("at the end").
void PrintScheduledNotifications(std::string_view when);

} // namespace Brovan::App
