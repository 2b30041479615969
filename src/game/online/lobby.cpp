// The lobby protocol. Devices announce themselves on the common channel and
// are invited and confirmed on their own channels. A device makes one match:
// it invites one host (a new invitation replaces the old one) or confirms one
// inviter; the host names its chosen inviter in its confirm, that inviter
// alone answers with the sizes, and both start. A host waits a few round
// trips for the sizes, then is back in the lobby as on entry. Two devices
// that invited each other may both accept at once: the lower device number
// then still hears the other's channel and answers its confirm as the
// inviter, so they meet all the same. A match, the exit and the main menu
// leave every channel, and messages that still arrive are dropped.
// The broker holds our "inactive" as the connection's last will, so a device
// that vanishes (killed, or its network gone) still says goodbye; who gets
// an "active" back is answers.cpp's.
#include <algorithm>

#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "game/battle/battle.h"
#include "game/data/tables.h"
#include "game/online/lobby_internal.h"

namespace bv {

LobbyMessage ours(const OnlineLobby& lb, const char* kind) {
  LobbyMessage m;
  m.country = lb.selectedCountry;
  m.hero = lb.hero;
  m.id = lb.deviceID;
  m.kind = kind;
  return m;
}

void say(OnlineLobby& lb, const std::string& channel, const LobbyMessage& m) {
  if (lb.client) lb.client->publish(channel, lobbyMessageText(m));
}

bool inLobby(const OnlineLobby& lb) {
  return lb.phase == LobbyPhase::Open || lb.phase == LobbyPhase::Inviting;
}

namespace {

constexpr int kTries = 3;
constexpr int kRetryMs[kTries] = {1000, 2000, 4000};

// Out of the common channel with a last "inactive".
void leaveCommon(OnlineLobby& lb) {
  say(lb, lobbyCommonChannel(), ours(lb, "inactive"));
  lb.client->unsubscribe(lobbyCommonChannel());
}

bool inList(const std::vector<LobbyMessage>& list, int id) {
  return std::any_of(list.begin(), list.end(), [id](const LobbyMessage& m) { return m.id == id; });
}

void removeSender(std::vector<LobbyMessage>& list, int id) {
  std::erase_if(list, [id](const LobbyMessage& m) { return m.id == id; });
}

void changed(OnlineLobby& lb) {
  if (lb.changed) lb.changed();
}

// Empty lists and no match begun, as a visit starts.
void freshLists(OnlineLobby& lb) {
  lb.aRooms.clear();
  lb.aInvites.clear();
  lb.answered.clear();
  lb.phase = LobbyPhase::Open;
  lb.host = lb.chosen = 0;
  lb.hostLeft = false;
  lb.noAnswer = false;
}

// The confirmed inviter never sent the sizes: it vanished, or it is the
// device of an older build that accepted our invitation as we accepted its
// own. Back in the lobby as on entry, announced again (we missed the common
// channel meanwhile, so the lists start afresh), and the lobby says so.
void confirmWaitOver(OnlineLobby& lb) {
  if (lb.phase != LobbyPhase::Confirming) return;
  if (lb.host) lb.client->unsubscribe(lobbyChannelOf(lb.host));
  freshLists(lb);
  lb.noAnswer = true;
  lobbyConnect(lb);
  lobbyAdvertise(lb);
  changed(lb);
}

// The match is made: nothing more is heard or said here.
void matched(OnlineLobby& lb, const LobbyMessage& other, const std::array<int, 5>& sizes) {
  lb.client->close();
  eng::cancelTimer(lb.confirmWait);
  lb.phase = LobbyPhase::Matched;
  lb.host = lb.chosen = 0;
  if (lb.matched) lb.matched(other.country, other.hero, sizes);
}

std::array<int, 5> rollSizes() {
  std::array<int, 5> sizes;
  for (int i = 0; i < 5; ++i) sizes[i] = eng::rnd(kSizeLo[i], kSizeHi[i]);
  return sizes;
}

// Every channel of a lost connection reports it: one try per loss.
void connectionLost(OnlineLobby& lb) {
  if (lb.phase == LobbyPhase::Off || lb.phase == LobbyPhase::Matched || lb.retrying ||
      lb.noConnection)
    return;
  // A half-made match does not survive the loss; the lobby starts over.
  eng::cancelTimer(lb.confirmWait);
  lb.listening = false;
  lb.phase = LobbyPhase::Open;
  lb.host = lb.chosen = 0;
  lb.hostLeft = false;
  if (++lb.tries > kTries) {
    lb.noConnection = true;
    lb.client->close();
    redrawSoon(lb);
    return;
  }
  lb.retrying = true;
  const int n = lb.tries;
  lb.retry = laterThisVisit(lb, kRetryMs[n - 1], [n](OnlineLobby& l) {
    if (!l.retrying) return;
    l.retrying = false;
    lobbyConnect(l);
    lobbyAdvertise(l);
    eng::logLine(lobbyTryLine(n));
  });
  redrawSoon(lb);  // the try shows, a half-made match is undone
}

eng::ErrorFn onError(OnlineLobby& lb) {
  OnlineLobby* p = &lb;
  return [p](const std::string&) { connectionLost(*p); };
}

eng::MessageFn onMessage(OnlineLobby& lb, LobbyChannel where) {
  OnlineLobby* p = &lb;
  return [p, where](const eng::Message& m) { handleLobbyMessage(*p, where, m); };
}

}  // namespace

std::weak_ptr<int> visitToken(OnlineLobby& lb) {
  if (!lb.alive) lb.alive = std::make_shared<int>();
  return lb.alive;
}

eng::TimerId laterThisVisit(OnlineLobby& lb, int64_t ms, std::function<void(OnlineLobby&)> fn) {
  OnlineLobby* p = &lb;
  std::weak_ptr<int> alive = visitToken(lb);
  return eng::timer(
      ms,
      [p, alive, fn = std::move(fn)] {
        if (!alive.expired()) fn(*p);
      },
      kGroupOnline);
}

void redrawSoon(OnlineLobby& lb) {
  if (lb.redrawQueued) return;
  lb.redrawQueued = true;
  OnlineLobby* p = &lb;
  std::weak_ptr<int> alive = visitToken(lb);
  eng::afterMessages([p, alive] {
    if (alive.expired()) return;
    p->redrawQueued = false;
    if (p->phase != LobbyPhase::Off && p->phase != LobbyPhase::Matched) changed(*p);
  });
}

bool listedAnywhere(const OnlineLobby& lb, int id) {
  return inList(lb.aRooms, id) || inList(lb.aInvites, id);
}

std::string lobbyTryLine(int n) {
  return "Can't establish connection. Try #" + std::to_string(n) + "/" + std::to_string(kTries) +
         ".";
}

void lobbyEnter(OnlineLobby& lb) {
  if (lb.deviceID == 0) lb.deviceID = eng::rnd(1, kMaxDeviceId);
  if (lb.retrying) eng::cancelTimer(lb.retry);
  // Named after the device, so that coming back replaces a connection the
  // broker still holds, whose last will then goes out before our news.
  eng::MessagingOptions options = eng::messagingOptionsFromSettings();
  options.clientId = lobbyChannelOf(lb.deviceID);
  lb.client = std::make_shared<eng::Messaging>(options);
  eng::cancelTimer(lb.confirmWait);
  lb.countries = eligibleCountries(lb.type, 5);
  freshLists(lb);
  lb.tries = 0;
  lb.retrying = false;
  lb.noConnection = false;
  lb.listening = false;
  lb.owedCheck = false;
  lb.redrawQueued = false;
  lb.alive = std::make_shared<int>();
  lb.client->setLastWill(lobbyCommonChannel(), lobbyMessageText(ours(lb, "inactive")));
  lobbyConnect(lb);
  lobbyAdvertise(lb);
}

void lobbyConnect(OnlineLobby& lb) {
  ++lb.connectCounter;
  lb.client->subscribe(lobbyCommonChannel(), onMessage(lb, LobbyChannel::Common), onError(lb));
}

// The own channel before the announcement, so that an answer finds us
// listening. Its grant comes after the common channel's: both are in place.
void lobbyAdvertise(OnlineLobby& lb) {
  OnlineLobby* p = &lb;
  lb.client->subscribe(lobbyChannelOf(lb.deviceID), onMessage(lb, LobbyChannel::Own), onError(lb),
                       [p] {
                         p->tries = 0;
                         p->listening = true;
                         redrawSoon(*p);
                       });
  say(lb, lobbyCommonChannel(), ours(lb, "active"));
}

void sendInvite(OnlineLobby& lb, int host) {
  if (!inLobby(lb) || !inList(lb.aRooms, host)) return;
  if (lb.phase == LobbyPhase::Inviting && lb.host != host)
    lb.client->unsubscribe(lobbyChannelOf(lb.host));
  lb.phase = LobbyPhase::Inviting;
  lb.host = host;
  lb.hostLeft = false;
  lb.noAnswer = false;
  lb.client->subscribe(lobbyChannelOf(host), onMessage(lb, LobbyChannel::Host), onError(lb));
  say(lb, lobbyChannelOf(host), ours(lb, "invite"));
  changed(lb);
}

void acceptInvite(OnlineLobby& lb, int inviter) {
  if (!inLobby(lb) || !inList(lb.aInvites, inviter)) return;
  // The inviter is also the host we invited: it may be accepting our
  // invitation right now, and then neither would hear the other's confirm.
  // The lower device number keeps hearing the host's channel and answers its
  // confirm as an inviter does; the higher waits for the sizes as a host.
  const bool crossed = lb.phase == LobbyPhase::Inviting && lb.host == inviter;
  const int keep = crossed && lb.deviceID < inviter ? inviter : 0;
  if (lb.phase == LobbyPhase::Inviting && !keep) lb.client->unsubscribe(lobbyChannelOf(lb.host));
  leaveCommon(lb);
  LobbyMessage confirm = ours(lb, "confirm");
  confirm.target = inviter;
  say(lb, lobbyChannelOf(lb.deviceID), confirm);
  lb.phase = LobbyPhase::Confirming;
  lb.host = keep;
  lb.chosen = inviter;
  lb.noAnswer = false;
  lb.confirmWait = laterThisVisit(lb, kConfirmWaitMs, confirmWaitOver);
  changed(lb);
}

void lobbyLeave(OnlineLobby& lb, bool announce) {
  if (announce && inLobby(lb) && lb.client && lb.client->connected())
    say(lb, lobbyCommonChannel(), ours(lb, "inactive"));
  if (lb.retrying) eng::cancelTimer(lb.retry);
  lb.retrying = false;
  eng::cancelTimer(lb.confirmWait);
  if (lb.client) lb.client->close();
  lb.phase = LobbyPhase::Off;
  lb.host = lb.chosen = 0;
  lb.listening = false;
  lb.alive.reset();
  lb.redrawQueued = lb.owedCheck = false;
}

void handleLobbyMessage(OnlineLobby& lb, LobbyChannel where, const eng::Message& m) {
  if (lb.phase == LobbyPhase::Off || lb.phase == LobbyPhase::Matched || m.retained) return;
  const LobbyRules rules{&lb.countries, (int)tables().heroes__.size(), lb.deviceID};
  std::optional<LobbyMessage> msg = readLobbyMessage(m.payload, where, rules);
  if (!msg) return;
  const int from = msg->id;
  switch (where) {
    case LobbyChannel::Common: {
      if (!inLobby(lb) || m.channel != lobbyCommonChannel()) return;
      const bool listed = listedAnywhere(lb, from);
      if (msg->kind == "active") {
        if (!listed) {
          if ((int)lb.aRooms.size() >= kMaxListed) return;
          lb.aRooms.push_back(*msg);
          redrawSoon(lb);
        }
        heardActive(lb, from, !listed);
      } else {
        heardInactive(lb, from);
        if (!listed) return;
        removeSender(lb.aRooms, from);
        removeSender(lb.aInvites, from);
        // The invitation is void on the screen; the host's channel is still
        // heard, for the confirm that follows a host's "inactive" when it
        // accepts.
        if (lb.phase == LobbyPhase::Inviting && from == lb.host) lb.hostLeft = true;
        redrawSoon(lb);
      }
      return;
    }
    case LobbyChannel::Own: {
      if (m.channel != lobbyChannelOf(lb.deviceID)) return;
      if (msg->kind == "invite" && inLobby(lb)) {
        if (inList(lb.aInvites, from) || (int)lb.aInvites.size() >= kMaxListed) return;
        lb.aInvites.push_back(*msg);
        removeSender(lb.aRooms, from);
        redrawSoon(lb);
      } else if (msg->kind == "confirm" && lb.phase == LobbyPhase::Confirming &&
                 from == lb.chosen) {
        matched(lb, *msg, *msg->sizes);
      }
      return;
    }
    case LobbyChannel::Host: {
      // An inviter, or the lower of two crossed accepters (host is ours then).
      const bool waiting = lb.phase == LobbyPhase::Inviting || lb.phase == LobbyPhase::Confirming;
      if (!waiting || from != lb.host || m.channel != lobbyChannelOf(lb.host) ||
          msg->target != lb.deviceID)
        return;
      if (lb.phase == LobbyPhase::Inviting) leaveCommon(lb);  // an accepter left it already
      LobbyMessage answer = ours(lb, "confirm");
      answer.sizes = rollSizes();
      say(lb, lobbyChannelOf(lb.host), answer);
      matched(lb, *msg, *answer.sizes);
      return;
    }
  }
}

}  // namespace bv
