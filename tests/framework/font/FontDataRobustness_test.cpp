/*
 * Feeds descriptors that are huge, deeply nested, self-multiplying, numerically out of range or
 * full of arbitrary bytes through LoadText. Each one is checked for two things: whether it ends
 * initialized, and whether the host got no message or exactly one naming the expected cause. Every
 * case gets a fresh TestHost, so its collected messages belong to that descriptor alone. A second
 * test checks that colour values far beyond the int range are clamped to its limits rather than
 * wrapped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/framework/font/FontTestSupport.h"

namespace Zestral {
namespace {

using FontTest::LoadText;
using FontTest::TestHost;

// Concatenates line(0) through line(count - 1); a count of zero or less gives an empty string. For
// example, Repeat(2, f) is f(0) + f(1).
std::string Repeat(int count, const std::function<std::string(int)>& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line(i);
  return text;
}

// A descriptor is untrusted: every one of these must end the load with an answer and, when it
// fails, exactly one message naming the cause.
TEST(FontDataRobustness, HostileDescriptorsEndWithAnAnswer) {
  struct Case {
    const char* mName;
    std::string mText;
    bool mOk;
    const char* mError;
  };
  // A list of 1000 ones, used by the wide-copies case so that one small define is copied many
  // times.
  std::string wideList = "(" + Repeat(1000, [](int) { return "1 "; }) + ")";
  // Each row gives the text, whether the load should succeed and, on failure, the cause the single
  // message must name.
  const Case cases[] = {
      {"10 000 defines",
       Repeat(10000, [](int i) { return "Define D" + std::to_string(i) + " (1 2);\n"; }), true, ""},
      {"10 000 layer commands",
       "CreateLayer L;" +
           Repeat(10000, [](int i) { return "LayerSetAscent L " + std::to_string(i) + ";"; }),
       true, ""},
      {"10 000 layers",
       Repeat(10000, [](int i) { return "CreateLayer L" + std::to_string(i) + ";"; }), false,
       "Too Many Layers"},
      {"deep nesting", "Define A " + std::string(200000, '(') + ";", false,
       "Lists Nested Too Deeply"},
      {"nesting grown through defines",
       "Define A0 (1);" + Repeat(100,
                                 [](int i) {
                                   // A(i+1) wraps A(i) in one more list, so 100 defines nest the
                                   // lists 101 deep without any single line being deep.
                                   return "Define A" + std::to_string(i + 1) + " (A" +
                                          std::to_string(i) + ");";
                                 }),
       false, "Lists Nested Too Deeply"},
      {"doubling defines",
       "Define A0 (1 1);" + Repeat(40,
                                   [](int i) {
                                     // Built by appending: GCC 12 at -O3 misreads
                                     // "literal" + std::to_string(...) as an overlapping copy.
                                     std::string prev = "A", next = "A";
                                     prev += std::to_string(i);
                                     next += std::to_string(i + 1);
                                     // A(i+1) holds two copies of A(i), so the size doubles each
                                     // step. By A40 the list would hold 2^41 ones, which the
                                     // loader must refuse instead of building.
                                     return "Define " + next + " (" + prev + " " + prev + ");";
                                   }),
       false, "Descriptor Too Large"},
      {"wide copies",
       "Define A " + wideList + ";Define B (" + Repeat(2000, [](int) { return "A "; }) + ");",
       false, "Descriptor Too Large"},
      {"huge number", "SetDefaultPointSize 999999999999999999999999999999;", false,
       "Invalid Paramater Type"},
      {"huge double", "CreateLayer L; LayerSetColorMult L (1" + std::string(400, '0') + " 1 1 1);",
       false, "Invalid Paramater Type"},
      {"long token", "Define A " + std::string(1 << 20, 'x') + ";", true, ""},
      {"long text without an end", std::string(1 << 20, 'x'), true, ""},
      {"zero bytes", std::string("Define A\0B 1;", 13), true, ""},
      {"all byte values", Repeat(256, [](int i) { return std::string(1, char(i)); }), true, ""},
  };
  // The expectations stream the case name, so a failure says which descriptor broke.
  for (const Case& c : cases) {
    TestHost host;
    auto data = LoadText(&host, c.mText);
    EXPECT_EQ(data->mInitialized, c.mOk) << c.mName;
    if (c.mOk) {
      EXPECT_TRUE(host.mMessages.empty()) << c.mName;
    } else {
      // ASSERT stops the test here, since indexing mMessages[0] below needs exactly one message.
      ASSERT_EQ(host.mMessages.size(), 1u) << c.mName;
      // Matches the "\r\n<message> on Line " part of the ErrorText format and ignores the file
      // name, line number and command.
      std::string expected = std::string("\r\n") + c.mError + " on Line ";
      EXPECT_NE(host.mMessages[0].find(expected), std::string::npos)
          << c.mName << ": " << host.mMessages[0].substr(0, 200);
    }
  }
}

// The two values overflow int: red must clamp to the largest int and green to the smallest.
TEST(FontDataRobustness, HugeLayerValuesStayInRange) {
  TestHost host;
  auto data =
      LoadText(&host, "CreateLayer L; LayerSetColorAdd L (100000000000 -100000000000 0 0);");
  ASSERT_TRUE(data->mInitialized);
  const Color& add = data->mFontLayerMap.at("L")->mColorAdd;
  EXPECT_EQ(add.mRed, 2147483647);
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  EXPECT_EQ(add.mGreen, -2147483647 - 1);
}

}  // namespace
}  // namespace Zestral
