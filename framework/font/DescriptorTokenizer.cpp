/*
 * Turns one command into a tree of DataElements. A Tokenizer keeps a stack of open lists, starting
 * with the caller's top list, and a pointer to the token being built; that token is created only
 * when its first character arrives, inside the innermost list. Separators end the token, '('
 * pushes a new list and ')' pops one. The result is false with a reason when a quote or list is
 * left open, or when a parenthesis appears where it may not.
 */
#include "framework/font/DescriptorTokenizer.h"

#include <vector>

namespace Zestral {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == ','; }

class Tokenizer {
 public:
  explicit Tokenizer(ListDataElement& top) : mOpen{&top} {}

  bool Run(const std::string& text, std::string& error) {
    // A list opens only at the start or after a separator or "(" as written; an escaped one is
    // text like any other character.
    bool listMayOpen = true;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\\') {
        // A trailing backslash is dropped. An escaped character joins the token even if it is a
        // quote, separator or parenthesis.
        if (++i < text.size()) Append(text[i]);
        listMayOpen = false;
        continue;
      }
      if (!Step(c, listMayOpen, error)) return false;
      // In "a(b)" the '(' follows 'a' and is rejected, but "a (b)" opens a list.
      listMayOpen = IsSeparator(c) || c == '(';
    }
    if (mInSingle)
      error = "Unterminated Single Quotes";
    else if (mInDouble)
      error = "Unterminated Double Quotes";
    else if (mOpen.size() > 1)
      error = "Unterminated List";
    return error.empty();
  }

 private:
  bool Step(char c, bool listMayOpen, std::string& error) {
    bool quoted = mInSingle || mInDouble;
    if (c == '\'' && !mInDouble)
      mInSingle = !mInSingle;
    else if (c == '"' && !mInSingle)
      mInDouble = !mInDouble;
    else if (!quoted && IsSeparator(c))
      return EndToken();
    else if (!quoted && c == '(')
      return OpenList(listMayOpen, error);
    else if (!quoted && c == ')')
      return CloseList(error);
    Append(c);
    return true;
  }

  void Append(char c) {
    if (!mToken) {
      mToken = new SingleDataElement();
      // The list takes ownership at once; mToken is only a handle for appending.
      mOpen.back()->mElementVector.emplace_back(mToken);
    }
    mToken->mValue += c;
  }

  bool EndToken() {
    mToken = nullptr;
    return true;
  }

  bool OpenList(bool allowed, std::string& error) {
    if (!allowed) {
      error = "Unexpected List Start";
      return false;
    }
    // The top list counts in mOpen, so up to kMaxListDepth lists may be open inside it, and the
    // next one is refused.
    if (static_cast<int>(mOpen.size()) > kMaxListDepth) {
      error = "Lists Nested Too Deeply";
      return false;
    }
    EndToken();
    auto* list = new ListDataElement();
    mOpen.back()->mElementVector.emplace_back(list);
    mOpen.push_back(list);
    return true;
  }

  bool CloseList(std::string& error) {
    // Only the caller's top list is open, so there is nothing to close.
    if (mOpen.size() == 1) {
      error = "Unexpected List End";
      return false;
    }
    EndToken();
    mOpen.pop_back();
    return true;
  }

  std::vector<ListDataElement*> mOpen;
  SingleDataElement* mToken = nullptr;
  bool mInSingle = false, mInDouble = false;
};

}  // namespace

bool TokenizeCommand(const std::string& text, ListDataElement& out, std::string& error) {
  error.clear();
  return Tokenizer(out).Run(text, error);
}

}  // namespace Zestral
