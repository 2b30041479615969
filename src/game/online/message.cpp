// Lobby messages as they travel: a JSON array, checked whole before anything
// acts on it. Whatever another device, a stranger or the broker hands us is
// taken only when every field is what a lobby of our type sends there.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/online/online.h"

namespace bv {

namespace {
using json = nlohmann::json;

// A whole number from lo to hi: text, fractions and negatives are refused.
bool whole(const json& v, long long lo, long long hi, int& out) {
  if (!v.is_number_unsigned()) return false;
  const auto n = v.get<unsigned long long>();
  if (n < (unsigned long long)lo || n > (unsigned long long)hi) return false;
  out = (int)n;
  return true;
}

bool readSizes(const json& v, std::array<int, 5>& out) {
  if (!v.is_array() || v.size() != 5) return false;
  for (int i = 0; i < 5; ++i)
    if (!whole(v[i], kSizeLo[i], kSizeHi[i], out[i])) return false;
  return true;
}
}  // namespace

std::optional<LobbyMessage> readLobbyMessage(const std::string& text, LobbyChannel where,
                                             const LobbyRules& rules) {
  if (text.size() > kMaxLobbyMessage) return std::nullopt;
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array() || (j.size() != 4 && j.size() != 5)) return std::nullopt;
  if (!j[0].is_string() || !j[3].is_string()) return std::nullopt;
  LobbyMessage m;
  m.country = j[0].get<std::string>();
  m.kind = j[3].get<std::string>();
  if (!rules.countries || std::find(rules.countries->begin(), rules.countries->end(), m.country) ==
                              rules.countries->end())
    return std::nullopt;
  if (!whole(j[1], 1, rules.heroCount, m.hero)) return std::nullopt;
  if (!whole(j[2], 1, kMaxDeviceId, m.id) || m.id == rules.self) return std::nullopt;

  const bool five = j.size() == 5;
  switch (where) {
    case LobbyChannel::Common:
      if (five || (m.kind != "active" && m.kind != "inactive")) return std::nullopt;
      break;
    case LobbyChannel::Own:  // invitations, and the chosen inviter's sizes
      if (m.kind == "invite" && !five) break;
      if (m.kind == "confirm" && five) {
        std::array<int, 5> sizes;
        if (!readSizes(j[4], sizes)) return std::nullopt;
        m.sizes = sizes;
        break;
      }
      return std::nullopt;
    case LobbyChannel::Host:  // the host's confirm, naming its chosen inviter
      if (m.kind != "confirm" || !five || !whole(j[4], 1, kMaxDeviceId, m.target))
        return std::nullopt;
      break;
  }
  return m;
}

std::string lobbyMessageText(const LobbyMessage& m) {
  json j = json::array({m.country, m.hero, m.id, m.kind});
  if (m.sizes) j.push_back(*m.sizes);
  else if (m.target) j.push_back(m.target);
  return j.dump();
}

}  // namespace bv
