/*
 * Loads descriptor text through a test host and checks what each command leaves in the font's
 * data: layers and their settings, defines, character tables, colours, shared images, and the
 * messages errors produce. The host serves images by path, starting with a 16x8 fonts/glyphs.png,
 * and records every message and every image path it loads. Good wraps text that must load cleanly
 * in an ImageFont, and Layer reaches a layer through the upper-cased keys of mFontLayerMap. An
 * error ends the load with one message naming file, error, line and command, and no later command
 * runs. A repeated layer name is reported but loading goes on.
 */
#include <gtest/gtest.h>

#include "framework/font/ImageFont.h"
#include "tests/framework/font/FontTestSupport.h"

namespace Zestral {
namespace {

using FontTest::ErrorText;
using FontTest::LoadText;
using FontTest::TestHost;

class FontDataCommands : public ::testing::Test {
 protected:
  // Its 16 by 8 size is the bound the out-of-bounds image rectangle cases are measured against.
  FontDataCommands() { mHost.mImages["fonts/glyphs.png"] = {16, 8, 0xFFFFFFFF}; }

  // A font over text that must load without a message.
  std::unique_ptr<ImageFont> Good(const std::string& text) {
    auto data = LoadText(&mHost, text);
    EXPECT_TRUE(data->mInitialized) << text;
    EXPECT_EQ(mHost.mMessages, std::vector<std::string>()) << text;
    // release hands ownership of the loaded data to the ImageFont.
    return std::make_unique<ImageFont>(data.release());
  }

  static FontLayer& Layer(FontData& data, const std::string& name) {
    // at() throws when the name is missing, and the map's keys are upper case, so callers pass
    // names like "MAIN".
    return *data.mFontLayerMap.at(name);
  }
  static FontLayer& Layer(ImageFont& font, const std::string& name) {
    return Layer(*font.mFontData, name);
  }

  TestHost mHost;
};

TEST_F(FontDataCommands, CommandNamesAndLayerNamesIgnoreCase) {
  // Commands and layer names match in any case, and "Main" is stored under the key MAIN.
  auto font = Good("cReAtElAyEr Main; layersetascent MAIN 7; LAYERSETSPACING main 2;");
  EXPECT_EQ(Layer(*font, "MAIN").mAscent, 7);
  EXPECT_EQ(Layer(*font, "MAIN").mSpacing, 2);
}

TEST_F(FontDataCommands, DefinesStoreTextsCopiesAndResolvedLists) {
  auto font = Good(
      "Define Undefined Foo;"
      "Define Number 0x10;"
      "Define List (1 'it''s' Number (Number));"
      "Define Copy list;"
      "Define Quoted 'a b';"
      "Define Redone 1; Define redone 2;"
      "CreateHorzSpanRectList Spans (10 20 0 30) (5 7);");
  // "Foo" names no define, so it is stored as the bare word. Define lookups ignore case.
  EXPECT_EQ(font->GetDefine("undefined"), "Foo");
  // Lists are stored with ", " separators, element quotes stripped, doubled quotes collapsed, and
  // names inside the list replaced by their define's text ("0x10", not 16). Naming a list define
  // copies that text.
  EXPECT_EQ(font->GetDefine("LIST"), "(1, it's, 0x10, (0x10))");
  EXPECT_EQ(font->GetDefine("Copy"), "(1, it's, 0x10, (0x10))");
  // A quoted single value keeps its quotes, unlike a quoted element inside a list.
  EXPECT_EQ(font->GetDefine("Quoted"), "'a b'");
  EXPECT_EQ(font->GetDefine("Redone"), "2");
  // Each width from (5 7) becomes a rectangle's third field, and x advances by the widths before
  // it: (10,20,5,30), then x = 10 + 5 = 15 for (15,20,7,30).
  EXPECT_EQ(font->GetDefine("Spans"), "((10, 20, 5, 30), (15, 20, 7, 30))");
  // An unknown name gives the empty string.
  EXPECT_EQ(font->GetDefine("Missing"), "");
}

TEST_F(FontDataCommands, ParametersReadThroughDefines) {
  auto font = Good(
      "Define Size 12; SetDefaultPointSize size;"
      "Define Chars ('a' 'b'); Define Widths (3 0x4);"
      "CreateLayer L; LayerSetCharWidths L Chars Widths;"
      "Define Tag 'Bold;Face'; LayerRequireTags L (Tag 'plain');"
      "LayerExcludeTags L ('it''s');");
  EXPECT_EQ(font->mFontData->mDefaultPointSize, 12);
  EXPECT_EQ(Layer(*font, "L").mCharData[uint8_t('a')].mWidth, 3);
  EXPECT_EQ(Layer(*font, "L").mCharData[uint8_t('b')].mWidth, 4);
  // Tags are upper-cased. 'Bold;Face' stays one tag because the reader keeps ; inside quotes.
  EXPECT_EQ(Layer(*font, "L").mRequiredTags, (std::vector<std::string>{"BOLD;FACE", "PLAIN"}));
  EXPECT_EQ(Layer(*font, "L").mExcludedTags, (std::vector<std::string>{"IT'S"}));
}

TEST_F(FontDataCommands, CharacterListsSkipEntriesThatAreNotOneCharacter) {
  auto font = Good(
      "CreateLayer L;"
      "LayerSetCharWidths L ('a' 'ab' \"c\" ',') (3 4 5 6);"
      "LayerSetCharOrders L ('a' '' 'b') (1 2 3);"
      "SetCharMap ('x' 'yz' 'q') ('X' 'Y' 'QQ');"
      "LayerSetKerningPairs L ('AV' 'x' 'To') (-3 9 200);");
  // Entries that are not exactly one character are skipped but still use up their paired value:
  // 'ab' takes 4, leaving b at width 0, and '' takes order 2, so b gets 3. 'yz' is skipped, 'QQ'
  // leaves q unmapped, and the 'x' kerning entry is skipped. The kerning value 200 becomes 200 -
  // 256 = -56.
  const FontLayer& l = Layer(*font, "L");
  EXPECT_EQ(l.mCharData[uint8_t('a')].mWidth, 3);
  EXPECT_EQ(l.mCharData[uint8_t('b')].mWidth, 0);
  EXPECT_EQ(l.mCharData[uint8_t('c')].mWidth, 5);
  EXPECT_EQ(l.mCharData[uint8_t(',')].mWidth, 6);
  EXPECT_EQ(l.mCharData[uint8_t('b')].mOrder, 3);
  EXPECT_EQ(font->mFontData->mCharMap[uint8_t('x')], 'X');
  EXPECT_EQ(font->mFontData->mCharMap[uint8_t('y')], 'y');
  EXPECT_EQ(font->mFontData->mCharMap[uint8_t('q')], 'q');
  EXPECT_EQ(l.mCharData[uint8_t('A')].mKerningOffsets[uint8_t('V')], -3);
  EXPECT_EQ(l.mCharData[uint8_t('T')].mKerningOffsets[uint8_t('o')], -56);  // kept as a signed byte
}

TEST_F(FontDataCommands, LayerSettings) {
  auto font = Good(
      "CreateLayer L;"
      "LayerSetColorMult L (1 0.5 0 1); LayerSetColorAdd L (0.2 -0 +1 '.5');"
      "LayerSetOffset L (-3 4); LayerSetDrawMode L 1; LayerPointRange L 8 -1;"
      "LayerSetPointSize L 10; LayerSetAscentPadding L 2; LayerSetLineSpacingOffset L -1;"
      "LayerSetBaseOrder L -1;"
      "LayerSetImage L glyphs.png;"
      "LayerSetImageMap L ('A' 'B') ((0 0 4 8) (4 2 12 6));"
      "LayerSetCharOffsets L ('A') ((1 -2));"
      "CreateLayerFrom Copy L; LayerSetAscent Copy 9;");
  const FontLayer& l = Layer(*font, "L");
  // Components from 0 to 1 are scaled by 255 and truncated: 0.5 gives 127, 0.2 gives 51, -0 gives
  // 0 and +1 gives 255. The quoted '.5' also gives 127, so quotes are stripped before parsing.
  EXPECT_EQ(l.mColorMult, Color(255, 127, 0, 255));
  EXPECT_EQ(l.mColorAdd, Color(51, 0, 255, 127));
  EXPECT_EQ(l.mOffsetX, -3);
  EXPECT_EQ(l.mOffsetY, 4);
  EXPECT_EQ(l.mDrawMode, 1);
  EXPECT_EQ(l.mMinPointSize, 8);
  EXPECT_EQ(l.mMaxPointSize, -1);
  EXPECT_EQ(l.mPointSize, 10);
  EXPECT_EQ(l.mAscentPadding, 2);
  EXPECT_EQ(l.mLineSpacingOffset, -1);
  EXPECT_EQ(l.mBaseOrder, -1);
  EXPECT_EQ(l.mCharData[uint8_t('B')].mImageRect, Rect(4, 2, 12, 6));
  EXPECT_EQ(l.mDefaultHeight, 8);
  EXPECT_EQ(l.mCharData[uint8_t('A')].mOffsetX, 1);
  EXPECT_EQ(l.mCharData[uint8_t('A')].mOffsetY, -2);
  // CreateLayerFrom copies the image map and image of L. Setting the copy's ascent to 9 leaves L's
  // ascent at 0.
  const FontLayer& copy = Layer(*font, "COPY");
  EXPECT_EQ(copy.mAscent, 9);
  EXPECT_EQ(l.mAscent, 0);
  EXPECT_EQ(copy.mCharData[uint8_t('B')].mImageRect, Rect(4, 2, 12, 6));
  EXPECT_EQ(copy.mImage, l.mImage);
}

TEST_F(FontDataCommands, ImagesAreFoundBesideTheDescriptorAndLoadedOnce) {
  mHost.mImages["data/art/a.png"] = {4, 4, 0xFFFFFFFF};
  // In C++ "..\\\\art" becomes "..\\art" in the text, and the tokenizer's escape makes it
  // "..\art". Both spellings resolve beside data/fonts to data/art/a.png, which the host loads
  // only once.
  auto data = LoadText(&mHost,
                       "CreateLayer One; LayerSetImage One ..\\\\art\\\\a.png;"
                       "CreateLayer Two; LayerSetImage Two '../art/./a.png';",
                       "data\\fonts\\f.txt");
  ASSERT_TRUE(data->mInitialized);
  EXPECT_EQ(mHost.mLoadedPaths, std::vector<std::string>{"data/art/a.png"});
  EXPECT_EQ(Layer(*data, "ONE").mImage, Layer(*data, "TWO").mImage);
}

TEST_F(FontDataCommands, ARepeatedLayerNameIsReportedAndLoadingGoesOn) {
  auto data =
      LoadText(&mHost, "CreateLayer A; CreateLayer a; CreateLayerFrom A A;\nLayerSetAscent A 5;");
  EXPECT_TRUE(data->mInitialized);
  EXPECT_EQ(mHost.mMessages.size(), 2u);
  // The command text keeps the blank that followed the previous semicolon.
  EXPECT_EQ(mHost.mMessages[0],
            ErrorText("fonts/test.txt", "Layer Already Exists", 1, " CreateLayer a"));
  ASSERT_EQ(data->mFontLayerList.size(), 3u);
  EXPECT_EQ(data->mFontLayerList[0]->mAscent, 5);
  EXPECT_EQ(data->mFontLayerList[1]->mAscent, 0);
}

TEST_F(FontDataCommands, ErrorsStopTheLoadWithTheirLineAndCommand) {
  struct Case {
    const char* mText;
    const char* mError;
    int mLine;
    const char* mCommand;
  };
  // Lines count from the line of the semicolon, and the command keeps its leading newline.
  // Rejected as parameter types are values past int, a draw mode of 2, colours without four parts,
  // a single where a list is needed (directly or through a define), and a nested list among
  // characters. Rectangles fail when they reach past 16x8, are negative, or overflow at 2147483647
  // + 1, and "../../up.png" climbs out of reach.
  const Case cases[] = {
      {"Frobnicate;", "Unknown Command", 1, "Frobnicate"},
      {"Define;", "Invalid Number of Parameters", 1, "Define"},
      {"CreateLayer L;\nLayerSetAscent L 1 2;", "Invalid Number of Parameters", 2,
       "\nLayerSetAscent L 1 2"},
      {"(a) b;", "Missing Command", 1, "(a) b"},
      {"Define 1A 5;", "Invalid Paramater Type", 1, "Define 1A 5"},
      {"Define 'A' 5;", "Invalid Paramater Type", 1, "Define 'A' 5"},
      {"Define (A) 5;", "Invalid Paramater Type", 1, "Define (A) 5"},
      {"Define A (B);", "Unable to Dereference \"B\"", 1, "Define A (B)"},
      {"CreateLayer L; LayerSetCharWidths L Chars (1);", "Unable to Dereference \"Chars\"", 1,
       " LayerSetCharWidths L Chars (1)"},
      {"LayerSetAscent Nope 3;", "Undefined Layer", 1, "LayerSetAscent Nope 3"},
      {"CreateLayer L;\n\nLayerSetAscent L 1.5;", "Invalid Paramater Type", 3,
       "\nLayerSetAscent L 1.5"},
      {"CreateLayer L;LayerSetAscent L 99999999999;", "Invalid Paramater Type", 1,
       "LayerSetAscent L 99999999999"},
      {"CreateLayer L;LayerSetDrawMode L 2;", "Invalid Paramater Type", 1, "LayerSetDrawMode L 2"},
      {"CreateLayer L;LayerSetColorMult L (1 1 1);", "Invalid Paramater Type", 1,
       "LayerSetColorMult L (1 1 1)"},
      {"CreateLayer L;LayerSetOffset L 5;", "Invalid Paramater Type", 1, "LayerSetOffset L 5"},
      {"Define N 3; CreateLayer L;LayerSetOffset L N;", "Invalid Paramater Type", 1,
       "LayerSetOffset L N"},
      {"Define P (1 2);SetDefaultPointSize P;", "Invalid Paramater Type", 1,
       "SetDefaultPointSize P"},
      {"CreateLayer L;LayerSetCharWidths L ('a' ('b')) (1 2);", "Invalid Paramater Type", 1,
       "LayerSetCharWidths L ('a' ('b')) (1 2)"},
      {"CreateLayer L;LayerSetCharWidths L ('a' 'b') (1);", "List Size Mismatch", 1,
       "LayerSetCharWidths L ('a' 'b') (1)"},
      {"SetCharMap ('a' 'b') ('c');", "List Size Mismatch", 1, "SetCharMap ('a' 'b') ('c')"},
      {"CreateLayer L;LayerSetImageMap L ('a') ((0 0 1 1));", "Layer image not set", 1,
       "LayerSetImageMap L ('a') ((0 0 1 1))"},
      {"CreateLayer L;LayerSetImage L missing.png;", "Failed to Load Image", 1,
       "LayerSetImage L missing.png"},
      {"CreateLayer L;LayerSetImage L ../../up.png;", "Failed to Load Image", 1,
       "LayerSetImage L ../../up.png"},
      {"CreateLayer L;LayerSetImage L glyphs.png;LayerSetImageMap L ('a') ((13 0 4 8));",
       "Image rectangle out of bounds", 1, "LayerSetImageMap L ('a') ((13 0 4 8))"},
      {"CreateLayer L;LayerSetImage L glyphs.png;LayerSetImageMap L ('a') ((0 -1 4 8));",
       "Image rectangle out of bounds", 1, "LayerSetImageMap L ('a') ((0 -1 4 8))"},
      {"CreateLayer L;LayerSetImage L glyphs.png;LayerSetImageMap L ('a') ((4 4 -2 2));",
       "Image rectangle out of bounds", 1, "LayerSetImageMap L ('a') ((4 4 -2 2))"},
      {"CreateLayer L;LayerSetImage L glyphs.png;LayerSetImageMap L ('a') ((2147483647 0 1 1));",
       "Image rectangle out of bounds", 1, "LayerSetImageMap L ('a') ((2147483647 0 1 1))"},
      {"CreateLayer L;LayerSetImage L glyphs.png;LayerSetImageMap L ('a') ((0 0 4));",
       "Invalid Paramater Type", 1, "LayerSetImageMap L ('a') ((0 0 4))"},
      {"Define A (1;", "Unterminated List", 1, "Define A (1"},
      {"Define A a(1);", "Unexpected List Start", 1, "Define A a(1)"},
      {"Define L (1\\ (2));", "Unexpected List Start", 1, "Define L (1\\ (2))"},
  };
  for (const Case& c : cases) {
    TestHost host;
    host.mImages["fonts/glyphs.png"] = {16, 8, 0xFFFFFFFF};
    // Appending a CreateLayer after the failing text shows whether any command still runs after an
    // error.
    auto data = LoadText(&host, std::string(c.mText) + "\nCreateLayer After;");
    EXPECT_FALSE(data->mInitialized) << c.mText;
    EXPECT_EQ(host.mMessages,
              std::vector<std::string>{ErrorText("fonts/test.txt", c.mError, c.mLine, c.mCommand)})
        << c.mText;
    EXPECT_EQ(data->mFontLayerMap.count("AFTER"), 0u) << c.mText;
  }
}

TEST_F(FontDataCommands, LoadFailsSilentlyForAMissingFileOrASecondLoad) {
  FontData missing;
  // A file the host cannot supply fails the load without a message.
  EXPECT_FALSE(missing.Load(&mHost, "no/such/font.txt"));
  auto font = Good("CreateLayer L;");
  // Data that has already loaded refuses a second load and adds no layer M.
  EXPECT_FALSE(font->mFontData->LoadFromText(&mHost, "fonts/test.txt", "CreateLayer M;"));
  EXPECT_EQ(font->mFontData->mFontLayerMap.count("M"), 0u);
  EXPECT_TRUE(mHost.mMessages.empty());
}

TEST_F(FontDataCommands, ErrorsWithoutAHostShowNothing) {
  FontData data;
  // With no host, the error is still a failed load but has nowhere to be reported.
  EXPECT_FALSE(data.LoadFromText(nullptr, "f.txt", "Frobnicate;"));
}

}  // namespace
}  // namespace Zestral
