/*
 * Reads the program's arguments against one static option table and answers questions about them.
 * Parse walks the arguments in order and looks each one up by exact name. An option that takes a
 * value also consumes the next argument. Each name found is stored with its value, or "" for a
 * flag, and Has and Value read that map. Usage builds the help text from the same table, so every
 * option is described exactly once.
 */
#include "app/CommandLine.h"

#include <algorithm>

namespace Saltmere {

namespace {

struct Option {
  const char* name;
  const char* value;  // the value's name in the usage text; null for a flag
  const char* help;
};

// The order here is the order of the lines in the Usage text.
const Option kOptions[] = {
    {"--help", nullptr, "show this help and exit"},
    {"--version", nullptr, "show the version and exit"},
    {"--windowed", nullptr, "play in a window this time, whatever the stored choice"},
    {"--fullscreen", nullptr, "play full screen this time, whatever the stored choice"},
    {"--record", "FILE", "write the session's input journal to FILE"},
    {"--replay", "FILE", "replay the input journal FILE instead of taking input"},
    {"--headless", nullptr, "with --replay: no window, no sound device, as fast as it goes"},
};

const Option* Find(const std::string& name) {
  auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                         [&](const Option& o) { return name == o.name; });
  // The iterator is a pointer into the array, so it is returned as the option itself.
  return it == std::end(kOptions) ? nullptr : it;
}

}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  // Clears the map first, so a second Parse never keeps options from an earlier call.
  mValues.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    const Option* option = Find(args[i]);
    if (!option) {
      error = "unknown option '" + args[i] + "'";
      return false;
    }
    std::string value;
    if (option->value) {
      // The next argument is taken whatever it is, as long as it is non-empty: "--record --help"
      // records to a file named "--help".
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = std::string(option->name) + " needs " + option->value;
        return false;
      }
      value = args[++i];
    }
    // A repeated option keeps its last value.
    mValues[option->name] = value;
  }
  return true;
}

std::string CommandLine::Value(const std::string& option) const {
  auto it = mValues.find(option);
  return it == mValues.end() ? std::string() : it->second;
}

std::string CommandLine::Usage(const std::string& program) {
  std::string text = "Usage: " + program + " [options]\n\nOptions:\n";
  for (const Option& o : kOptions) {
    std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    // Pads the left part so help starts at column 22, or at least two spaces later. For example, "
    // --record FILE" (15 characters) gets seven spaces.
    left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
    text += left + o.help + "\n";
  }
  return text;
}

}  // namespace Saltmere
