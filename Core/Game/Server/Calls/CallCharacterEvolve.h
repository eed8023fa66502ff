/*
 * Builds the evolve request from a fixed command and two text parameters, and maps the reply. The
 * text fields land in the call itself, while dynamicData goes through a pointer that Inject sets.
 */
#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>

namespace Tamsel::Core {

// "/CharacterService/EvolveCharacter": evolves a character into its evolution target; the reply names the
// character made.
class CallCharacterEvolve : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallCharacterEvolve> {};

    CallCharacterEvolve() { _command = "/CharacterService/EvolveCharacter"; }
    void Inject(Platform::DI::DiContainer& container) override;

    // In decimal text.
    void SetTime(int time) { AddParameter("time", std::to_string(time)); }
    void SetId(const std::string& characterId) { AddParameter("id", characterId); }

    // Reply.
    std::string message;
    // Null until Inject points it at the container's model; the call never deletes it.
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;
    // Filled by the reply. SetId writes the request parameter of the same name and leaves this
    // field alone.
    std::string id;

    static void Describe(Json::Members<CallCharacterEvolve>& m) {
        m.Base<CallSessionAtCreation>();
        m("message", &CallCharacterEvolve::message);
        m("dynamicData", &CallCharacterEvolve::dynamicData);
        m("id", &CallCharacterEvolve::id);
    }
};

} // namespace Tamsel::Core
