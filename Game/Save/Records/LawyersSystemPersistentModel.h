#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Brovan::Game {

// The hired lawyers and the hiring draft. Stand-in until the people issue gives the record its own fields: only what
// the save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct LawyersSystemPersistentModel {
    struct Lawyer {
        static void Describe(Json::Members<Lawyer>&) {}
    };
    struct Draft {
        static void Describe(Json::Members<Draft>&) {}
    };

    std::vector<Lawyer> hiredLawyers;
    Draft lawyerDraft;

    static void Describe(Json::Members<LawyersSystemPersistentModel>& m) {
        m("hiredLawyers", &LawyersSystemPersistentModel::hiredLawyers);
        m("lawyerDraft", &LawyersSystemPersistentModel::lawyerDraft);
    }
};

} // namespace Tamsel::Brovan::Game
