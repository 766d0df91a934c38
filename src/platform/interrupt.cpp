#include "platform/interrupt.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/stop.hpp"

namespace kez {
namespace {

// A signal handler reaches nothing but static storage, so these three flags are; being
// constant-initialised, they need no guard.

/// Whether an answer is awaited.
volatile std::sig_atomic_t& awaiting_answer() {
  static volatile std::sig_atomic_t awaiting = 0;
  return awaiting;
}

/// Whether Ctrl-C ended the input. It stays so for the rest of the run.
volatile std::sig_atomic_t& interrupted() {
  static volatile std::sig_atomic_t was_interrupted = 0;
  return was_interrupted;
}

/// Whether a signal came while no answer was awaited, and the run has not stopped for it yet.
volatile std::sig_atomic_t& interrupted_at_work() {
  static volatile std::sig_atomic_t was_interrupted = 0;
  return was_interrupted;
}

/// Puts an empty input in place of the keyboard, whose read then ends; or, while no answer is
/// awaited, notes the signal for the run to stop at.
void on_interrupt(int signal) {
  if (awaiting_answer() == 0) {
    interrupted_at_work() = 1;
    return;
  }
  if (signal != SIGHUP) interrupted() = 1;
  const int saved_errno = errno;
  const int nothing = open("/dev/null", O_RDONLY);
  if (nothing >= 0) {
    dup2(nothing, STDIN_FILENO);
    close(nothing);
  } else {
    close(STDIN_FILENO);
  }
  errno = saved_errno;
}

}  // namespace

void end_input_on_interrupt() {
  for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    if (action.sa_handler == SIG_IGN) continue;
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

bool input_was_interrupted() {
  return interrupted() != 0;
}

void stop_if_interrupted() {
  if (interrupted_at_work() == 0) return;
  interrupted_at_work() = 0;  // the stop is under way
  fail(">> The run was interrupted");
}

AwaitingAnswer::AwaitingAnswer() {
  awaiting_answer() = 1;
}

AwaitingAnswer::~AwaitingAnswer() {
  awaiting_answer() = 0;
}

}  // namespace kez
