// The XML reader: raw texts, the element tree, its three errors, and inputs
// that must neither crash nor take long.
#include <gtest/gtest.h>

#include <chrono>

#include "game/core/xml.h"

namespace {

using bv::XmlElement;
using bv::XmlItem;

// A compact picture of a list: texts quoted, elements as label{...}, a
// self-closed element marked with "/", attributes as [k=v].
std::string show(const std::vector<XmlItem>& items);

std::string show(const XmlElement& e) {
  std::string s = e.label;
  for (const auto& [k, v] : e.xarg) s += "[" + k + "=" + v + "]";
  if (e.empty) s += "/";
  return s + "{" + show(e.items) + "}";
}

std::string show(const std::vector<XmlItem>& items) {
  std::string s;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) s += ",";
    if (auto* t = std::get_if<std::string>(&items[i]))
      s += "'" + *t + "'";
    else
      s += show(*std::get<std::shared_ptr<XmlElement>>(items[i]));
  }
  return s;
}

TEST(XmlCollect, BuildsTheTreeFromRawTexts) {
  struct Case {
    const char* text;
    const char* tree;
  } cases[] = {
      {"a<x>b</x>c", "'a',x{'b'},'c'"},
      {"<?xml version=\"1.0\"?>\n<n>\n  <t>Hi</t>\n  <u/>\n</n>\n",
       "'<?xml version=\"1.0\"?>\n',n{t{'Hi'},u/{}}"},
      {"<t>two\nlines</t>", "t{'two\nlines'}"},
      {"<t> Tom &amp; Jerry &lt;3 </t>", "t{' Tom &amp; Jerry &lt;3 '}"},
      {"<!-- note --><a/>", "'<!-- note -->',a/{}"},
      {"<![CDATA[x]]><a></a>", "'<![CDATA[x]]>',a{}"},
      {"<a href=\"l\" id='7'>x</a>", "a[href=l][id=7]{'x'}"},
      {"<a t=\"1>2\">x</a>", "a{'2\">x'}"},  // ">" in a value ends the tag
      {"<ns:a><b:c/></ns:a>", "ns:a{b:c/{}}"},
      {"<a k='v'/><b/ >x</b>", "a[k=v]/{},b{'x'}"},  // "/" only right before ">"
      {"<r></a/></r>", "r{a/{}}"},                   // a self-closed tag even after "</"
      {"<r>\n  <a>1</a>\n  text\n</r>", "r{a{'1'},'\n  text\n'}"},
      {"< a>x</ a>", "'< a>x</ a>'"},        // no name right after "<": text
      {"1 < 2 and 3 > 2", "'1 < 2 and 3 > 2'"},
      {"", ""},
      {"  \n\t ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(show(bv::collect(c.text)), c.tree) << c.text;
}

TEST(XmlCollect, UnbalancedTagsRaiseTheirErrors) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"<x>b</y>", "trying to close x with y"},
      {"<x><y>b</x></y>", "trying to close y with x"},
      {"<x>b", "unclosed x"},
      {"<x><y></y>", "unclosed x"},
      {"</x>", "nothing to close with x"},
      {"<a></a></x>", "nothing to close with x"},
  };
  for (const auto& c : cases) {
    try {
      bv::collect(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const bv::XmlError& e) {
      EXPECT_STREQ(e.what(), c.error) << c.text;
    }
  }
}

TEST(XmlParseargs, ReadsQuotedPairsLeftToRight) {
  using Args = std::map<std::string, std::string>;
  struct Case {
    const char* text;
    Args want;
  } cases[] = {
      {R"( a="1" b='2')", {{"a", "1"}, {"b", "2"}}},
      {R"( a="1" a="3")", {{"a", "3"}}},
      {R"( data-x="it's")", {{"data-x", "it's"}}},
      {R"( q='say "hi"')", {{"q", "say \"hi\""}}},
      {R"( a = "1")", {}},
      {R"( a=1 b="2")", {{"b", "2"}}},
      {R"( a="never closed)", {}},
      {R"( a="x b='y'")", {{"a", "x b='y'"}}},
      {R"( a="" b="")", {{"a", ""}, {"b", ""}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(bv::parseargs(c.text), c.want) << c.text;
}

// Inputs that break naive readers: deep nesting (recursion), huge or binary
// texts and patterns that make backtracking scanners quadratic.
TEST(XmlCollect, HostileInputsFinishQuickly) {
  auto start = std::chrono::steady_clock::now();
  const int depth = 100000;
  std::string deep;
  for (int i = 0; i < depth; ++i) deep += "<d>";
  EXPECT_THROW(bv::collect(deep), bv::XmlError);
  for (int i = 0; i < depth; ++i) deep += "</d>";
  {
    auto top = bv::collect(deep);
    ASSERT_EQ(top.size(), 1u);
    int levels = 0;
    const XmlElement* e = std::get<std::shared_ptr<XmlElement>>(top[0]).get();
    while (e) {
      ++levels;
      e = e->items.empty() ? nullptr : std::get<std::shared_ptr<XmlElement>>(e->items[0]).get();
    }
    EXPECT_EQ(levels, depth);
  }  // the deep tree is released here

  const size_t big = 5 * 1024 * 1024;
  std::string binary(big, '\0');
  for (size_t i = 0; i < big; ++i) binary[i] = char((i * 2654435761u) >> 13);
  std::string inputs[] = {
      binary,
      std::string(big, '<'),
      [&] {
        std::string s;
        while (s.size() < big) s += "<a";  // names that never find their ">"
        return s;
      }(),
      [&] {
        std::string s = "<a";
        while (s.size() < big) s += " k=\"v k='w";  // quotes never closed
        return s + ">x</a>";
      }(),
      "<a " + std::string(big, 'x') + "=>y</a>",
  };
  for (const auto& in : inputs) {
    try {
      bv::collect(in);
    } catch (const bv::XmlError&) {
    }
  }
  EXPECT_TRUE(bv::parseargs(std::string(big, 'a') + "=").empty());
  auto secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(secs, 20.0);
}

}  // namespace
