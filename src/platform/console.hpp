#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/output.hpp"

namespace kez {

/// Whether a terminal shows the answers, and so their line ends, as they are typed.
enum class Answers { typed, scripted };

/// The screen and the keyboard.
///
/// A record that begins with '+' goes over the current line: a carriage return and the rest of the
/// record are sent. Therefore a record's line end is sent only when the next record comes. Every
/// other byte reaches the terminal as it is.
class Console final : public Output {
 public:
  Console(std::istream& keyboard, std::ostream& screen, Answers answers)
      : keyboard_(keyboard), screen_(screen), answers_(answers) {}

  /// Shows all that was written, then waits for a line; nothing when the input has ended.
  std::optional<std::string> read_answer();

  /// Whether the latest answer began with a TAB, which `read_answer` gives as blanks.
  bool answer_began_with_tab() const { return began_with_tab_; }

  /// Sends bytes that are no part of any line, such as an escape sequence.
  void send(std::string_view bytes);

  /// Makes `finish` put the terminal's display attributes back to normal.
  void note_attributes_changed() { attributes_changed_ = true; }

  /// Ends the last line and leaves the terminal normal. False when something did not arrive.
  bool finish();

 private:
  enum class Line { fresh, open, complete };

  void accept(std::string_view records) override;

  std::istream& keyboard_;
  std::ostream& screen_;
  Answers answers_;
  Line line_ = Line::fresh;
  bool attributes_changed_ = false;
  bool began_with_tab_ = false;
  std::string unread_;  ///< whole lines taken from the keyboard and not yet handed out
};

}  // namespace kez
