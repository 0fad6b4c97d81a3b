#pragma once
#include <string>

namespace Zestral {

// The text forms of single values in a font descriptor.

// Immediate values start with a digit, a sign or a quote; anything else is a name to look up.
bool IsImmediateValue(const std::string& text);

// A text that starts with a quote loses that quote character wherever it stands, except that a
// doubled quote leaves one: 'it''s' reads it's. Other texts come back unchanged.
std::string UnquoteValue(const std::string& text);

// An optional '-' and decimal digits, or "0x"/"0X" and hexadecimal digits. Values outside the
// 32-bit signed range are rejected rather than wrapped.
bool ParseIntegerValue(const std::string& text, int& out);

// An optional sign, digits and at most one decimal point, with at least one digit; no exponent.
bool ParseDoubleValue(const std::string& text, double& out);

std::string ToUpperAscii(std::string text);

}  // namespace Zestral
