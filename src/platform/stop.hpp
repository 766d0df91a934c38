#pragma once

#include <stdexcept>
#include <string>

namespace kez {

/// Ends the run from wherever it is thrown; the suite's only exception. The main program closes
/// the files, shows the text on the error stream and exits with status 1 after a failure.
class Stop : public std::runtime_error {
 public:
  Stop(const std::string& text, bool failure) : std::runtime_error(text), failure_(failure) {}

  bool is_failure() const { return failure_; }

 private:
  bool failure_;
};

/// Ends the run because it cannot go on.
[[noreturn]] inline void fail(const std::string& text) {
  throw Stop(text, true);
}

/// Ends the run because the user wishes it.
[[noreturn]] inline void stop(const std::string& text) {
  throw Stop(text, false);
}

}  // namespace kez
