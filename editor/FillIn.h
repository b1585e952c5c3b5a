#pragma once
// A message of the string table with its blanks filled: %1 is the first argument, %2
// the second, and so on up to %9. A % followed by anything else stays as it is.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrin {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace tavrin
