/*
 * Times one event published on the message bus to 1, 10 and 100 subscribed receivers, and reports
 * the cost per delivery.
 */
#include "Core/Game/Messaging/MessageBus.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tamsel::Messaging;

struct Ping : IMessageBusEvent {
    int value = 0;
};

struct Receiver {
    long long sum = 0;
    void OnPing(const Ping& e) { sum += e.value; }
};

// One publication delivered to N member-function handlers.
void BM_NotifyHandlers(benchmark::State& state) {
    MessageBus bus;
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    // The vector has its full size already, so the addresses given to the bus stay valid.
    for (auto& r : receivers) bus.Subscribe(&r, &Receiver::OnPing);
    Ping ping;
    ping.value = 1;
    for (auto _ : state) {
        bus.Notify(ping);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // An inverted rate is time per item: 10,000 deliveries in 50 us give 5 ns.
    state.counters["seconds_per_delivery"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NotifyHandlers)->Arg(1)->Arg(10)->Arg(100);

} // namespace
