/*
 * Fills the card that opens a hearing and builds its animation. Initialization records the stamp's
 * and icon's look as the scene has them, SetData writes the texts, and ShowInternal then animates
 * from a hidden state back to the recorded look. That order matters: the show overwrites the very
 * values that were recorded, and it types out whatever text the labels hold.
 */
#include "Game/UI/Trial/TrialStartMenu.h"

#include "Game/UI/Trial/TrialDate.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/UITweens.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Platform::Tween::Sequence;
using Platform::Localization::Localization;

namespace {

Platform::Engine::Color32 Transparent(Platform::Engine::Color32 color) {
    // Only the alpha changes, so a fade back to the full colour does not shift the hue.
    color.a = 0;
    return color;
}

} // namespace

void TrialStartMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    // May be null; DateText then falls back to second 0, which reads as 1 January 1970.
    deviceClock = container.TryResolve<Platform::Engine::DeviceClock>();
}

void TrialStartMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // Recorded before any show changes them, so a repeated show ends at the scene's scale and
    // colour instead of a half-animated one.
    if (const Platform::UI::Image* stamp = stampIcon.Get()) {
        stampScale = stamp->gameObject().transform().localScale;
        stampColor = stamp->color;
    }
    if (const Platform::UI::Image* icon = caseTypeIcon.Get()) iconColor = icon->color;
}

std::string TrialStartMenu::DateText() const {
    const std::int64_t utc = deviceClock ? deviceClock->UtcNowUnixSeconds() : 0;
    // The offset can move the day: 82800 is 23:00 on 1 January 1970, and with an offset of 7200 it
    // becomes 90000, 01:00 on 2 January.
    const std::int64_t local = utc + (deviceClock ? deviceClock->LocalOffsetSeconds() : 0);
    const TrialDate date =
        TrialDate::Of(local, Platform::Globalization::CultureInfo::CurrentCulture().twoLetterISOLanguageName());
    return Platform::FillPlaceholders(Localization::GetText(DATE_FORMAT_KEY, SHEET), {date.day, date.month, date.year});
}

void TrialStartMenu::SetData(Brovan::Trial::ITrialCreationData& data) {
    trialCreationData = &data;
    Brovan::Cases::CaseController* trialCase = data.GetCaseController();
    // The room and the type icon are switched off for each trial, yet ShowInternal still gives the
    // room label its typing time.
    if (Platform::UI::Text* room = roomLabel.Get()) room->gameObject().SetActive(false);
    if (Platform::UI::Image* icon = caseTypeIcon.Get()) icon->gameObject().SetActive(false);
    if (Platform::UI::Text* tribunal = tribunalLabel.Get())
        tribunal->text = Localization::GetText(HIGH_COURT_KEY, SHEET);
    // The name is put in quotes; without a case or model the label is emptied, so no earlier name
    // remains.
    if (Platform::UI::Text* caseType = caseTypeLabel.Get())
        caseType->text = trialCase && trialCase->Model() ? "\"" + trialCase->Model()->Name() + "\"" : std::string();
    if (Platform::UI::Text* date = dateLabel.Get()) date->text = DateText();
    data.SetUpTrialCharacters();
}

Sequence TrialStartMenu::Typewriter(Platform::UI::Text* label) const {
    Sequence typing = NewSequence();
    // A missing label still takes its 0.5 s, so the steps after it keep their timing.
    if (!label) {
        typing.AppendInterval(TYPEWRITER_DURATION);
        return typing;
    }
    // Nothing shows before its turn comes.
    label->maxVisibleCharacters = 0;
    // The tween outlives this call, so it holds a Ref and asks it at each step instead of keeping
    // the raw pointer.
    const Platform::Engine::Ref<Platform::UI::Text> typed(label);
    typing.Append(Platform::Tween::Tweens::Custom(
                      world(), TYPEWRITER_DURATION, [] {},
                      [typed](float progress) {
                          // The count is read at each step and rounded: with 20 characters,
                          // progress 0.33 gives 6.6 and shows 7, and progress 1 shows all 20.
                          if (Platform::UI::Text* text = typed.Get())
                              text->maxVisibleCharacters =
                                  static_cast<int>(std::lround(progress * static_cast<float>(text->characterCount())));
                      })
                      .SetEase(Platform::Tween::Ease::Linear));
    return typing;
}

// Counted from the end of the base show, the date types from 0 to 0.5 s, the room to 1.0 and the
// case name to 1.5 with the icon fading in beside it. After a pause the stamp lands from 2.0 to
// 2.5.
Sequence TrialStartMenu::ShowInternal() {
    Sequence sequence = BrovanMenu::ShowInternal();
    sequence.Append(Typewriter(dateLabel.Get()));
    sequence.Append(Typewriter(roomLabel.Get()));
    sequence.Append(Typewriter(caseTypeLabel.Get()));
    if (Platform::UI::Image* icon = caseTypeIcon.Get()) {
        // Set while the sequence is being built, not when the fade starts, so the icon is not seen
        // ahead of its turn.
        icon->color = Transparent(iconColor);
        sequence.Join(Platform::UI::UITweens::Color(*icon, iconColor, ICON_FADE_DURATION));
    }
    sequence.AppendInterval(STAMP_PAUSE);
    if (Platform::UI::Image* stamp = stampIcon.Get()) {
        Platform::Engine::Transform& transform = stamp->gameObject().transform();
        // Starts at 1.3 times the recorded scale and shrinks to it while fading in, like a stamp
        // coming down.
        transform.localScale = stampScale * STAMP_START_SCALE;
        stamp->color = Transparent(stampColor);
        sequence.Append(Platform::Tween::Tweens::Scale(transform, stampScale, STAMP_DURATION));
        sequence.Join(Platform::UI::UITweens::Color(*stamp, stampColor, STAMP_DURATION));
    }
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI
