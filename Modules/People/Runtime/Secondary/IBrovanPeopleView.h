#pragma once

#include "Modules/People/Runtime/Primary/eBrovanPeopleType.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::People {

class IBrovanPeopleVisualData;

// A game person's body: a people view that shows one visual of its people type.
class IBrovanPeopleView : public Tamsel::People::IPeopleView {
public:
    // Loads (or keeps) the visual of that suffix under the view.
    virtual void ShowVisual(const std::string& suffix) = 0;
    // The next visual in rotation for the view's people type.
    virtual std::int32_t GetVisualId() = 0;
    // The shown visual's data; null without a visual or when it carries none.
    virtual IBrovanPeopleVisualData* VisualData() const = 0;
    virtual eBrovanPeopleType PeopleType() const = 0;
};

} // namespace Tamsel::Brovan::People
