#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/User/UserModel.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

#include <string>

namespace Tamsel::Brovan::LawyerToken {

class ILawyerTokenEventsListener;

// "Teacher/Exchange": a spin lawyer given back for lawyer tokens, which come in the reply's profile. The
// lawyer-token listener hears of the outcome: of a success before the caller's OK action, of a failure after
// the caller's fail action.
class CallLawyerExchange : public Core::CallBase {
public:
    class Factory : public Core::CallCreator<CallLawyerExchange> {};

    CallLawyerExchange() { _command = "Teacher/Exchange"; }
    void Inject(Platform::DI::DiContainer& container) override;
    void OnTerminatedOk() override;
    void OnTerminatedFail() override;

    // The lawyer's exchange id.
    void SetId(const std::string& id) { AddParameter("id", id); }
    // Sent as the member's lower-case name ("epic").
    void SetRarity(LawyerAttributes::eRarity rarity);
    // The "id" parameter; empty before it is set.
    std::string Id() const;

    // Reply.
    Core::User::UserModel* player = nullptr;

    static void Describe(Json::Members<CallLawyerExchange>& m) {
        m.Base<Core::CallBase>();
        m("player", &CallLawyerExchange::player);
    }

private:
    ILawyerTokenEventsListener* dispatcher = nullptr;
};

} // namespace Tamsel::Brovan::LawyerToken
