#pragma once

namespace kez {

/// From now on Ctrl-C, or a terminal that is closed, ends the input while an answer is awaited: the
/// run then stops as it does at the end of the input, with its files complete and the terminal
/// normal. At any other time it ends the run at once, as ever. What the run was started to ignore
/// stays ignored.
void end_input_on_interrupt();

/// Whether it was Ctrl-C that ended the input, not its end or a terminal that was closed.
bool input_was_interrupted();

/// Marks the time in which an answer is awaited.
class AwaitingAnswer {
 public:
  AwaitingAnswer();
  ~AwaitingAnswer();
  AwaitingAnswer(const AwaitingAnswer&) = delete;
  AwaitingAnswer& operator=(const AwaitingAnswer&) = delete;
};

}  // namespace kez
