/*
 * Logs an event's type, with the composed name added for a design event, and reports it as sent.
 */
#include "BaseGame/Analytics/EditorAnalyticsProvider.h"

#include "BaseGame/Analytics/AnalyticsText.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Platform/Common/TypeName.h"
#include "Platform/Engine/Log.h"

#include <typeinfo>

namespace Tamsel::Analytics {

bool EditorAnalyticsProvider::SendEvent(const IEvent& e) {
    const auto* design = dynamic_cast<const DesignEvent*>(&e);
    // typeid on a reference to a polymorphic class gives the event's actual type, not IEvent.
    Platform::Engine::Log::Info("#Analytics# " + Platform::DemangledName(typeid(e)) +
                                (design ? " " + AnalyticsText::DesignEventName(*design) : std::string()));
    return true;
}

} // namespace Tamsel::Analytics
