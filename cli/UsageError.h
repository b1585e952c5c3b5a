#pragma once
// A command line that cannot be carried out: the tool says why and ends with status 2.
#include <stdexcept>

namespace tavrin::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavrin::cli
