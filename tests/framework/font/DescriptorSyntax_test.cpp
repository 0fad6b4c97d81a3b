/*
 * Exercises the font descriptor's text stages one at a time: splitting text into semicolon-ended
 * commands with line numbers, tokenizing one command into nested single and list elements, and
 * parsing integer, double and quoted values. ReadAll gathers every command the reader passes to
 * its callback, so a whole case compares as one vector. Show prints a tokenized tree as brackets
 * and parentheses, so each tokenizer case compares as one string. Error cases check the exact
 * message text that each stage reports.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "framework/font/DescriptorReader.h"
#include "framework/font/DescriptorTokenizer.h"
#include "framework/font/DescriptorValues.h"

namespace Zestral {
namespace {

using Commands = std::vector<std::pair<int, std::string>>;

// The callback returns true so reading goes on to the end, and it records each command with the
// line the reader gives it.
Commands ReadAll(const std::string& text) {
  Commands commands;
  ReadDescriptorCommands(text, [&](int line, const std::string& command) {
    commands.emplace_back(line, command);
    return true;
  });
  return commands;
}

TEST(DescriptorReader, SplitsCommandsAndCountsLines) {
  struct Case {
    const char* mText;
    Commands mExpected;
  };
  // As these cases show, a command's line is the one holding its semicolon ("\n\n\nZ\n;" gives 5),
  // and # starts a comment only as a line's first non-blank. Quotes protect both ; and #, CR is
  // dropped, an empty command between ";;" is skipped, and trailing text without a semicolon is
  // lost.
  const Case cases[] = {
      {"Define A 1;", {{1, "Define A 1"}}},
      {"  \t# a comment; still comment\nCreateLayer X;", {{2, "CreateLayer X"}}},
      {"Define A 'x;y';", {{1, "Define A 'x;y'"}}},
      {"Define A \"it's;\";", {{1, "Define A \"it's;\""}}},
      {"Define A #1;", {{1, "Define A #1"}}},
      {"A\r\nB;", {{2, "A\nB"}}},
      {"A;;B", {{1, "A"}}},
      {"X;\n# gone\nY;", {{1, "X"}, {3, "\nY"}}},
      {"A 'a\n# kept';", {{2, "A 'a\n# kept'"}}},
      {"A 'a\n' b;", {{2, "A 'a\n' b"}}},
      {"\n\n\nZ\n;", {{5, "Z\n"}}},
      {"#only a comment", {}},
      {"no semicolon at all", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.mText), c.mExpected) << c.mText;
}

TEST(DescriptorReader, StopsAtTheFirstRejectedCommand) {
  int seen = 0;
  // The callback refuses the second command, so the reader stops there, returns false and never
  // hands over "C".
  bool ok = ReadDescriptorCommands("A; B; C;", [&](int, const std::string&) { return ++seen < 2; });
  EXPECT_FALSE(ok);
  EXPECT_EQ(seen, 2);
}

// Singles shown in brackets, lists in parentheses.
std::string Show(const DataElement& element) {
  // The static_casts rely on mIsList alone to tell which element type this is.
  if (!element.mIsList) return "[" + static_cast<const SingleDataElement&>(element).mValue + "]";
  std::string text = "(";
  for (const auto& child : static_cast<const ListDataElement&>(element).mElementVector)
    text += Show(*child);
  return text + ")";
}

TEST(DescriptorTokenizer, BuildsValuesAndLists) {
  struct Case {
    const char* mText;
    const char* mExpected;
  };
  // Commas, tabs and newlines separate like blanks, and quoted tokens keep their quotes and any
  // doubled quote. A backslash escapes the next character and is removed, while a lone trailing
  // one disappears. A list may be followed straight by a token ("(a)b"), and empty text gives an
  // empty list.
  const Case cases[] = {
      {"Define A 1", "([Define][A][1])"},
      {"a,b\tc\nd", "([a][b][c][d])"},
      {"f (1 2) ((3))", "([f]([1][2])(([3])))"},
      {"f (1,2)", "([f]([1][2]))"},
      {"f 'a b' \"c,d\"", "([f]['a b'][\"c,d\"])"},
      {"f 'a(b)'", "([f]['a(b)'])"},
      {"f '\"' \"'\"", "([f]['\"'][\"'\"])"},
      {"f 'it''s'", "([f]['it''s'])"},
      {"f a\\ b\\(", "([f][a b(])"},
      {"f x\\", "([f][x])"},
      {"f (a)b", "([f]([a])[b])"},
      {"(a b)", "(([a][b]))"},
      {"", "()"},
  };
  for (const Case& c : cases) {
    ListDataElement list;
    std::string error;
    ASSERT_TRUE(TokenizeCommand(c.mText, list, error)) << c.mText << ": " << error;
    EXPECT_EQ(Show(list), c.mExpected) << c.mText;
  }
}

TEST(DescriptorTokenizer, ReportsMalformedText) {
  struct Case {
    std::string mText;
    const char* mError;
  };
  // Depth is limited: kMaxListDepth + 1 openings fail, and so does a balanced nesting 100000 deep,
  // which is stopped by the depth check. The check below shows that exactly kMaxListDepth still
  // tokenizes.
  const Case cases[] = {
      {"f a(1)", "Unexpected List Start"},
      {"f (1)(2)", "Unexpected List Start"},
      {"Define L (1\\ (2))", "Unexpected List Start"},  // an escaped blank does not separate
      {"f a\\((1)", "Unexpected List Start"},          // nor does an escaped "("
      {"f )", "Unexpected List End"},
      {"f (1))", "Unexpected List End"},
      {"f 'abc", "Unterminated Single Quotes"},
      {"f \"abc", "Unterminated Double Quotes"},
      {"f '\"abc'\"", "Unterminated Double Quotes"},
      {"f (1 (2", "Unterminated List"},
      {"f " + std::string(kMaxListDepth + 1, '('), "Lists Nested Too Deeply"},
      {"f " + std::string(100000, '(') + std::string(100000, ')'), "Lists Nested Too Deeply"},
  };
  for (const Case& c : cases) {
    ListDataElement list;
    std::string error;
    EXPECT_FALSE(TokenizeCommand(c.mText, list, error)) << c.mText.substr(0, 40);
    EXPECT_EQ(error, c.mError) << c.mText.substr(0, 40);
  }
  ListDataElement list;
  std::string error;
  EXPECT_TRUE(TokenizeCommand(
      "f " + std::string(kMaxListDepth, '(') + std::string(kMaxListDepth, ')'), list, error));
}

TEST(DescriptorValues, Integers) {
  struct Case {
    const char* mText;
    bool mOk;
    int mValue;
  };
  // The whole text must be a decimal or 0x/0X number within int, with no plus sign, no negative
  // hex and no blanks. 0x80000000 fits 32 unsigned bits but is still refused.
  const Case cases[] = {
      {"0", true, 0},
      {"-12", true, -12},
      {"0x1F", true, 31},
      {"0X1f", true, 31},
      {"0xabcdef", true, 0xABCDEF},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0},
      {"0x80000000", false, 0},
      {"99999999999999999999999", false, 0},
      {"1.5", false, 0},
      {"+5", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"0x", false, 0},
      {"-0x5", false, 0},
      {"12a", false, 0},
      {"0xG", false, 0},
      {" 1", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ParseIntegerValue(c.mText, value), c.mOk) << c.mText;
    if (c.mOk) {
      EXPECT_EQ(value, c.mValue) << c.mText;
    }
  }
}

TEST(DescriptorValues, Doubles) {
  struct Case {
    const char* mText;
    bool mOk;
    double mValue;
  };
  // A leading + or - is allowed, and either side of the point may be empty but not both. Exponents
  // and hex are refused.
  const Case cases[] = {
      {"1", true, 1},      {"0.5", true, 0.5}, {"-0.25", true, -0.25}, {"+2", true, 2},
      {".5", true, 0.5},   {"3.", true, 3},    {"1e5", false, 0},      {".", false, 0},
      {"1.2.3", false, 0}, {"", false, 0},     {"abc", false, 0},      {"-", false, 0},
      {"+-1", false, 0},   {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    double value = 0;
    EXPECT_EQ(ParseDoubleValue(c.mText, value), c.mOk) << c.mText;
    if (c.mOk) {
      EXPECT_EQ(value, c.mValue) << c.mText;
    }
  }
}

TEST(DescriptorValues, UnquotingKeepsDoubledQuotes) {
  // Matching outer quotes are stripped and doubled quotes inside collapse to one, so "'''" gives
  // "'". The two-character "''" also gives "'", and "a'b'" is left as it is because it does not
  // start with a quote.
  const std::pair<const char*, const char*> cases[] = {
      {"'it''s'", "it's"}, {"\"a\"", "a"}, {"abc", "abc"},
      {"'a\"b'", "a\"b"},  {"'''", "'"},   {"\"say \"\"hi\"\"\"", "say \"hi\""},
      {"a'b'", "a'b'"},    {"''", "'"},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(UnquoteValue(text), expected) << text;
}

TEST(DescriptorValues, ImmediateValuesAreNotNames) {
  // In these cases a digit, a sign or a quote as the first character makes an immediate value.
  // Letters, underscores, the empty string, "(" and "#" do not.
  for (const char* text : {"1", "-x", "+", "'q", "\"q"})
    EXPECT_TRUE(IsImmediateValue(text)) << text;
  for (const char* text : {"abc", "_1", "", "(", "#1"})
    EXPECT_FALSE(IsImmediateValue(text)) << text;
}

}  // namespace
}  // namespace Zestral
