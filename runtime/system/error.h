#pragma once
// The runtime's own failure: thrown by the operations that can fail (a text that is
// not a number, a logarithm of zero, a missing file or printer, ...) and swallowed by
// the skip-on-error construct. Nothing else is ever swallowed.
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

// Thrown by End(): unwinds to the event dispatch, which then quits without running
// any closing handler. Deliberately not derived from std::exception.
struct EndSignal {};

}  // namespace rt
