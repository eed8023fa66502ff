// Headless play of the composed game at the game's own frame time (1/60 s): the demo city over the shipped data,
// booted against the local game server, each world frame run whole (the engine, the scenes and the game root),
// with the people the game brings itself and with 500 clients more come in through the clients' registry, those
// who leave replaced every game second, so that 500 are in the building through the whole measured time. Each
// iteration is one game second; "game_seconds_per_second" is the rate over wall time, whose goal is above 3,600
// (an hour of play in a second) with the game's own people and above 300 with 500 clients. BM_PlayHour times one whole
// game hour, the first or the tenth (after nine hours played untimed): a game that keeps something per client it served
// slows down as the hours go, and the two rates part.

#include "bench/gameroot/ComposedGame.h"

#include <benchmark/benchmark.h>

namespace {

using Tamsel::Bench::ComposedGame;

// Ten minutes of play a case: one run, since each boots a game.
constexpr int measuredSeconds = 600;

void BM_Play(benchmark::State& state) {
    ComposedGame game(static_cast<int>(state.range(0)));
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const int frames = Tamsel::Brovan::Game::Testing::PlayTest::Frames(1.0);
    for (auto _ : state) {
        game.Refill();
        game.play.Run(frames);
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["people"] = static_cast<double>(game.People());
}

BENCHMARK(BM_Play)->ArgName("clients")->Arg(0)->Arg(500)->Iterations(measuredSeconds)->Unit(benchmark::kMillisecond);

constexpr int hourSeconds = 3600;

void BM_PlayHour(benchmark::State& state) {
    ComposedGame game;
    if (!game.ok()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const int frames = Tamsel::Brovan::Game::Testing::PlayTest::Frames(1.0);
    game.play.Run(frames * hourSeconds * static_cast<int>(state.range(0) - 1));
    for (auto _ : state) game.play.Run(frames);
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["people"] = static_cast<double>(game.People());
}

BENCHMARK(BM_PlayHour)->ArgName("hour")->Arg(1)->Arg(10)->Iterations(hourSeconds)->Unit(benchmark::kMillisecond);

} // namespace
