#include "platform/Latin1.h"

#include <gtest/gtest.h>

namespace {

TEST(Latin1, RoundTripsEveryByte) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Platform::Utf8ToLatin1(Platform::Latin1ToUtf8(all)), all);
}

TEST(Latin1, ForeignAndBrokenTextBecomesQuestionMarks) {
  const struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"caf\xC3\xA9", "caf\xE9"},
      {"\xE2\x82\xAC", "?"},            // euro sign: beyond Latin-1
      {"\xF0\x9F\x98\x80!", "?!"},     // four-byte sequence
      {"a\x80z", "a?z"},               // stray continuation byte
      {"a\xC3", "a?"},                 // cut short at the end
      {"\xC3(", "?("},                 // lead byte without its continuation
      {"\xFF", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(Platform::Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
}

TEST(Latin1, TypedTextLeavesForeignCharactersOut) {
  EXPECT_EQ(Platform::Utf8ToLatin1("a\xE2\x82\xAC" "b\xC3\xA9?\x80", true), "ab\xE9?");
}

}  // namespace
