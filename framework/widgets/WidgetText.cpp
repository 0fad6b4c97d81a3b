// Widget's text and digit helpers.
#include <algorithm>
#include <string>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

namespace {

// Maps one hex digit of either case to 0..15; -1 marks anything else, which the caller takes as
// "no colour code here".
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "^RRGGBBx" at `pos`; false if there is no complete code there (it is then plain text).
// A code must be followed by at least one more character.
bool ParseColorCode(const std::string& text, size_t pos, Color& color) {
  // Needs size > pos + 8, so from pos there must be the caret, six hex digits and at least two
  // more characters; a shorter tail is drawn as plain text.
  if (pos + 8 >= text.size()) return false;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    int hi = HexValue(text[pos + 1 + 2 * i]), lo = HexValue(text[pos + 2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    // The high digit comes first: "A0" gives 10 * 16 + 0 = 160.
    rgb[i] = hi * 16 + lo;
  }
  color = Color(rgb[0], rgb[1], rgb[2]);
  return true;
}

}  // namespace

void Widget::DrawCenteredLine(Graphics* g, int y, const std::string& text, const Color& color,
                              const Color& shadowColor) {
  // Centred on the widget's own width; text wider than the widget gets a negative x and spills
  // past both edges.
  int x = (mWidth - g->StringWidth(text)) / 2;
  g->SetColor(shadowColor);
  // The shadow is drawn first, one right and two down, so the main text then covers most of it.
  g->DrawString(text, x + 1, y + 2);
  g->SetColor(color);
  g->DrawString(text, x, y);
}

void Widget::DrawCenteredLine(Graphics* g, int y, const std::string& text) {
  g->DrawString(text, (mWidth - g->StringWidth(text)) / 2, y);
}

int Widget::DrawColoredText(Graphics* g, const std::string& text, int x, int y, int width,
                            int justification, bool draw) {
  // Justification 0 centres and any positive value right-aligns within width; a negative value
  // keeps x as given. The text is measured first with draw false, which changes no colour.
  if (draw && justification >= 0) {
    int textWidth = DrawColoredText(g, text, 0, 0, 0, -1, false);
    // With width 100 and text 60 wide, centring adds 20 and right alignment adds 40.
    x += justification == 0 ? (width - textWidth) / 2 : width - textWidth;
  }
  int total = 0;
  std::string run;
  auto flush = [&] {
    if (run.empty()) return;
    if (draw) g->DrawString(run, x + total, y);
    total += g->StringWidth(run);
    run.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    Color color;
    if (text[i] != '^') {
      run += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '^') {
      run += '^';
      ++i;
    } else if (ParseColorCode(text, i, color)) {
      flush();
      // Measuring leaves the colour alone: a caller measures text it has not drawn yet.
      if (draw) g->SetColor(color);
      // With the loop's own increment this skips eight characters: the caret, six digits and the
      // one after them.
      i += 7;
    } else {
      // A lone or malformed caret is kept as text.
      run += '^';
    }
  }
  flush();
  return total;
}

int Widget::DrawWrappedText(Graphics* g, const Rect& rect, const std::string& text,
                            int lineSpacing, int justification) {
  TextDrawer* font = g->GetFont();
  if (!font) return 0;
  Color saved = g->GetColor();
  if (lineSpacing == -1) lineSpacing = font->GetLineSpacing();
  int baseline = rect.mY + font->GetAscent() - font->GetAscentPadding();
  int lines = 0;
  std::string line;
  auto endLine = [&](const std::string& content) {
    DrawColoredText(g, content, rect.mX, baseline, rect.mWidth, justification);
    baseline += lineSpacing;
    ++lines;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos >= text.size()) break;
    // A newline ends the line even when it is empty, which gives a blank line.
    if (text[pos] == '\n') {
      endLine(line);
      line.clear();
      ++pos;
      continue;
    }
    // npos is the largest size_t, so min picks the nearer delimiter and yields npos only when
    // neither is found.
    size_t end = std::min(text.find('\n', pos), text.find(' ', pos));
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(pos, end - pos);
    std::string candidate = line.empty() ? word : line + " " + word;
    if (DrawColoredText(g, candidate, 0, 0, 0, -1, false) <= rect.mWidth) {
      line = candidate;
      pos = end;
    } else if (line.empty()) {
      // A word wider than the rectangle is cut; at least one character per line keeps a
      // rectangle narrower than one letter from stalling.
      size_t keep = word.size() > 1 ? word.size() - 1 : 1;
      // Shrinks the prefix until it fits, but never below one character.
      while (keep > 1 && DrawColoredText(g, word.substr(0, keep), 0, 0, 0, -1, false) > rect.mWidth)
        --keep;
      endLine(word.substr(0, keep));
      pos += keep;
    } else {
      endLine(line);
      // pos is left unchanged, so the next pass tries the same word on the empty line.
      line.clear();  // the word is taken again, on an empty line
    }
  }
  if (!line.empty()) endLine(line);
  // Colour codes change the graphics colour, so the caller's colour is put back.
  g->SetColor(saved);
  if (lines == 0) return 0;
  // For 3 lines with spacing 20, ascent 15, no padding and descent 5, the baseline ends at 75; the
  // last line's baseline is 55, giving a height of 60.
  return baseline - rect.mY - lineSpacing + font->GetDescent();
}

int Widget::WrappedTextHeight(Graphics* g, int width, const std::string& text, int lineSpacing) {
  // The drawing pass with justification -1 and height 0 serves only to count the height.
  Graphics scratch;  // draws into nothing
  scratch.SetFont(g->GetFont());
  return DrawWrappedText(&scratch, Rect(0, 0, width, 0), text, lineSpacing, -1);
}

void Widget::DrawDigitStrip(Graphics* g, int number, int x, int y, Image* strip, int spacing) {
  if (!strip || number < 0) return;
  // The strip holds ten equal cells, and digit d is taken from x = d * cellWidth.
  int cellWidth = strip->GetWidth() / 10;
  for (char digit : std::to_string(number)) {
    g->DrawImage(strip, x, y, Rect((digit - '0') * cellWidth, 0, cellWidth, strip->GetHeight()));
    x += cellWidth + spacing;
  }
}

}  // namespace Zestral
