/*
 * Judges by polling whether a firm's people still move: Observe compares the clients, the staff's
 * machine states and the finished count with what the call before left, and stamps whatever is new
 * with the given time. StuckNow measures those stamps against LongestRoadSeconds, a bound worked
 * out afresh from the built zones' rows, and WhyNoneServed words the reason when the road itself
 * stalls. Both need the same clock, and Observe has to run often, since a change undone between
 * two calls goes unseen. The systems are looked up at each use, and an absent one is skipped.
 */
#include "Game/Play/RoadWatch.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Play {

namespace {

constexpr const char* ProceduresFinished = "TOTAL_PROCEDURES_FINISHED";

// Gives an empty string for a person without a machine, which WaitsForWork takes as waiting, so
// such a person is not reported as stuck staff.
std::string WhereIs(const People::BrovanPeopleController& person) {
    const Tamsel::Fsm::IFsm* fsm = person.Fsm();
    return fsm ? fsm->ActiveState() : std::string();
}

// The states in which the graphs wait for work to come ("Lawyer_Rest/Waiting", a receptionist's "Idle", a
// courier "Parked"): staff may stay in them as long as nothing comes. Staff out of the world (a lawyer without an
// office) stand in no state and wait too.
bool WaitsForWork(const std::string& where) {
    if (where.empty()) return true;
    // Only the part after the last slash counts: "Lawyer_Rest/Waiting" gives "Waiting". Without a
    // slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is compared.
    const std::string state = where.substr(where.rfind('/') + 1);
    return state == "Waiting" || state == "Idle" || state == "Parked";
}

// An empty list must be caught first, because max_element would return the end, which may not be
// read.
float Longest(const std::vector<float>& values) {
    return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

std::int32_t Largest(const std::vector<std::int32_t>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

} // namespace

RoadWatch::RoadWatch(Platform::DI::DiContainer& game) : game(game) {}

int RoadWatch::Finished() const {
    const auto* statistics = game.TryResolve<Tamsel::Statistics::IStatisticsSystem>();
    return statistics ? statistics->GetInt(ProceduresFinished) : 0;
}

void RoadWatch::Observe(double now) {
    const int done = Finished();
    // Since finished starts at -1, the first call comes through here too. The reset stands before
    // the clients are counted, so one who comes in on the very frame of a finish already belongs
    // to the new stretch.
    if (done != finished) {
        finished = done;
        unserved = 0;
        firstUnserved = -1.0;
        unservedTypes.clear();
    }
    if (const auto* clients = game.TryResolve<Clients::ClientsSystem>()) {
        // Built anew from those inside now, so whoever has left drops out by itself. An id that
        // left and came back would count as a new arrival.
        std::map<std::int32_t, double> inside;
        for (const auto& [id, client] : clients->Clients()) {
            const auto known = clientSince.find(id);
            if (known == clientSince.end()) {
                ++arrived;
                ++unserved;
                if (firstUnserved < 0.0) firstUnserved = now;
                if (const Clients::ClientModel* model = client->clientModel())
                    unservedTypes.insert(model->procedureType);
            }
            inside[id] = known == clientSince.end() ? now : known->second;
        }
        clientSince = std::move(inside);
    }
    std::map<std::int32_t, Seen> seen;
    auto note = [&](const People::BrovanPeopleController& person) {
        const std::string where = WhereIs(person);
        const auto known = staff.find(person.Id());
        // The old stamp is kept while the state's name stays the same: seen in one state at 10 and
        // again at 50, the person still has since = 10; in another state at 50 it gets 50.
        seen[person.Id()] = known != staff.end() && known->second.where == where ? known->second : Seen{where, now};
    };
    if (const auto* employees = game.TryResolve<Employees::EmployeesSystem>())
        for (const Employees::EmployeeController* employee :
             employees->Find([](const Employees::EmployeeController&) { return true; }))
            note(*employee);
    if (const auto* lawyers = game.TryResolve<Lawyers::LawyersSystem>())
        for (const auto& [id, lawyer] : lawyers->HiredLawyers())
            if (lawyer) note(*lawyer);
    staff = std::move(seen);
}

double RoadWatch::LongestRoadSeconds() const {
    double road = WalkBoundSeconds * WalksPerRoad;
    const auto* zones = game.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!zones) return road;
    // For example, a line of 10, a booth job of 5, an office time-out of 60 with a job of 30, and
    // 4 documents of 10 each give 320 + 11 * 5 + 90 + 2 * 40 = 545 seconds.
    double line = 0.0, booth = 0.0, office = 0.0, document = 0.0;
    for (const Tamsel::Zones::ZoneController* zone :
         zones->Find([](const Tamsel::Zones::ZoneController& z) { return z.IsBuilt(); })) {
        const auto* model = dynamic_cast<const Brovan::Zones::BrovanZoneModel*>(&zone->Model());
        if (!model) continue;
        const Brovan::Zones::BrovanZoneStaticModel& row = model->brovanStaticModel();
        const double job = Longest(row.jobDuration);
        if (row.controllerType == "Reception") line = std::max<double>(line, Largest(row.capacity));
        if (row.controllerType == "ReceptionBooth") booth = std::max(booth, job);
        // Time-out and job are added within one office before the maximum is taken: 60 + 30 and 20
        // + 80 give 100, not 140.
        if (row.controllerType == "OfficeRoom") office = std::max(office, row.timeOutDuration + job);
        if (row.controllerType == "Generator") document = std::max(document, job * Largest(row.capacity));
    }
    // Everyone ahead in the line and the client itself served at the booth; the office's line, its job, and
    // the documents made afresh (twice a storage room's worth at most).
    return road + (line + 1.0) * booth + office + 2.0 * document;
}

std::vector<RoadWatch::Stuck> RoadWatch::StuckNow(double now) const {
    std::vector<Stuck> stuck;
    const double bound = LongestRoadSeconds();
    for (const auto& [id, since] : clientSince)
        if (now - since > bound) stuck.push_back({id, "client", "", now - since});
    // Has to run before the staff are added: at this point the list holds clients only, so each
    // personId is looked up among the right people. A client gone since the last Observe keeps an
    // empty state.
    if (const auto* clients = game.TryResolve<Clients::ClientsSystem>())
        for (Stuck& s : stuck)
            if (const auto found = clients->Clients().find(s.personId); found != clients->Clients().end())
                s.where = WhereIs(*found->second);
    for (const auto& [id, seen] : staff)
        if (!WaitsForWork(seen.where) && now - seen.since > bound)
            stuck.push_back({id, "staff", seen.where, now - seen.since});
    if (unserved > 0 && now - firstUnserved > bound)
        stuck.push_back({0, "road", WhyNoneServed(), now - firstUnserved, unserved});
    return stuck;
}

std::string RoadWatch::WhyNoneServed() const {
    const auto* zones = game.TryResolve<Tamsel::Zones::IZonesSystem>();
    std::vector<Brovan::Zones::ILawyerOffice*> offices;
    if (zones)
        for (Tamsel::Zones::ZoneController* zone :
             zones->Find([](const Tamsel::Zones::ZoneController& z) { return z.IsBuilt(); }))
            if (auto* office = dynamic_cast<Brovan::Zones::ILawyerOffice*>(zone)) offices.push_back(office);
    // The causes are tried from the broadest to the narrowest, and each return lets the next check
    // rely on what the one before has ruled out.
    if (offices.empty()) return "no office is built";
    std::set<std::string> staffed;
    for (const Brovan::Zones::ILawyerOffice* office : offices)
        if (office->Lawyer()) staffed.insert(office->ProcedureType());
    if (staffed.empty()) return "no office has a lawyer";
    std::string missing;
    for (const std::string& type : unservedTypes)
        if (!staffed.contains(type)) missing += (missing.empty() ? "" : ", ") + type;
    if (!missing.empty()) return "no office with a lawyer serves " + missing;
    return "the offices with a lawyer finished no procedure";
}

} // namespace Tamsel::Brovan::Game::Play
