/*
 * Reads scalar values from descriptor tokens. It tests whether text looks like a literal, removes
 * quotes while keeping a doubled quote as one, and parses ints in decimal or hex with 32-bit range
 * checks. It also parses decimal doubles, checking the syntax before std::from_chars, and
 * upper-cases ASCII.
 */
#include "framework/font/DescriptorValues.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace Zestral {

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  // Letters beyond the base are refused: 'a' in base 10 gives -1.
  return value < base ? value : -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsImmediateValue(const std::string& text) {
  if (text.empty()) return false;
  char c = text[0];
  return IsDigit(c) || c == '-' || c == '+' || c == '\'' || c == '"';
}

std::string UnquoteValue(const std::string& text) {
  // Only text that starts with a quote is changed; any other text is returned as it is.
  if (text.empty() || (text[0] != '\'' && text[0] != '"')) return text;
  char quote = text[0];
  std::string out;
  bool previousDropped = false;
  // Each quote of the opening kind is dropped unless it directly follows a dropped one, so 'it''s'
  // gives it's.
  for (char c : text) {
    if (c != quote) {
      out += c;
      previousDropped = false;
    } else if (previousDropped) {
      out += c;
      previousDropped = false;
    } else {
      previousDropped = true;
    }
  }
  return out;
}

bool ParseIntegerValue(const std::string& text, int& out) {
  size_t pos = 0;
  int base = 10;
  bool negative = false;
  // A hex prefix takes no sign and needs a digit after it. "0x" alone fails the size test, is read
  // as decimal, and fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    pos = 2;
  } else if (!text.empty() && text[0] == '-') {
    negative = true;
    pos = 1;
  }
  if (pos >= text.size()) return false;
  // The negative limit is 2147483648, one more than the positive limit, so "-2147483648" parses.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    int digit = DigitValue(text[pos], base);
    if (digit < 0) return false;
    value = value * base + digit;
    // Checking after every digit stops a long input before the int64 value could overflow.
    if (value > limit) return false;
  }
  out = static_cast<int>(negative ? -value : value);
  return true;
}

bool ParseDoubleValue(const std::string& text, double& out) {
  // std::from_chars does not accept a leading '+', so the '+' is skipped, while a '-' is left in.
  // A text such as "+-1" fails on the '-'.
  size_t start = (!text.empty() && text[0] == '+') ? 1 : 0;
  size_t pos = (start == 0 && !text.empty() && text[0] == '-') ? 1 : start;
  bool digits = false, point = false;
  for (; pos < text.size(); ++pos) {
    char c = text[pos];
    if (c == '.' && !point)
      point = true;
    else if (IsDigit(c))
      digits = true;
    else
      return false;
  }
  // A lone "." or "-" has no digit and fails.
  if (!digits) return false;
  // The syntax is checked above; from_chars rounds correctly and ignores the locale.
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data() + start, end, out);
  // An out-of-range result and leftover characters both count as failure.
  return error == std::errc() && last == end;
}

std::string ToUpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace Zestral
