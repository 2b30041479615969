// The announcement on the main menu: one small XML document fetched at every
// start; the last good one is kept in the file "short".
#include "engine/services.h"
#include "game/shell/menu.h"
#include "game/core/state.h"
#include "game/core/storage.h"
#include "game/core/xml.h"

namespace bv {

namespace {

constexpr size_t kNewsMaxBytes = 64 * 1024;

// The texts of the root's first five child elements, or nothing when the
// document does not have that shape.
std::optional<std::array<std::string, 5>> newsTexts(const std::string& body) {
  std::vector<XmlItem> top;
  try {
    top = collect(body);
  } catch (const XmlError& e) {
    eng::logLine(std::string("news: ") + e.what());
    return std::nullopt;
  }
  if (top.size() < 2) return std::nullopt;
  auto* root = std::get_if<std::shared_ptr<XmlElement>>(&top[1]);
  if (!root || !*root) return std::nullopt;
  const auto& items = (*root)->items;
  if (items.size() < 5) return std::nullopt;
  std::array<std::string, 5> texts;
  for (size_t k = 0; k < 5; ++k) {
    auto* child = std::get_if<std::shared_ptr<XmlElement>>(&items[k]);
    if (!child || !*child) return std::nullopt;
    const auto& content = (*child)->items;
    if (!content.empty())
      if (auto* s = std::get_if<std::string>(&content[0])) texts[k] = *s;
  }
  return texts;
}

// The text with every byte run that is not UTF-8 replaced by U+FFFD: the
// document comes from outside, and a record holding such bytes could be
// shown but never stored.
std::string readableText(const std::string& raw) {
  std::string quoted = json(raw).dump(-1, ' ', false, json::error_handler_t::replace);
  return json::parse(quoted).get<std::string>();
}

}  // namespace

void newsListener(int status, bool error, const std::string& body) {
  if (error || status < 200 || status > 299 || body.size() > kNewsMaxBytes) return;
  auto texts = newsTexts(body);
  if (!texts) return;
  json j = json::array();
  for (const auto& t : *texts) j.push_back(readableText(t));
  auto rec = newsFromJson(j);  // positions 3 to 5 must read as numbers
  if (!rec) {
    eng::logLine("news: x, y or alpha is not a number");
    return;
  }
  G().shortRec = *rec;
  saveTable(toJson(*rec), "short");
  if (G().menu == 1) menuDs();
}

void requestNews() {
  eng::HttpOptions opt;
  opt.timeoutMs = eng::settings().newsTimeoutMs;
  opt.maxBytes = kNewsMaxBytes;
  eng::httpGet(eng::settings().newsUrl, [](const eng::HttpReply& r) {
    newsListener((int)r.status, r.error, r.body);
  }, opt);
}

}  // namespace bv
