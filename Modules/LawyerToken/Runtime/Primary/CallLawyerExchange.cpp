/*
 * Fills in the exchange request and reports how it ended. Inject has to run first: it points
 * player at the container's user model, so the reply's profile is read into that object, and it
 * sets the listener, without which both outcomes go unreported.
 */
#include "Modules/LawyerToken/Runtime/Primary/CallLawyerExchange.h"

#include "Core/Game/Server/Calls/CallInjection.h"
#include "Modules/LawyerToken/Runtime/Secondary/ILawyerTokenEventsListener.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::LawyerToken {

void CallLawyerExchange::Inject(Platform::DI::DiContainer& container) {
    CallBase::Inject(container);
    Core::Calls::AddSessionAtCreation(*this, container);
    player = &container.Resolve<Core::User::UserModel>();
    dispatcher = &container.Resolve<ILawyerTokenEventsListener>();
}

void CallLawyerExchange::SetRarity(LawyerAttributes::eRarity rarity) {
    // EPIC is sent as "epic"; a value that names no member is sent as its number.
    AddParameter("rarity", Platform::ToLowerAscii(LawyerAttributes::ToString(rarity)));
}

std::string CallLawyerExchange::Id() const {
    auto found = callParameters.find("id");
    // An id parameter without text is treated like a missing one and gives an empty string.
    const std::string* id = found == callParameters.end() ? nullptr : found->second.Text();
    return id ? *id : std::string();
}

void CallLawyerExchange::OnTerminatedOk() {
    if (dispatcher) dispatcher->OnLawyerExchanged(Id());
    CallBase::OnTerminatedOk();
}

void CallLawyerExchange::OnTerminatedFail() {
    CallBase::OnTerminatedFail();
    if (dispatcher) dispatcher->OnLawyerExchangedFail(Id());
}

} // namespace Tamsel::Brovan::LawyerToken
