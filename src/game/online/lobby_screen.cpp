// The lobby screen: rooms (devices that announced themselves) on the left,
// invitations on the right, each row with the country, the hero and an
// accept icon, and at the bottom what the lobby is doing (connecting, the
// try, an invitation sent, a confirmed inviter that never answered). Entering joins the lobby; a redraw only draws.
#include <algorithm>

#include "game/battle/battle.h"
#include "game/core/basic.h"
#include "game/core/hero_picture.h"
#include "game/data/tables.h"
#include "game/online/online.h"

namespace bv {

namespace {
constexpr int kRowLayer = 34;
constexpr float kFirstRow = 86, kRowStep = 80;
constexpr float kRowW = 200, kRowH = 72;

void lobbyExit() {
  lobbyLeave(G().lobby, true);
  onlineBattle();
}

// One room or invitation. The accept icon carries the sender's device
// number; it is dimmed while that device is the one we invited or confirmed.
void drawEntry(const LobbyMessage& m, float cx, float y, bool pending, void (*act)(int)) {
  gui(kRowW, kRowH, cx, y, "", 2, kRowLayer).setAlpha(0.8f);
  displayNewImage("img/countries/" + m.country + "/1.png", cx - 66, y, kRowLayer);
  const auto& builtIn = tables().heroes__;
  if (m.hero >= 1 && m.hero <= (int)builtIn.size())
    drawHeroPicture(builtIn[m.hero - 1], cx - 6, y + 8, kRowLayer, 0.5f);
  const int id = m.id;
  eng::Obj accept = iconButton("img/accept.png", cx + 66, y, [act, id] { act(id); }, kRowLayer);
  accept.setNum("deviceID", id);
  if (pending) accept.setAlpha(0.5f);
}

void drawColumn(const std::vector<LobbyMessage>& list, float cx, int pendingId,
                void (*act)(int)) {
  float y = kFirstRow;
  for (const LobbyMessage& m : list) {
    // Rows below the bottom edge are not drawn (the columns do not scroll).
    if (y - kRowH / 2 >= eng::kLogicalH) break;
    drawEntry(m, cx, y, m.id == pendingId, act);
    y += kRowStep;
  }
}

// Nothing while the lobby simply listens.
std::string statusOf(const OnlineLobby& lb) {
  if (!lb.listening) return lb.tries == 0 ? "Connecting..." : lobbyTryLine(lb.tries);
  if (lb.phase == LobbyPhase::Inviting && !lb.hostLeft) return "Invitation sent.";
  if (lb.noAnswer) return lobbyNoAnswerLine();
  return "";
}

// On a plate over the bottom rows, which the columns let run off the screen.
void drawStatus(const std::string& text) {
  if (text.empty()) return;
  gui(300, 24, 240, 302, "", 2, kRowLayer).setAlpha(0.8f);
  displayNewText(text, 240, 302, "", 14, kRowLayer, eng::Align::Center).setFill(1, 0.9f, 0.5f);
}

void inviteRoom(int id) { sendInvite(G().lobby, id); }
void acceptFrom(int id) { acceptInvite(G().lobby, id); }
}  // namespace

void lobbyBattle() {
  auto& g = G();
  OnlineLobby& lb = g.lobby;
  lb.type = std::clamp(g.arrows.size() > 5 ? g.arrows[5] : 1, 0, 1);
  const int nh = (int)tables().heroes__.size();
  lb.hero = std::clamp(g.arrows.size() > 9 ? g.arrows[9] + 1 : 1, 1, std::max(1, nh));
  lb.changed = drawLobby;
  lb.matched = startOnlineBattle;
  lobbyEnter(lb);
  drawLobby();
}

void onlineReset() {
  OnlineLobby& lb = G().lobby;
  if (lb.phase != LobbyPhase::Off || lb.client) lobbyLeave(lb, true);
}

void drawLobby() {
  const OnlineLobby& lb = G().lobby;
  cleanImg();
  displayNewImage("img/background/menu_9.png", 240, 160);
  gui(480, 320, 240, 160, "Fast Battle Online Lobby", 1).setAlpha(0.6f);
  iconButton("img/exit.png", 22, 22, lobbyExit);
  if (lb.noConnection) {
    displayNewText("No connection.", 240, 160, "", 24, 1, eng::Align::Center);
    return;
  }
  displayNewText("Rooms", 120, 40, "", 16, 1, eng::Align::Center).setFill(1, 0.9f, 0.5f);
  displayNewText("Invitations", 360, 40, "", 16, 1, eng::Align::Center).setFill(1, 0.9f, 0.5f);
  const bool inviting = lb.phase == LobbyPhase::Inviting && !lb.hostLeft;
  drawColumn(lb.aRooms, 120, inviting ? lb.host : 0, inviteRoom);
  drawColumn(lb.aInvites, 360, lb.phase == LobbyPhase::Confirming ? lb.chosen : 0, acceptFrom);
  drawStatus(statusOf(lb));
}

}  // namespace bv
