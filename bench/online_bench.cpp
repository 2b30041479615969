// Online lobby costs, headless: checking and handling one lobby message that
// changes nothing (no redraw), and a lobby of 50 rooms drawn with its frame.
#include <benchmark/benchmark.h>

#include "headless.h"

#include "engine/app.h"
#include "engine/messaging.h"
#include "engine/scene.h"
#include "game/battle/battle.h"
#include "game/core/state.h"
#include "game/data/tables.h"
#include "game/online/online.h"

namespace {

// A lobby in the open state with n rooms, without a connection.
bv::OnlineLobby& lobbyWithRooms(int n) {
  bvb::ensureHeadless();
  eng::clearScene();
  bv::resetGameState();
  bv::G().heroes = bv::tables().heroes__;
  bv::OnlineLobby& lb = bv::G().lobby;
  lb.type = 1;
  lb.deviceID = 7;
  lb.countries = bv::eligibleCountries(1, 5);
  lb.phase = bv::LobbyPhase::Open;
  const int heroes = (int)bv::tables().heroes__.size();
  for (int i = 0; i < n; ++i) {
    bv::LobbyMessage m;
    m.country = lb.countries[i % lb.countries.size()];
    m.hero = 1 + i % heroes;
    m.id = 1000 + i;
    m.kind = "active";
    lb.aRooms.push_back(m);
  }
  return lb;
}

void BM_LobbyMessage(benchmark::State& state) {
  bv::OnlineLobby& lb = lobbyWithRooms(50);
  int redraws = 0;
  lb.changed = [&redraws] { ++redraws; };
  // A listed room announcing itself again: read whole, checked, ignored.
  eng::Message m;
  m.channel = bv::lobbyCommonChannel();
  m.payload = bv::lobbyMessageText(lb.aRooms.back());
  for (auto _ : state) {
    bv::handleLobbyMessage(lb, bv::LobbyChannel::Common, m);
    benchmark::DoNotOptimize(lb.aRooms.data());
  }
  state.counters["redraws"] = redraws;
  lb = bv::OnlineLobby{};
}
BENCHMARK(BM_LobbyMessage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LobbyFrame50Rooms(benchmark::State& state) {
  lobbyWithRooms(50);
  for (auto _ : state) {
    bv::drawLobby();
    eng::renderFrame();
  }
  state.counters["objects"] = static_cast<double>(eng::liveCount());
  bv::G().lobby = bv::OnlineLobby{};
}
BENCHMARK(BM_LobbyFrame50Rooms)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
