#pragma once

#include <cstdint>
#include <map>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerController;
class LawyersSystem;
class UILawyerAdapter;

// What the draft, office and assign-lawyer menus change of the hired lawyers.
class LawyerSystemUIAdapter {
public:
    LawyerSystemUIAdapter(LawyersSystem& lawyersSystem, UILawyerAdapter& lawyerAdapter)
        : lawyersSystem(lawyersSystem), lawyerAdapter(lawyerAdapter) {}
    explicit LawyerSystemUIAdapter(Platform::DI::DiContainer& container);

    const std::map<std::int32_t, LawyerController*>& HiredLawyers() const;
    void AssignLawyerToOfficeRoom(Brovan::Zones::ILawyerOffice& officeRoom, LawyerController& lawyer);
    // Out of the office it is in first.
    void ReAssignLawyerToOfficeRoom(Brovan::Zones::ILawyerOffice& officeRoom, LawyerController& lawyer);
    void RemoveLawyerFromOfficeRoom(LawyerController& lawyer);
    // Asks first; fired on confirmation.
    void Fire(LawyerController& lawyer);

private:
    LawyersSystem& lawyersSystem;
    UILawyerAdapter& lawyerAdapter;
};

} // namespace Tamsel::Brovan::Game::Lawyers
