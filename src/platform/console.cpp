/*
 * Writes records to the screen and takes answers from the keyboard, with `line_` carrying the
 * state of the current line between the two. `accept` holds back a record's line end until the
 * next record, `finish` or an answer supplies it.
 */
#include "platform/console.hpp"

#include <istream>
#include <ostream>

#include "platform/input_lines.hpp"
#include "platform/interrupt.hpp"

namespace kez {

std::optional<std::string> Console::read_answer() {
  screen_.flush();
  began_with_tab_ = false;
  // Lines left over from an earlier read are handed out first, without waiting for the keyboard.
  if (unread_.empty()) {
    const AwaitingAnswer awaiting;
    stop_if_interrupted();  // a signal before the question came while no answer was awaited
    if (!std::getline(keyboard_, unread_)) return std::nullopt;
    // Checked before `condition_lines`, after which the TAB can no longer be told from blanks.
    began_with_tab_ = unread_.starts_with('\t');
    condition_lines(unread_);
    unread_ += '\n';
  }
  std::string answer = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, answer.size() + 1);

  if (answers_ == Answers::scripted) send("\n");
  line_ = Line::fresh;
  return answer;
}

void Console::send(std::string_view bytes) {
  screen_ << bytes;
}

bool Console::finish() {
  if (attributes_changed_) send("\x1b[0m");
  if (line_ != Line::fresh) send("\n");
  attributes_changed_ = false;
  line_ = Line::fresh;
  return !screen_.flush().fail();
}

void Console::accept(std::string_view records) {
  stop_if_interrupted();
  while (!records.empty()) {
    const std::size_t end = records.find('\n');
    const std::string_view record = records.substr(0, end);
    if (record.starts_with('+')) {
      screen_ << '\r' << record.substr(1);
    } else {
      screen_ << (line_ == Line::complete ? "\n" : "") << record;
    }
    line_ = end == std::string_view::npos ? Line::open : Line::complete;
    // The last record may lack a line end; `size() + 1` would then run past the view.
    records.remove_prefix(std::min(record.size() + 1, records.size()));
  }
}

}  // namespace kez
