#pragma once

#include "Platform/Routines/Routine.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Cases {
struct CaseStaticModel;
}

namespace Tamsel::Brovan::Trial {

// The trial's lines and dialog scripts. Each routine ends when its line or dialog has played.
class ITrialDialogService {
public:
    virtual ~ITrialDialogService() = default;
    virtual void Initialize() = 0;
    // Harmless when nothing is loaded: the end of a trial and its disposal both call it.
    virtual void Dispose() = 0;
    virtual Platform::Routines::Routine SayProsecutor(std::string prosecutor, std::string text) = 0;
    virtual Platform::Routines::Routine SayLawyer(std::string expression, std::string text, bool sayObjection,
                                                  bool isValid, bool isWitness) = 0;
    // A dialog script by its resource path.
    virtual Platform::Routines::Routine ShowDialogFromFile(std::string filename) = 0;
    virtual Platform::Routines::Routine PlayRandomIntroDialog(
        std::shared_ptr<const Cases::CaseStaticModel> caseStaticModel) = 0;
};

} // namespace Tamsel::Brovan::Trial
