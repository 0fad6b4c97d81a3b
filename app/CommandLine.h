#pragma once
#include <map>
#include <string>
#include <vector>

namespace Saltmere {

// The program's options, read against one table (CommandLine.cpp): an option is one line there,
// and whoever needs it asks for it by name.
class CommandLine {
 public:
  // False with `error` set for an unknown option or a missing value.
  bool Parse(const std::vector<std::string>& args, std::string& error);

  bool Has(const std::string& option) const { return mValues.count(option) != 0; }
  // The option's value; "" when absent or when it takes none.
  std::string Value(const std::string& option) const;

  // The --help text, one line per option.
  static std::string Usage(const std::string& program);

 private:
  std::map<std::string, std::string> mValues;
};

}  // namespace Saltmere
