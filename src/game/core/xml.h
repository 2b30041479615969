// A small, tolerant XML reader: raw text runs and the element tree, nothing
// else (no entities decoded, declarations and comments stay text).
#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace bv {

struct XmlElement;
using XmlItem = std::variant<std::string, std::shared_ptr<XmlElement>>;

struct XmlElement {
  std::string label;
  std::map<std::string, std::string> xarg;
  bool empty = false;  // written as a self-closed tag
  std::vector<XmlItem> items;

  // Releases deep trees without recursion (documents may nest very deeply).
  XmlElement() = default;
  XmlElement(const XmlElement&) = default;
  XmlElement(XmlElement&&) = default;
  XmlElement& operator=(const XmlElement&) = default;
  XmlElement& operator=(XmlElement&&) = default;
  ~XmlElement();
};

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The top-level list. Throws XmlError: "nothing to close with " + name,
// "trying to close " + label + " with " + name, "unclosed " + label.
std::vector<XmlItem> collect(const std::string& text);
std::map<std::string, std::string> parseargs(const std::string& text);

}  // namespace bv
