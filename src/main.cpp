#include <unistd.h>

#include <csignal>
#include <iostream>

#include "platform/interrupt.hpp"
#include "programs.hpp"

int main() {
  // A closed pipe or a file-size limit is a failed write, to be reported with the files closed.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  kez::end_input_on_interrupt();

  std::ios::sync_with_stdio(false);
  if (isatty(STDOUT_FILENO) != 0) std::cout << std::unitbuf;
  const auto answers = isatty(STDIN_FILENO) != 0 ? kez::Answers::typed : kez::Answers::scripted;
  kez::Console console(std::cin, std::cout, answers);
  return kez::run_suite(console, std::cerr, kez::local_time, KEZ_SAYINGS_FILE);
}
