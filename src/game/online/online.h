// The online battle: the setup screen, the lobby where two devices meet
// through the messaging service, and the start of the battle built from both
// players' choices. Only reached with the build setting online = 1.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/messaging.h"
#include "game/core/state.h"

namespace bv {

// ---- screens (on the game's own lobby, G().lobby) -----------------------------------
// The online setup: own country and hero only, type from the fast-battle
// setup, always tier 5. Exit to fastBattle, accept to lobbyBattle.
void onlineBattle();
// Joins the lobby and draws it.
void lobbyBattle();
// Redraws the lobby from its state; publishes nothing.
void drawLobby();
// The other device's country and hero (position in the built-in list) and
// the five shared stack sizes: builds the battle and draws it.
void startOnlineBattle(const CountryId& country, int hero, const std::array<int, 5>& sizes);
// The main menu's part: leaves the lobby (announcing it when still listed),
// every channel and the connection.
void onlineReset();

// ---- the lobby protocol, on any lobby's state ------------------------------------------
constexpr int kMaxDeviceId = 100000000;
constexpr int kMaxListed = 50;  // rooms, and invitations, at most
constexpr size_t kMaxLobbyMessage = 512;
// How long the lobby allows for a message out and its answer back: an
// "active" within it after our answer is the reply to it. A host that
// confirmed waits a few of them for the sizes, then is back in the lobby.
constexpr int64_t kRoundTripMs = 2000;
constexpr int64_t kConfirmWaitMs = 3 * kRoundTripMs;
// The five stack sizes the inviter rolls for both devices, each within its
// bounds; the host refuses sizes outside them.
constexpr std::array<int, 5> kSizeLo{10, 5, 1, 1, 1}, kSizeHi{15, 15, 10, 10, 10};

// Enters the lobby: fresh lists, a new connection, subscribed and announced.
// The caller has set selectedCountry, hero and type.
void lobbyEnter(OnlineLobby& lb);
void lobbyConnect(OnlineLobby& lb);
void lobbyAdvertise(OnlineLobby& lb);
void sendInvite(OnlineLobby& lb, int host);
void acceptInvite(OnlineLobby& lb, int inviter);
// Leaves the lobby: "inactive" first when others may list us and announce.
void lobbyLeave(OnlineLobby& lb, bool announce);
// "Can't establish connection. Try #n/3.": the console's line for the n-th
// try, which the lobby also shows.
std::string lobbyTryLine(int n);
// Shown once a confirmed inviter has not answered in time and the lobby is
// open again.
inline const char* lobbyNoAnswerLine() { return "No answer from the other device."; }

// The channels: the common one, a device's own one.
inline const char* lobbyCommonChannel() { return "lobby-battle"; }
inline std::string lobbyChannelOf(int device) { return "lobby-" + std::to_string(device); }

// Where a message arrived, which decides the kinds it may carry.
enum class LobbyChannel { Common, Own, Host };
struct LobbyRules {
  const std::vector<CountryId>* countries = nullptr;  // eligible at tier 5
  int heroCount = 0;                                  // built-in heroes
  int self = 0;                                       // our deviceID
};
// The whole check of a received message: nothing when it is in any way not
// what a lobby of this type sends on that channel.
std::optional<LobbyMessage> readLobbyMessage(const std::string& text, LobbyChannel where,
                                             const LobbyRules& rules);
std::string lobbyMessageText(const LobbyMessage& m);
// Checks and acts on one message received on the lobby's channel.
void handleLobbyMessage(OnlineLobby& lb, LobbyChannel where, const eng::Message& m);

}  // namespace bv
