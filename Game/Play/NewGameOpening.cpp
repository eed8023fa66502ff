#include "Game/Play/NewGameOpening.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/Menu.h"
#include "Core/Game/UI/UISystem.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/UITree.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::Play {

using Platform::Engine::Log;
using Platform::Engine::SceneObject;
using Platform::UI::UITree;

namespace {

constexpr const char* HUD = "Canvas/UI/MainMenu";
constexpr const char* EMPLOYEES_BUTTON = "Canvas/UI/MainMenu/bottomContent/employeesButton";
constexpr const char* LAWYERS_BUTTON = "Canvas/UI/MainMenu/bottomContent/lawyersButton";
constexpr const char* EMPLOYEES = "Canvas/UI/Menus/EmployeesMenu";
constexpr const char* EMPLOYEE_ROWS =
    "Canvas/UI/Menus/EmployeesMenu/content/employeesListWidget/scrollView/viewport/container/";
constexpr const char* DRAFT = "Canvas/UI/Menus/LawyerDraftMenu";
constexpr const char* DRAFT_PAGES =
    "Canvas/UI/Menus/LawyerDraftMenu/content/hireSubMenu/lawyersParent/paginationScroll";
constexpr const char* OFFER = "Canvas/UI/Menus/LawyerDraftMenu/content/hireSubMenu/draftOfferParent/offerInProgress/";
constexpr const char* OFFICE = "Canvas/UI/Menus/OfficeRoomMenu";
constexpr const char* OFFICE_ASSIGN =
    "Canvas/UI/Menus/OfficeRoomMenu/content/lawyerSubMenu/withoutLayerWidget/buttonAssign";
constexpr const char* ASSIGN = "Canvas/UI/Menus/AssignLawyerMenu";
constexpr const char* FREE_CARDS = "Canvas/UI/Menus/AssignLawyerMenu/content/staffSubMenu/gridUnassigned/";
constexpr const char* CLOSE = "/content/closeButton";

// After a tap: a menu's show or hide starts at the next tween update, and holds the input till it ends.
constexpr int TAP_FRAMES = 5;
// After a tap on a room, or one that turns the draft's pages (they fade in after a wait; a swipe settles on its
// page): half a second.
constexpr int SLOW_TAP_FRAMES = 30;
// Ten seconds at most for a menu's transition to end and the input to be let through again.
constexpr int TRANSITION_FRAMES = 600;
// A swipe covers this share of a page: past the pages' threshold, short of a second page.
constexpr float SWIPE_SHARE = 0.3f;
// More taps on the offer's plus than its band has steps.
constexpr int MAX_RAISES = 100;

std::string PathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* parent = object.parent(); parent; parent = parent->parent())
        path = parent->name() + "/" + path;
    return path;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The built offices that have no lawyer, in the registry's order.
std::vector<Tamsel::Zones::ZoneController*> OfficesWithoutLawyer(const Tamsel::Zones::IZonesSystem& zones) {
    return zones.Find([](const Tamsel::Zones::ZoneController& z) {
        const auto* office = dynamic_cast<const Brovan::Zones::ILawyerOffice*>(&z);
        return office && z.IsBuilt() && !office->Lawyer();
    });
}

// The draft's candidates no offer has gone to yet, the lowest ideal salary first (the first among equals): a new
// firm's first office earns little, and a dear lawyer would eat it. Each with its page, the draft's place.
std::vector<std::pair<int, Lawyers::LawyerDraftCandidate*>> OpenCandidates(Platform::DI::DiContainer& game) {
    std::vector<std::pair<int, Lawyers::LawyerDraftCandidate*>> open;
    auto* draft = game.TryResolve<Lawyers::LawyerDraftSystem>();
    auto* hiring = game.TryResolve<Lawyers::ILawyerHiringSystem>();
    if (!draft || !hiring) return open;
    const auto& candidates = draft->DraftCandidates();
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i] && !candidates[i]->Hired() && !candidates[i]->OfferReceived())
            open.emplace_back(static_cast<int>(i), candidates[i].get());
    std::stable_sort(open.begin(), open.end(), [hiring](const auto& a, const auto& b) {
        return hiring->GetIdealSalaryForCandidate(*a.second) < hiring->GetIdealSalaryForCandidate(*b.second);
    });
    return open;
}

// The player's finger: taps by name, swipes, a room in the city, each outcome recorded; the first miss stops it.
class Finger {
public:
    Finger(Platform::Engine::World& world, Platform::DI::DiContainer& game, NewGameOpening::Result& result)
        : world(world), game(game), result(result) {
        if (auto* ui = dynamic_cast<Core::UI::UISystem*>(game.TryResolve<UI::IBrovanUISystem>())) {
            uiSystem = Platform::Engine::Ref<Core::UI::UISystem>(ui);
            if (const Platform::Engine::Scene* scene = ui->gameObject().scene()) sceneName = scene->name();
        }
        if (auto* found = game.TryResolve<Core::Kernel>()) kernel = Platform::Engine::Ref<Core::Kernel>(found);
    }

    // A tap missed, or the game went away under the taps: nothing more is tapped, and nothing of the game is
    // touched again.
    bool Missed() const { return !result.failure.empty() || result.interrupted; }

    bool Tap(const std::string& path, int frames = TAP_FRAMES) {
        if (Missed()) return false;
        const UITree::Outcome outcome = UITree::Tap(world, path);
        if (!GameAlive()) return false;
        if (outcome != UITree::TapResult::Tapped) return Miss(path, outcome);
        result.taps.push_back(path + ": " + outcome.ToString());
        Settle(frames);
        return GameAlive();
    }

    // The back of a menu: its close button.
    bool Close(const std::string& menu) {
        if (!Tap(menu + CLOSE)) return false;
        if (UITree::IsShown(world, menu)) return Fail(menu + CLOSE + ": the menu stayed open");
        return true;
    }

    // A finger moving left across the object, by that much of the screen.
    bool Swipe(const std::string& path, float pixels) {
        if (Missed()) return false;
        const UITree::Outcome outcome = UITree::Drag(world, path, {-pixels, 0.0f});
        if (!GameAlive()) return false;
        if (outcome != UITree::TapResult::Dragged) return Miss(path, outcome);
        result.taps.push_back(path + ": swiped, " + outcome.ToString());
        Settle(SLOW_TAP_FRAMES);
        return GameAlive();
    }

    // A finger on the room in the city; the city takes it only where no element of the UI lies.
    bool TapRoom(const std::string& zoneId, const std::string& opens) {
        if (Missed()) return false;
        const std::string target = "zone:" + zoneId;
        std::string why;
        const std::optional<glm::vec2> point = NewGameOpening::ZoneTapPoint(game, zoneId, why);
        if (!point) return Fail(target + ": " + why);
        const auto* events = Platform::UI::EventSystem::current(world);
        if (!events) return Fail(target + ": no event system");
        if (const auto hit = events->RaycastFirst(*point); hit.isValid())
            return Fail(target + ": blocked by " + PathOf(*hit.gameObject));
        UITree::TapAt(world, *point);
        Settle(SLOW_TAP_FRAMES);
        if (!GameAlive()) return false;
        if (!UITree::IsShown(world, opens)) return Fail(target + ": the city opened no " + opens);
        result.taps.push_back(target + ": opened " + opens);
        return true;
    }

    bool Fail(std::string why) {
        if (!Missed()) result.failure = std::move(why);
        return false;
    }

private:
    // The frames stepped may have begun a restart (a reply from the server): the scene's exit steps take the game
    // apart, then its scene, its container and everything resolved from it go.
    bool GameAlive() {
        if (result.interrupted) return false;
        const Core::UI::UISystem* ui = uiSystem.Get();
        const Core::Kernel* main = kernel.Get();
        const Platform::Engine::Scene* scene = world.GetSceneByName(sceneName);
        result.interrupted = !ui || !scene || (main && main->changingMainScene) || ui->gameObject().scene() != scene ||
                             Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) != &game;
        return !result.interrupted;
    }

    bool Miss(const std::string& path, const UITree::Outcome& outcome) {
        std::string what = outcome.ToString();
        // The whole path of what lies on top, where the outcome names it only.
        const auto* events = Platform::UI::EventSystem::current(world);
        if (SceneObject* object = UITree::Find(world, path); outcome == UITree::TapResult::Blocked && object && events)
            if (const auto hit = events->RaycastFirst(UITree::CentreOf(*object)); hit.isValid())
                what = "blocked by " + PathOf(*hit.gameObject);
        return Fail(path + ": " + what);
    }

    // Until the menus' shows and hides have played and the input filter lets taps through again.
    void Settle(int frames) {
        world.Run(frames);
        world.RunUntil(
            [this] {
                Core::UI::UISystem* ui = uiSystem.Get();
                if (!ui) return true;
                if (const auto* input = ui->InputModule.Get(); input && input->isFilterEnabled()) return false;
                for (const Core::UI::Menu* menu : {ui->TopMostMenu(), ui->MainMenu()})
                    if (menu && menu->IsTransitioning()) return false;
                return true;
            },
            TRANSITION_FRAMES);
    }

    Platform::Engine::World& world;
    Platform::DI::DiContainer& game;
    NewGameOpening::Result& result;
    Platform::Engine::Ref<Core::UI::UISystem> uiSystem;
    Platform::Engine::Ref<Core::Kernel> kernel;
    std::string sceneName;
};

// Each employee type's row hired until its places are full, through the HUD's employees button.
void HireStaff(Finger& finger, Game::Employees::UIEmployeesAdapter& staff, NewGameOpening::Result& result) {
    const std::vector<std::string> types = staff.GetEmployeeTypes();
    const bool wanted = std::any_of(types.begin(), types.end(), [&staff](const std::string& type) {
        return staff.GetEmployeesHiredByType(type) < staff.GetMaxEmployeesByType(type);
    });
    if (!wanted || !finger.Tap(EMPLOYEES_BUTTON)) return;
    for (const std::string& type : types)
        while (staff.GetEmployeesHiredByType(type) < staff.GetMaxEmployeesByType(type)) {
            const std::int32_t before = staff.GetEmployeesHiredByType(type);
            if (!finger.Tap(EMPLOYEE_ROWS + type + "/HireButton_" + type)) return;
            if (staff.GetEmployeesHiredByType(type) == before) {
                Log::Warning("#Opening# the hire button of " + type + " hired nobody");
                break;
            }
            ++result.employeesHired;
        }
    finger.Close(EMPLOYEES);
}

// The page of the draft in the middle of its view, as the canvas shows it.
int CentredPage(Platform::Engine::World& world, int pages) {
    SceneObject* view = UITree::Find(world, DRAFT_PAGES);
    if (!view) return -1;
    const float middle = UITree::CentreOf(*view).x;
    int nearest = -1;
    float best = 0.0f;
    for (int i = 0; i < pages; ++i)
        if (SceneObject* page =
                UITree::Find(world, std::string(DRAFT_PAGES) + "/content/LawyerPage_" + std::to_string(i)))
            if (const float off = std::abs(UITree::CentreOf(*page).x - middle); nearest < 0 || off < best) {
                nearest = i;
                best = off;
            }
    return nearest;
}

// Through the HUD's lawyers button: the open candidates, the cheapest first, each offered its ideal salary on
// its page until one is hired (an offer at that salary is never refused). The hired lawyer, or null.
Lawyers::LawyerController* HireFromDraft(Platform::Engine::World& world, Platform::DI::DiContainer& game,
                                         Finger& finger) {
    auto* adapter = game.TryResolve<Lawyers::UILawyerAdapter>();
    auto* draft = game.TryResolve<Lawyers::LawyerDraftSystem>();
    auto* hiring = game.TryResolve<Lawyers::ILawyerHiringSystem>();
    if (!adapter || !draft || !hiring) {
        finger.Fail(std::string(DRAFT) + ": the game has no lawyer draft");
        return nullptr;
    }
    const auto open = OpenCandidates(game);
    if (open.empty()) {
        Log::Warning("#Opening# the draft offers no candidate");
        return nullptr;
    }
    if (!finger.Tap(LAWYERS_BUTTON, SLOW_TAP_FRAMES)) return nullptr;
    const int pages = static_cast<int>(draft->DraftCandidates().size());
    const std::string pageNamed = std::string(DRAFT_PAGES) + "/content/LawyerPage_";
    Lawyers::LawyerController* hired = nullptr;
    for (const auto& [index, candidate] : open) {
        // One page a swipe, left to go on, right to go back.
        for (int swipes = 0; swipes < pages; ++swipes) {
            const int at = CentredPage(world, pages);
            if (at < 0) {
                finger.Fail(pageNamed + "0: the draft shows no page");
                return nullptr;
            }
            if (at == index) break;
            SceneObject* from = UITree::Find(world, pageNamed + std::to_string(at));
            SceneObject* next = UITree::Find(world, pageNamed + std::to_string(at + (at < index ? 1 : -1)));
            if (!from || !next) break;
            const float page = std::abs(UITree::CentreOf(*next).x - UITree::CentreOf(*from).x);
            if (!finger.Swipe(pageNamed + std::to_string(at), (at < index ? 1.0f : -1.0f) * page * SWIPE_SHARE))
                return nullptr;
        }
        const std::string page = pageNamed + std::to_string(index);
        if (CentredPage(world, pages) != index) {
            finger.Fail(page + ": the swipes did not bring it to the middle");
            return nullptr;
        }
        if (const std::string name = UITree::TextOf(world, page + "/nameLabel");
            name != candidate->Candidate().GetName()) {
            finger.Fail(page + ": shows " + Quoted(name) + ", not the candidate " +
                        Quoted(candidate->Candidate().GetName()));
            return nullptr;
        }
        // The offer starts below the ideal salary; its plus raises it by a step, as the menu counts.
        const double ideal = hiring->GetIdealSalaryForCandidate(*candidate);
        const double step = adapter->GetLawyerSalaryOfferIncrement(*candidate);
        double offer = adapter->GetLawyerBaseSalary(candidate->Candidate());
        for (int raises = 0; offer < ideal && raises < MAX_RAISES; ++raises) {
            if (!adapter->CanIncreaseCurrentSalaryOffer(*candidate, offer) ||
                !finger.Tap(std::string(OFFER) + "increaseSalaryButton"))
                break;
            offer += step;
        }
        if (finger.Missed() || !finger.Tap(std::string(OFFER) + "makeOfferButton")) return nullptr;
        if (candidate->Hired()) {
            hired = &candidate->Candidate();
            break;
        }
        Log::Warning("#Opening# " + candidate->Candidate().GetName() + " refused the offer");
    }
    finger.Close(DRAFT);
    return finger.Missed() ? nullptr : hired;
}

// The office tapped in the city, its lawyer page's assign button, and the lawyer's card among the free ones.
bool PlaceLawyer(Platform::Engine::World& world, Finger& finger, const std::string& zoneId,
                 const Lawyers::LawyerController& lawyer) {
    if (!finger.TapRoom(zoneId, OFFICE) || !finger.Tap(OFFICE_ASSIGN)) return false;
    std::string card;
    for (int i = 0; card.empty(); ++i) {
        const std::string at = FREE_CARDS + ("UnassignedLawyerWidget_" + std::to_string(i));
        if (!UITree::Find(world, at, true)) break;
        if (UITree::IsShown(world, at) && UITree::TextOf(world, at + "/nameLabel") == lawyer.GetName()) card = at;
    }
    if (card.empty()) return finger.Fail(std::string(ASSIGN) + ": no card of " + Quoted(lawyer.GetName()));
    // The assign menu closes itself once its card is picked.
    if (!finger.Tap(card + "/actionButton")) return false;
    if (UITree::IsShown(world, ASSIGN) && !finger.Close(ASSIGN)) return false;
    return finger.Close(OFFICE);
}

} // namespace

bool NewGameOpening::IsNewGame(Platform::DI::DiContainer& game) {
    const auto* lawyers = game.TryResolve<Lawyers::LawyersSystem>();
    const auto* employees = game.TryResolve<Brovan::Employees::EmployeesSystem>();
    if (!lawyers || !employees) return false;
    return lawyers->HiredLawyers().empty() &&
           employees->Find([](const Brovan::Employees::EmployeeController&) { return true; }).empty();
}

NewGameOpening::Result NewGameOpening::Play(Platform::Engine::World& world, Platform::DI::DiContainer& game) {
    Result result;
    if (!IsNewGame(game)) return result;
    auto* staff = game.TryResolve<Game::Employees::UIEmployeesAdapter>();
    auto* lawyers = game.TryResolve<Lawyers::LawyersSystem>();
    auto* zones = game.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!staff || !lawyers || !zones) {
        Log::Error("#Opening# the game lacks the staff or lawyers menus; nobody is hired");
        return result;
    }
    result.played = true;
    Finger finger(world, game, result);
    if (!UITree::IsShown(world, HUD)) {
        finger.Fail(std::string(HUD) + ": the HUD is not shown");
        return result;
    }
    HireStaff(finger, *staff, result);
    if (finger.Missed()) return result;
    for (Tamsel::Zones::ZoneController* office : OfficesWithoutLawyer(*zones)) {
        if (finger.Missed()) break;
        Lawyers::LawyerController* lawyer = HireFromDraft(world, game, finger);
        if (!lawyer) {
            if (!finger.Missed()) Log::Warning("#Opening# no lawyer could be hired for an office");
            break;
        }
        ++result.lawyersFromDraft;
        if (!PlaceLawyer(world, finger, office->Model().id, *lawyer)) break;
        if (dynamic_cast<Brovan::Zones::ILawyerOffice*>(office)->Lawyer() != lawyer) {
            finger.Fail("zone:" + office->Model().id + ": the card's tap placed no lawyer");
            break;
        }
        ++result.lawyersPlaced;
    }
    if (!finger.Missed() && !UITree::IsShown(world, HUD)) finger.Fail(std::string(HUD) + ": the HUD did not come back");
    return result;
}

std::optional<glm::vec2> NewGameOpening::ZoneTapPoint(Platform::DI::DiContainer& game, const std::string& zoneId,
                                                      std::string& why) {
    auto* zones = game.TryResolve<Tamsel::Zones::IZonesSystem>();
    auto* zone = zones ? dynamic_cast<Brovan::Zones::BrovanZoneController*>(zones->Find(zoneId)) : nullptr;
    Platform::Engine::Camera* camera = Platform::Engine::Camera::main();
    if (!zone || !zone->View()) {
        why = "the city has no zone " + zoneId;
        return std::nullopt;
    }
    if (!camera) {
        why = "the city has no camera to tap " + zoneId + " through";
        return std::nullopt;
    }
    // A finger on the room's box, from above.
    const glm::vec3 room = zone->View()->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(room);
    return glm::vec2(screen.x, screen.y);
}

} // namespace Tamsel::Brovan::Game::Play
