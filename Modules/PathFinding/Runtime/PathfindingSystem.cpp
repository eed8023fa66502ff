/*
 * Rescans the active path finder on request and counts finished scans through a listener, which
 * also hears the scans that others start.
 */
#include "Modules/PathFinding/Runtime/PathfindingSystem.h"

#include "Platform/Engine/Log.h"
#include "Platform/PathFinding/PathFinder.h"

namespace Tamsel::Brovan::Modules::Pathfinding {

using Platform::Engine::Log;
using Platform::PathFinding::PathFinder;

PathfindingSystem::~PathfindingSystem() { Dispose(); }

void PathfindingSystem::Initialize() {
    _gridVersion = 0;
    Dispose(); // listening once, however often it is initialised
    _scanListener = PathFinder::AddScanListener([this] { OnScanFinished(); });
    // The listener is in place first, so with an active path finder this scan counts too: the
    // version goes from 0 to 1.
    ScanActive();
}

void PathfindingSystem::Dispose() {
    // 0 means not listening, so a repeated Dispose, or the destructor's, does nothing.
    if (_scanListener == 0) return;
    PathFinder::RemoveScanListener(_scanListener);
    _scanListener = 0;
}

void PathfindingSystem::Rebuild() {
    Log::Info("Rebuilding...");
    ScanActive();
}

void PathfindingSystem::OnScanFinished() {
    Log::Info("Rebuild complete!");
    ++_gridVersion;
}

void PathfindingSystem::ScanActive() {
    if (PathFinder* active = PathFinder::Active()) active->Scan();
}

} // namespace Tamsel::Brovan::Modules::Pathfinding
