#pragma once
#include <map>
#include <string>

namespace Zestral {

// Replaces each %name% of one template line by its value ("" for an unknown name). The search
// starts again at the line's beginning after every replacement, so values may hold variables;
// a single '%' with no partner ends the search. A value that names itself cannot grow the line
// for ever: past a fixed number of replacements the rest is left as it is.
std::string SubstituteTemplateLine(std::string line,
                                   const std::map<std::string, std::string>& variables);

// The whole template, line by line (LF or CR LF ends kept).
std::string FillTemplate(const std::string& text,
                         const std::map<std::string, std::string>& variables);

}  // namespace Zestral
