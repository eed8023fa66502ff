// The trial's three screens from their shipped layouts, tapped by name: the start card's timing and texts, the
// argument menu's turns (a clue and use, the pass, the used clue, the empty grid, the shop and back), and the
// verdict screen's tabs by phase and verdict and its way back to the city.
#include "Game/Trial/Ports/ITrialHeader.h"
#include "Game/Trial/Ports/ITrialMenus.h"
#include "Game/UI/Trial/Tests/TrialMenusFixture.h"
#include "Game/UI/Trial/TrialDate.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace {

using namespace Tamsel::Brovan;
using Game::UI::Testing::RecordingSelection;
using Game::UI::Testing::RecordingTrialData;
using Game::UI::Testing::TrialCase;
using Game::UI::Testing::TrialMenusFixture;
using Platform::Localization::Localization;
using Platform::UI::UITree;

// Reaches the menus and the header through their ports, as the trial itself would, and reads the
// argument menu's widgets directly where a path is not enough.
class TrialMenusTest : public TrialMenusFixture {
protected:
    Game::Trial::ITrialMenus& TrialMenus() { return container.Resolve<Game::Trial::ITrialMenus>(); }
    Game::Trial::ITrialHeader& TrialHeader() { return container.Resolve<Game::Trial::ITrialHeader>(); }
    // The names of the clue buttons shown, in order.
    std::vector<std::string> Buttons() const {
        // Empty slots and inactive widgets are left out, so a grid whose widgets have been
        // despawned gives an empty list.
        std::vector<std::string> names;
        for (const auto& widget : argument->menu->elementsGridWidget->Widgets())
            if (widget && widget->gameObject().activeInHierarchy()) names.push_back(widget->name());
        return names;
    }
    bool UseInteractable() const { return argument->menu->useButton->Interactable(); }
    // Grid is built from Turn, so Turn must stay declared before it.
    static inline const std::string Turn = Menus + "TrialArgumentMenu/content/";
    static inline const std::string Grid = Turn + "elementsGridWidget/container/";
};

// Checks a date's parts at the edge of a leap day, and that a language without month names of its
// own here, such as ja, gets the English ones.
TEST(TrialDateTest, NamesTheMonthInTheCulturesLanguage) {
    // 29 February 2028, 23:59:59.
    const std::int64_t leapDay = 1835481599;
    const struct {
        const char* language;
        const char* month;
    } cases[] = {{"en", "February"}, {"es", "febrero"}, {"fr", "f\u00e9vrier"}, {"de", "Februar"}, {"ja", "February"}};
    for (const auto& c : cases) {
        const Game::UI::TrialDate date = Game::UI::TrialDate::Of(leapDay, c.language);
        EXPECT_EQ(date.day, "29") << c.language;
        EXPECT_EQ(date.month, c.month) << c.language;
        EXPECT_EQ(date.year, "2028") << c.language;
    }
    // One second after 23:59:59 on 29 February 2028 is midnight on 1 March, which also shows the
    // day padded to two digits.
    EXPECT_EQ(Game::UI::TrialDate::Of(leapDay + 1, "en").day, "01") << "the next day, with two digits";
}

// Follows the card along one time line: fade to 0.4 s, date to 0.9, the hidden room's pause to
// 1.4, case type to 1.9, a wait to 2.4, stamp to 2.9, hold to 4.9. Most checks fall in the middle
// of a step, so rounding to whole frames cannot move them into the next one.
TEST_F(TrialMenusTest, TheStartCardTypesItsLabelsStampsAndLetsTheTrialStartAfterItsHold) {
    TrialCase trialCase(4, 2);
    RecordingTrialData data(trialCase.Case.get());
    Platform::Async::Task<> started = TrialMenus().ShowStartMenu(data);
    // Checked before a frame is played: the characters are set up within the call itself, not
    // after the card has opened.
    EXPECT_EQ(data.heard, std::vector<std::string>{"SetUpTrialCharacters"});
    const std::string card = Menus + "TrialStartMenu/card/";
    EXPECT_EQ(Text(card + "tribunalLabel"), Localization::GetText("UI_HIGH_COURT", "UI"));
    EXPECT_EQ(Text(card + "dateLabel"), "March 05, 2026") << "the device's local date in the culture's words";
    EXPECT_EQ(Text(card + "caseTypeLabel"), "\"" + trialCase.Model().Name() + "\"");
    auto* date = UITree::Find(world, card + "dateLabel", true)->GetComponent<Platform::UI::Text>();
    auto* caseType = UITree::Find(world, card + "caseTypeLabel", true)->GetComponent<Platform::UI::Text>();
    auto* stamp = UITree::Find(world, card + "stampIcon", true)->GetComponent<Platform::UI::Image>();

    // The main menu's hide and the menu's own fade (0.4 s), then 0.5 s per label, the hidden room's turn a pause.
    double now = 0.0;
    // Takes a time since the card was asked for and plays only what is left until then, so calls
    // must go forward in time. From 0.65 to 1.15, for example, it plays 0.5 s, or 30 frames.
    const auto playTo = [&](double at) {
        Play(at - now);
        now = at;
    };
    // A quarter second into the date's half second, so some of its characters are visible but not
    // all.
    playTo(0.4 + 0.25);
    EXPECT_GT(date->maxVisibleCharacters, 0);
    EXPECT_LT(date->maxVisibleCharacters, date->characterCount()) << "typing";
    EXPECT_EQ(caseType->maxVisibleCharacters, 0) << "its turn is still to come";
    EXPECT_FALSE(Shown(card + "roomLabel"));
    EXPECT_FALSE(Shown(card + "caseTypeIcon"));
    playTo(1.15);
    EXPECT_EQ(date->maxVisibleCharacters, date->characterCount());
    EXPECT_EQ(caseType->maxVisibleCharacters, 0) << "the room's pause";
    playTo(1.65);
    EXPECT_GT(caseType->maxVisibleCharacters, 0);
    EXPECT_LT(caseType->maxVisibleCharacters, caseType->characterCount());
    playTo(2.15);
    EXPECT_EQ(caseType->maxVisibleCharacters, caseType->characterCount());
    EXPECT_EQ(stamp->color.a, 0) << "the stamp waits 0.5 s";
    playTo(2.65);
    EXPECT_GT(stamp->gameObject().transform().localScale.x, 1.0f);
    EXPECT_LT(stamp->gameObject().transform().localScale.x, 1.3f) << "coming down from 1.3";
    EXPECT_GT(stamp->color.a, 0);
    // The close and back buttons do nothing.
    UITree::PressBack(world);
    // The back press counts as one frame of the card's time; without this the later checks would
    // come a frame late.
    now += 1.0 / 60.0;
    EXPECT_EQ(Stack(), std::vector<std::string>{"TrialStartMenu"});
    playTo(2.95);
    EXPECT_FLOAT_EQ(stamp->gameObject().transform().localScale.x, 1.0f);
    EXPECT_EQ(stamp->color.a, 255);

    // Shown at 2.9 s (its own 0.4 s and 2.5 s of animation); held 2 s.
    playTo(4.9 - 2.0 / 60.0);
    EXPECT_FALSE(started.IsCompleted()) << "held";
    playTo(4.9 + 2.0 / 60.0);
    EXPECT_TRUE(started.IsCompleted()) << "the trial may start";
    // The task completes at the end of the hold, and the card's own hide still needs this time to
    // finish.
    Play(0.5);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(Shown(Menus + "TrialStartMenu"));
    EXPECT_FALSE(Shown("Canvas/UI/MainMenu")) << "the court stays in view";
}

// Plays two turns of the same case, first answered with a clue and then passed, to check when the
// answer arrives and that a used clue stays listed but cannot be chosen again.
TEST_F(TrialMenusTest, ATurnIsAnsweredWithATappedClueOnceTheMenuHasHidden) {
    // Five clues of which four are investigated, c0 to c3, so c4 must be missing from the grid.
    TrialCase trialCase(5, 4);
    RecordingSelection selection;
    TrialMenus().ShowArgumentMenu(*trialCase.Case, trialCase.Clue(1), selection, false);
    Play(0.5);
    EXPECT_EQ(Stack(), std::vector<std::string>{"TrialArgumentMenu"});
    EXPECT_EQ(Text(Turn + "lawyerDialogue/label"), trialCase.Clue(1)->ProsecutorDescription());
    // The case's prosecutor visual id, 2 here, fills the {0} of PROSECUTOR_ICON.
    EXPECT_EQ(UITree::SpriteOf(world, Turn + "lawyerDialogue/portrait"), "Icon_characters_trial-fiscal-2");
    EXPECT_FALSE(Shown(Turn + "witnessDialogue"));
    // The investigated clues, in the order the case's summary count seeds.
    std::vector<std::string> order;
    // The expected order comes from OfferedClues itself, so this checks that the grid keeps that
    // order, not which order the shuffle gives.
    for (const auto& clue : Game::UI::TrialArgumentMenu::OfferedClues(trialCase.Model()))
        order.push_back("ClueButton_" + clue->Id());
    EXPECT_EQ(Buttons(), order);
    EXPECT_EQ(order.size(), 4u) << "c4 is not investigated";
    EXPECT_EQ(Text(Menus + "TrialArgumentMenu/content/elementsGridWidget/caseElementDescription"),
              Localization::GetText("UI_SELECT_ELEMENT_DESC", "UI"));

    EXPECT_FALSE(UseInteractable()) << "nothing selected";
    Tap(Grid + "ClueButton_c2");
    // 0.05 s is 3 frames. The use button follows the selection in the menu's tick, so it needs a
    // frame to become interactable.
    Play(0.05);
    EXPECT_TRUE(UseInteractable());
    EXPECT_EQ(Tap(Turn + "useButton"), "tapped useButton");
    // The hub hears of the use at the tap, while the selection gets its answer and the clue is
    // marked as used only after the menu has hidden. The checks on both sides of the next Play
    // hold that order.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"clicked c2", "OnUseCaseElementInTrial"})) << "at once";
    EXPECT_TRUE(selection.answers.empty()) << "after the hide";
    EXPECT_TRUE(trialCase.Clue(2)->IsUsable());
    Play(0.5);
    EXPECT_EQ(selection.answers, std::vector<std::string>{"clue c2"});
    EXPECT_FALSE(trialCase.Clue(2)->IsUsable()) << "used by the lawyer";
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(Buttons().empty()) << "despawned after the hide";

    // The next turn lists the same clues in the same order; the used one cannot be chosen.
    RecordingSelection next;
    // A null clue stands for a prosecutor who passes, so the bubble shows the pass text instead of
    // a clue's description.
    TrialMenus().ShowArgumentMenu(*trialCase.Case, nullptr, next, false);
    Play(0.5);
    EXPECT_EQ(Buttons(), order);
    EXPECT_EQ(Text(Turn + "lawyerDialogue/label"), Localization::GetText("UI_TRIAL_PROSECUTOR_PASS", "UI"));
    EXPECT_EQ(Tap(Grid + "ClueButton_c2"), "not interactable ClueButton_c2");
    Play(0.05);
    EXPECT_FALSE(UseInteractable());
    // The close button is the pass: it answers the selection without a clue.
    Tap(Turn + "closeButton");
    Play(0.5);
    EXPECT_EQ(next.answers, std::vector<std::string>{"pass"});
    // A case with the same clues and summary count lists them the same way.
    TrialCase again(5, 4);
    std::vector<std::string> againOrder;
    for (const auto& clue : Game::UI::TrialArgumentMenu::OfferedClues(again.Model()))
        againOrder.push_back("ClueButton_" + clue->Id());
    EXPECT_EQ(againOrder, order);
}

// With an empty grid nothing can be selected, so the use button stays off and the turn must go on
// waiting until the player passes.
TEST_F(TrialMenusTest, WithNoInvestigatedClueOnlyThePassAnswersAndTheBackKeyPassesToo) {
    TrialCase trialCase(3, 0);
    RecordingSelection selection;
    TrialMenus().ShowArgumentMenu(*trialCase.Case, trialCase.Clue(0), selection, false);
    Play(0.5);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(Tap(Turn + "useButton"), "not interactable useButton");
    // Gives a wrong answer time to arrive: had the dead tap closed the menu, the hide would be
    // over by now.
    Play(0.5);
    EXPECT_TRUE(selection.answers.empty());
    EXPECT_TRUE(argument->IsWaiting());
    UITree::PressBack(world);
    Play(0.5);
    EXPECT_EQ(selection.answers, std::vector<std::string>{"pass"});
    EXPECT_TRUE(Stack().empty());
}

// The header leaves as the shop button is tapped and returns when the argument menu regains focus,
// with the turn neither answered nor restarted in between.
TEST_F(TrialMenusTest, TheShopRoundTripHidesAndShowsTheTrialHeaderWhileTheTurnWaits) {
    TrialCase trialCase(2, 2);
    RecordingSelection selection;
    TrialHeader().Show();
    TrialHeader().SetTurns(1, 3);
    TrialMenus().ShowArgumentMenu(*trialCase.Case, nullptr, selection, false);
    Play(0.5);
    const std::string header = Menus + "TrialProgressHeader";
    EXPECT_TRUE(Shown(header));
    EXPECT_EQ(Text(header + "/steps/stepsLabel"), "1/3");
    Tap(Turn + "shopButton");
    EXPECT_EQ(shop.shown, std::vector<Game::UI::eFocusTarget>{Game::UI::eFocusTarget::NO_ADS});
    Play(0.5);
    // The shop lies over the argument menu, which stays on the stack beneath it and so can take
    // the focus back.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"TrialArgumentMenu", "Shop"}));
    EXPECT_FALSE(Shown(header)) << "out of the shop's way";
    Tap(Menus + "Shop/Close");
    // The shop's own fade, then the header's as the turn's menu has the focus again.
    Play(0.3);
    EXPECT_TRUE(Shown(header)) << "fading in again";
    Play(0.2);
    EXPECT_FLOAT_EQ(UITree::Find(world, header)->GetComponent<Platform::UI::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(Stack(), std::vector<std::string>{"TrialArgumentMenu"});
    EXPECT_TRUE(argument->IsWaiting());
    EXPECT_TRUE(selection.answers.empty());
    // The turn can still be answered after the round trip, and with the same selection object.
    Tap(Grid + "ClueButton_c1");
    Play(0.05);
    Tap(Turn + "useButton");
    Play(0.5);
    EXPECT_EQ(selection.answers, std::vector<std::string>{"clue c1"});
}

// Runs each phase and verdict through a whole visit to the screen, closing it before the next row
// so that leftovers of one cannot pass for the next.
TEST_F(TrialMenusTest, TheVerdictScreenShowsItsTabsByPhaseAndVerdict) {
    const std::string screen = Menus + "TrialEndMenu/content/";
    // A negative verdict is guilty in either phase. Zero or above means a recess in the first
    // phase and innocence in the last, the one case that plays the particles. The 0.0 rows hold
    // the boundary on the not guilty side.
    const struct {
        Cases::eTRIAL_PHASE phase;
        float verdict;
        bool title, recess, innocent, guilty, particles;
    } cases[] = {
        {Cases::eTRIAL_PHASE::FIRST, 0.4f, false, true, false, false, false},
        {Cases::eTRIAL_PHASE::FIRST, 0.0f, false, true, false, false, false},
        {Cases::eTRIAL_PHASE::FIRST, -0.2f, true, false, false, true, false},
        {Cases::eTRIAL_PHASE::LAST, 0.4f, true, false, true, false, true},
        {Cases::eTRIAL_PHASE::LAST, 0.0f, true, false, true, false, true},
        {Cases::eTRIAL_PHASE::LAST, -0.2f, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phase == Cases::eTRIAL_PHASE::FIRST ? "FIRST " : "LAST ") +
                     std::to_string(c.verdict));
        TrialCase trialCase(2, 2);
        // The phase is set before the menu is shown, as the tabs depend on it.
        trialCase.Model().Phase = c.phase;
        RecordingTrialData data(trialCase.Case.get());
        TrialMenus().ShowEndMenu(data, c.verdict);
        Play(0.6);
        EXPECT_EQ(Shown(screen + "titleTab"), c.title);
        EXPECT_EQ(Shown(screen + "recessTab"), c.recess);
        EXPECT_EQ(Shown(screen + "innocentTab"), c.innocent);
        EXPECT_EQ(Shown(screen + "guiltyTab"), c.guilty);
        EXPECT_FALSE(Shown(screen + "caseBasicInfo"));
        EXPECT_TRUE(Shown(screen + "specialClientInfoWidget"));
        EXPECT_EQ(UITree::SpriteOf(world, screen + "specialClientInfoWidget/clientIcon"), "portrait_special_case_01");
        auto* particles =
            UITree::Find(world, screen + "victoryParticles")->GetComponent<Platform::Engine::ParticleSystem>();
        EXPECT_EQ(particles->isPlaying(), c.particles);
        Tap(screen + "closeButton");
        // Checked before the hide is played: the particles stop with the tap, not when the screen
        // has gone.
        EXPECT_FALSE(particles->isPlaying());
        Play(1.0);
        // The data is new for each row, so its list must hold exactly one ending. Guilty again
        // means below zero, so 0.0 ends as not guilty.
        EXPECT_EQ(data.heard, std::vector<std::string>{c.verdict < 0.0f ? "EndTrial guilty" : "EndTrial not guilty"});
        EXPECT_TRUE(Stack().empty());
    }
}

// The trial data, noting what had happened when it heard of the verdict.
struct WatchingTrialData : RecordingTrialData {
    // Keeps references only, so the UI, the trial system and the list must outlive it. The test
    // passes the hub's own list, which puts both sides' calls in one sequence.
    WatchingTrialData(Cases::CaseController* trialCase, Game::UI::BrovanUISystem& ui, Trial::TrialSystem& trials,
                      std::vector<std::string>& heard)
        : RecordingTrialData(trialCase), ui(ui), trials(trials), order(heard) {}
    // Adds the state at the moment of the call to the entry, since by the end of the test the
    // flags are cleared and could no longer show what was true here.
    void EndTrial(bool guilty) override {
        order.push_back(std::string(guilty ? "EndTrial guilty" : "EndTrial not guilty") +
                        (ui.MainMenu()->IsVisible() ? ", main menu shown" : "") +
                        (trials.IsTrialRunning ? ", trial running" : ""));
    }
    Game::UI::BrovanUISystem& ui;
    Trial::TrialSystem& trials;
    std::vector<std::string>& order;
};

// Pins the order of leaving the court: main menu shown, trial data told while the trial still
// counts as running, flags cleared, hub told.
TEST_F(TrialMenusTest, ContinuingShowsTheMainMenuThenEndsTheTrialAndTellsTheHub) {
    TrialCase trialCase(2, 2);
    trialCase.Model().Phase = Cases::eTRIAL_PHASE::LAST;
    WatchingTrialData data(trialCase.Case.get(), *ui, trials, events.heard);
    // Both flags start as true, so that the checks below prove they were cleared and not merely
    // never set.
    trials.IsTrialRunning = trials.IsTrialLaunched = true;
    TrialMenus().ShowEndMenu(data, -1.0f);
    Play(0.6);
    EXPECT_FALSE(Shown("Canvas/UI/MainMenu"));
    // The back key continues just as the close button does.
    UITree::PressBack(world);
    Play(1.0);
    EXPECT_EQ(events.heard,
              (std::vector<std::string>{"EndTrial guilty, main menu shown, trial running", "OnTrialEnded"}));
    EXPECT_FALSE(trials.IsTrialRunning);
    EXPECT_FALSE(trials.IsTrialLaunched);
    EXPECT_TRUE(Shown("Canvas/UI/MainMenu"));
    // A second tap of a late continue does nothing more.
    end->OnContinue();
    Play(1.0);
    EXPECT_EQ(events.heard.size(), 2u);
}

} // namespace
