// Who hears our "active" again, and when. A device that enters lists the
// others from their answers to its announcement, so each member answers a
// newcomer. Answering every announcement would let one stranger's churn of
// "active" and "inactive" make every member publish as much as it does, and
// a lobby's traffic grow with its square. So a sender is answered once a
// visit. One that comes back (listed again after its "inactive", or
// announcing itself again while listed, as a device does that lost its
// lists without a goodbye) gets one more answer once it has been quiet for
// a while, and only when it is still listed then. An "active" that follows
// our own answer closely is its reply to it, no comeback.
#include <algorithm>
#include <climits>

#include "engine/clock.h"
#include "game/online/lobby_internal.h"

namespace bv {

namespace {

constexpr int64_t kEchoMs = kRoundTripMs;
constexpr int64_t kQuietMs = 2000;
// Beyond this many senders in one visit (only a flood of made-up devices
// gets there) new ones are listed but not answered.
constexpr size_t kMaxAnswered = 10000;

void answer(OnlineLobby& lb, OnlineLobby::Answered& a, int64_t now) {
  a.at = now;
  a.owed = false;
  say(lb, lobbyCommonChannel(), ours(lb, "active"));
}

void checkOwedIn(OnlineLobby& lb, int64_t ms);

void payOwed(OnlineLobby& lb) {
  lb.owedCheck = false;
  const int64_t now = eng::nowMs();
  int64_t next = INT64_MAX;
  for (auto& [id, a] : lb.answered) {
    if (!a.owed) continue;
    if (now - a.heard < kQuietMs) {
      next = std::min(next, a.heard + kQuietMs);
    } else if (inLobby(lb) && listedAnywhere(lb, id)) {
      answer(lb, a, now);
    } else {
      a.owed = false;
    }
  }
  if (next != INT64_MAX) checkOwedIn(lb, next - now);
}

void checkOwedIn(OnlineLobby& lb, int64_t ms) {
  if (lb.owedCheck) return;
  lb.owedCheck = true;
  laterThisVisit(lb, ms, payOwed);
}

}  // namespace

void heardActive(OnlineLobby& lb, int from, bool cameBack) {
  const int64_t now = eng::nowMs();
  auto it = lb.answered.find(from);
  if (it == lb.answered.end()) {
    if (lb.answered.size() >= kMaxAnswered) return;
    answer(lb, lb.answered[from], now);
    return;
  }
  OnlineLobby::Answered& a = it->second;
  a.heard = now;
  if (!cameBack && now - a.at < kEchoMs) return;
  a.owed = true;
  checkOwedIn(lb, kQuietMs);
}

void heardInactive(OnlineLobby& lb, int from) {
  auto it = lb.answered.find(from);
  if (it != lb.answered.end()) it->second.heard = eng::nowMs();
}

}  // namespace bv
