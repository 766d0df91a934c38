#pragma once

#include <string>

#include "support/in_folder.hpp"

namespace kez::test {

/// How a run of the real program went.
struct Transcript {
  int status;
  std::string screen;
  std::string errors;
};

/// A test that holds dialogues with the real program, in a temporary folder.
class Dialogue : public InFolder {
 protected:
  /// Runs the program with these answers, from the menu's question on.
  static Transcript attempt(const Lines& answers);

  /// The same for a run that must end normally and use every answer. Returns the screen.
  static std::string run(const Lines& answers);

  /// Runs the program with these answers, and sends it `signal` while it waits for the next.
  static Transcript interrupt(const Lines& answers, int signal);

  /// Runs the program with all these answers, and sends it `signal` while it works: once it has
  /// filled a screen that is not read until then.
  static Transcript interrupt_at_work(const Lines& answers, int signal);
};

}  // namespace kez::test
