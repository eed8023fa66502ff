#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eDialogState { START = 0, FINISH = 1 };

const char* ToString(eDialogState state);

// A dialog script started or finished: categories "Dialog" and the dialog's id, named by the state.
class DialogEvent final : public DesignEvent {
public:
    DialogEvent(eDialogState state, const std::string& dialogId)
        : DesignEvent(ToString(state), {}, {"Dialog", dialogId}), State(state) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<DialogEvent>(*this); }

    eDialogState State;
};

} // namespace Tamsel::Analytics
