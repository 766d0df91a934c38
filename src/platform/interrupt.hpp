#pragma once

namespace kez {

/// From now on Ctrl-C, SIGTERM, or a terminal that is closed, ends the input while an answer is
/// awaited: the run then stops as it does at the end of the input, with its files complete and the
/// terminal normal. At any other time it is noted, and the run stops at the next point where it
/// reads a line or writes to the console (`stop_if_interrupted`). What the run was started to
/// ignore stays ignored.
void end_input_on_interrupt();

/// Whether it was Ctrl-C or SIGTERM that ended the input, not its end or a terminal that was
/// closed.
bool input_was_interrupted();

/// Stops the run, as a failure, when a signal came while no answer was awaited. The run calls it
/// wherever it reads or shows a line, and before it completes its files.
void stop_if_interrupted();

/// Marks the time in which an answer is awaited.
class AwaitingAnswer {
 public:
  AwaitingAnswer();
  ~AwaitingAnswer();
  AwaitingAnswer(const AwaitingAnswer&) = delete;
  AwaitingAnswer& operator=(const AwaitingAnswer&) = delete;
};

}  // namespace kez
