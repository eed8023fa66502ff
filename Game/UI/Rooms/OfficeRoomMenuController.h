#pragma once

#include "Game/UI/Lawyers/LawyerDraftMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Rooms/AssignLawyerMenu.h"
#include "Game/UI/Rooms/ILawyerSubMenuListener.h"
#include "Game/UI/Rooms/OfficeRoomMenu.h"

namespace Tamsel::Brovan::Game::UI {

// Opens the office menu on a built office, answers its lawyer page (assign, change, remove) and is the office
// menu the draft or the assign-lawyer menu report back to. It opens for the zones' taps on offices and
// refreshes with their builds.
class OfficeRoomMenuController : public MenuController<OfficeRoomMenu>,
                                 public ILawyerSubMenuListener,
                                 public IAssignLawyerMenuListener,
                                 public ILawyerDraftOfficeMenu {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    void ShowMenu(Zones::OfficeRoomController& officeRoom);
    void TryRefresh() override;
    Zones::OfficeRoomController* OfficeRoom() const { return officeRoom; }
    Brovan::Zones::ILawyerOffice* Office() override { return officeRoom; }

    void OnAssignClicked() override;
    void OnChangeClicked() override;
    void OnRemoveClicked() override;
    void OnAssigned(Lawyers::LawyerController&) override { TryRefresh(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    template <class T>
    T* Find() const;

    Platform::DI::DiContainer* container = nullptr;
    Zones::OfficeRoomController* officeRoom = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
