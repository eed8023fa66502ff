/*
 * Defines the call that starts a level-up, told apart from its sibling calls by the command path
 * alone, with setters and reply fields inherited.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/LevelUp": starts a building's next level.
class CallLevelUp : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallLevelUp> {};

    CallLevelUp() { _command = "/BuildingService/LevelUp"; }

    static void Describe(Json::Members<CallLevelUp>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
