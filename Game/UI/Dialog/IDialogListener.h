/*
 * Lets the dialog service tell whoever started a dialog about its steps and end.
 */
#pragma once

namespace Tamsel::Brovan::Game::UI::Dialog {

class IDialogListener {
public:
    virtual ~IDialogListener() = default;
    virtual void OnDialogStepReached() = 0;
    virtual void OnDialogFinished() = 0;
};

} // namespace Tamsel::Brovan::Game::UI::Dialog
