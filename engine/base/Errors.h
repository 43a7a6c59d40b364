#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Use of a null or destroyed object, or a required object that is not there.
class MissingReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Text that should have been a number, a colour or another value and is not.
class ParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
