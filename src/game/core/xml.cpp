// The game's small XML reader. A hand scanner over the text, one pass, with
// an explicit stack of open elements: no recursion, linear time.
#include "game/core/xml.h"

namespace bv {

XmlElement::~XmlElement() {
  // Detach children we hold alone and free them one level at a time, so a
  // tree nested thousands of levels deep never recurses.
  std::vector<std::shared_ptr<XmlElement>> pending;
  auto detach = [&](std::vector<XmlItem>& list) {
    for (auto& item : list)
      if (auto* child = std::get_if<std::shared_ptr<XmlElement>>(&item))
        if (*child && child->use_count() == 1) pending.push_back(std::move(*child));
  };
  detach(items);
  while (!pending.empty()) {
    std::shared_ptr<XmlElement> e = std::move(pending.back());
    pending.pop_back();
    detach(e->items);
  }
}

namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':';
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool hasNonSpace(const std::string& s, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (!isSpace(s[i])) return true;
  return false;
}

struct Tag {
  size_t start = 0;  // the "<"
  size_t end = 0;    // one past the ">"
  bool closing = false;
  bool empty = false;
  std::string name;
  std::string args;  // between the name and the optional "/" before ">"
};

// Finds the next tag from pos. False when there is none.
bool nextTag(const std::string& s, size_t pos, Tag& tag) {
  size_t n = s.size();
  while (true) {
    size_t lt = s.find('<', pos);
    if (lt == std::string::npos) return false;
    size_t p = lt + 1;
    bool closing = p < n && s[p] == '/';
    if (closing) ++p;
    size_t nameStart = p;
    while (p < n && isNameChar(s[p])) ++p;
    if (p == nameStart) {
      pos = lt + 1;  // not a tag: part of the text
      continue;
    }
    size_t gt = s.find('>', p);
    // No ">" after this name means none after any later "<" either.
    if (gt == std::string::npos) return false;
    tag.start = lt;
    tag.end = gt + 1;
    tag.closing = closing;
    tag.name = s.substr(nameStart, p - nameStart);
    tag.empty = gt > p && s[gt - 1] == '/';
    tag.args = s.substr(p, (tag.empty ? gt - 1 : gt) - p);
    return true;
  }
}

}  // namespace

std::vector<XmlItem> collect(const std::string& text) {
  std::vector<XmlItem> top;
  std::vector<std::shared_ptr<XmlElement>> open;  // the stack above the top-level list
  auto current = [&]() -> std::vector<XmlItem>& { return open.empty() ? top : open.back()->items; };

  size_t pos = 0;
  Tag tag;
  while (nextTag(text, pos, tag)) {
    if (hasNonSpace(text, pos, tag.start))
      current().emplace_back(text.substr(pos, tag.start - pos));
    if (tag.empty) {
      auto e = std::make_shared<XmlElement>();
      e->label = tag.name;
      e->xarg = parseargs(tag.args);
      e->empty = true;
      current().emplace_back(std::move(e));
    } else if (!tag.closing) {
      auto e = std::make_shared<XmlElement>();
      e->label = tag.name;
      e->xarg = parseargs(tag.args);
      open.push_back(std::move(e));
    } else {
      if (open.empty()) throw XmlError("nothing to close with " + tag.name);
      std::shared_ptr<XmlElement> closed = std::move(open.back());
      open.pop_back();
      if (closed->label != tag.name)
        throw XmlError("trying to close " + closed->label + " with " + tag.name);
      current().emplace_back(std::move(closed));
    }
    pos = tag.end;
  }
  if (hasNonSpace(text, pos, text.size())) current().emplace_back(text.substr(pos));
  if (!open.empty()) throw XmlError("unclosed " + open.back()->label);
  return top;
}

std::map<std::string, std::string> parseargs(const std::string& s) {
  std::map<std::string, std::string> args;
  auto nameChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  };
  // Where each quote character next occurs (positions only grow, so one
  // search per quote character is reused until passed).
  size_t found[2] = {0, 0};
  bool searched[2] = {false, false};
  auto findQuote = [&](int q, size_t from) {
    if (!searched[q] || (found[q] != std::string::npos && found[q] < from)) {
      found[q] = s.find(q == 0 ? '"' : '\'', from);
      searched[q] = true;
    }
    return found[q];
  };

  size_t n = s.size(), i = 0;
  while (i < n) {
    if (!nameChar(s[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && nameChar(s[j])) ++j;
    // Every start inside [i, j) meets the same "=" test, so a miss skips them all.
    if (j + 1 < n && s[j] == '=' && (s[j + 1] == '"' || s[j + 1] == '\'')) {
      int q = s[j + 1] == '"' ? 0 : 1;
      size_t close = findQuote(q, j + 2);
      if (close != std::string::npos) {
        args[s.substr(i, j - i)] = s.substr(j + 2, close - (j + 2));
        i = close + 1;
        continue;
      }
    }
    i = j;
  }
  return args;
}

}  // namespace bv
