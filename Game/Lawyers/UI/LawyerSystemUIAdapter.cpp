/*
 * Gives the menus one place to list, seat, move and fire lawyers. Office changes go straight to
 * the LawyersSystem, while firing goes through UILawyerAdapter, which asks the player first. It
 * keeps no state besides references to these two, so both have to outlive it.
 */
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

LawyerSystemUIAdapter::LawyerSystemUIAdapter(Platform::DI::DiContainer& container)
    : LawyerSystemUIAdapter(container.Resolve<LawyersSystem>(), container.Resolve<UILawyerAdapter>()) {}

const std::map<std::int32_t, LawyerController*>& LawyerSystemUIAdapter::HiredLawyers() const {
    return lawyersSystem.HiredLawyers();
}

void LawyerSystemUIAdapter::AssignLawyerToOfficeRoom(Brovan::Zones::ILawyerOffice& officeRoom,
                                                     LawyerController& lawyer) {
    lawyersSystem.AssignLawyerToOffice(lawyer, officeRoom);
}

void LawyerSystemUIAdapter::ReAssignLawyerToOfficeRoom(Brovan::Zones::ILawyerOffice& officeRoom,
                                                       LawyerController& lawyer) {
    // Freeing has to come first: done after the assignment, it would empty the new office.
    lawyersSystem.FreeLawyerFromCurrentOffice(lawyer);
    lawyersSystem.AssignLawyerToOffice(lawyer, officeRoom);
}

void LawyerSystemUIAdapter::RemoveLawyerFromOfficeRoom(LawyerController& lawyer) {
    lawyersSystem.FreeLawyerFromCurrentOffice(lawyer);
}

void LawyerSystemUIAdapter::Fire(LawyerController& lawyer) {
    // The answer comes later: the lawyer is found again by id, in case it went meanwhile.
    const std::int32_t id = lawyer.Id();
    // The callback holds this adapter by pointer, so the adapter must still exist when the answer
    // comes. A lawyer no longer hired is passed over.
    lawyerAdapter.ShowFireLawyerConfirmPopup(lawyer, nullptr, [this, id] {
        const auto& hired = lawyersSystem.HiredLawyers();
        if (const auto found = hired.find(id); found != hired.end()) lawyerAdapter.FireLawyer(*found->second);
    });
}

} // namespace Tamsel::Brovan::Game::Lawyers
