#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "support/lines.hpp"

namespace kez::test {

/// A console whose answers are given beforehand and whose screen can be read afterwards.
class ScriptedConsole {
 public:
  explicit ScriptedConsole(const Lines& answers = {}) : keyboard_(text_of(answers)) {}

  operator Console&() { return console_; }
  Console* operator->() { return &console_; }

  /// All that has been shown, with the last line ended.
  std::string screen() {
    console_.finish();
    return screen_.str();
  }

 private:
  std::istringstream keyboard_;
  std::ostringstream screen_;
  Console console_{keyboard_, screen_, Answers::scripted};
};

}  // namespace kez::test
