// The online folder's own pieces of the lobby protocol, shared by lobby.cpp
// and answers.cpp.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scheduler.h"

#include "game/online/online.h"

namespace bv {

// This device's message of the given kind.
LobbyMessage ours(const OnlineLobby& lb, const char* kind);
void say(OnlineLobby& lb, const std::string& channel, const LobbyMessage& m);
bool inLobby(const OnlineLobby& lb);
// The sender is in the rooms or the invitations.
bool listedAnywhere(const OnlineLobby& lb, int id);
// Alive while this visit lasts: what a later callback holds to know it is
// still wanted.
std::weak_ptr<int> visitToken(OnlineLobby& lb);
// Runs fn on the online timers after ms, unless the visit is over by then.
eng::TimerId laterThisVisit(OnlineLobby& lb, int64_t ms, std::function<void(OnlineLobby&)> fn);
// The lists or the connection changed on a message: the lobby redraws once
// at the end of this poll, however many messages it brings.
void redrawSoon(OnlineLobby& lb);

// The answer rules (answers.cpp), for every valid message on the common
// channel. cameBack: the sender had left our lists and is listed again.
void heardActive(OnlineLobby& lb, int from, bool cameBack);
void heardInactive(OnlineLobby& lb, int from);

}  // namespace bv
