// Online lobby costs, headless: checking and handling one lobby message that
// changes nothing (no redraw), a flood of 10,000 hostile messages in one
// poll (one redraw at its end), and a lobby of 50 rooms drawn with its frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// What a stranger floods the common channel with: 10 listed devices going
// and coming back, broken and oversized text, wrong fields, our own number,
// and new devices while the lobby is full. The lists end each flood as they
// began.
std::vector<eng::Message> hostileFlood(const bv::OnlineLobby& lb) {
  auto text = [](const std::string& country, int hero, int id, const char* kind) {
    return "[\"" + country + "\"," + std::to_string(hero) + "," + std::to_string(id) + ",\"" +
           kind + "\"]";
  };
  std::vector<eng::Message> out;
  for (int i = 0; out.size() < 10000; ++i) {
    const bv::LobbyMessage& churn = lb.aRooms[lb.aRooms.size() - 1 - i % 10];
    for (const std::string& t :
         {text(churn.country, churn.hero, churn.id, "inactive"),
          text(churn.country, churn.hero, churn.id, "active"),
          std::string(200, '[') + std::string(200, ']'),
          "[\"polandball\",1,77,\"active\",\"" + std::string(500, 'x') + "\"]",
          text("atlantisball", 1, 77, "active"), text("polandball", 999, 77, "active"),
          text("polandball", 1, lb.deviceID, "active"), text("polandball", 1, 77, "confirm"),
          text("polandball", 1, 5000 + i, "active"), std::string("{\"not\":\"a list\"}")}) {
      eng::Message m;
      m.channel = bv::lobbyCommonChannel();
      m.payload = t;
      out.push_back(std::move(m));
    }
  }
  return out;
}

void BM_LobbyFlood10000(benchmark::State& state) {
  bv::OnlineLobby& lb = lobbyWithRooms(bv::kMaxListed);
  const std::vector<eng::Message> flood = hostileFlood(lb);
  int redraws = 0;
  lb.changed = [&redraws] {
    ++redraws;
    bv::drawLobby();
  };
  for (auto _ : state) {
    for (const eng::Message& m : flood) bv::handleLobbyMessage(lb, bv::LobbyChannel::Common, m);
    eng::pollMessaging();  // the end of the poll: its one redraw
  }
  state.counters["redraws/poll"] = double(redraws) / double(state.iterations());
  state.counters["rooms"] = double(lb.aRooms.size());
  lb = bv::OnlineLobby{};
}
BENCHMARK(BM_LobbyFlood10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
