/*
 * Asks the user questions and turns the answers into text, numbers or letters. The other question
 * routines end in geta, which handles the control characters, the stop answer and the end of the
 * input. Numbers are asked again until they can be read, whereas a yes-or-no question takes its
 * default for any unexpected letter.
 */
#include "shell/prompts.hpp"

#include "platform/format_reader.hpp"
#include "platform/interrupt.hpp"
#include "platform/stop.hpp"

namespace kez {
namespace {

constexpr std::string_view kCursorUp = "\x1b[1A";
constexpr std::string_view kConcealed = "\x1b[8m";
constexpr std::string_view kGreenOnBlack = "\x1b[0;1;32;40m";
constexpr int kLongestNumber = 10;

/// Takes a control character from the front of a prompt, if it stands there.
bool take(std::string_view& prompt, char control) {
  if (!prompt.starts_with(control)) return false;
  prompt.remove_prefix(1);
  return true;
}

template <class Number>
Number ask_number(Console& console, std::string_view prompt, std::string_view refusal) {
  while (true) {
    const std::string answer = geta(console, prompt, kLongestNumber);
    Number value = 0;
    // An empty answer leaves the value at the 0 set in this round.
    if (answer.empty() || read_list(answer, value) == ReadOutcome::done) return value;
    bell(console);
    // The first step up returns to the line of the question, where the refusal appears from column
    // 73. The second lets the next question overwrite that line. A8 leaves room for 8 characters,
    // the length of "INTEGER!".
    console.write("(1X,A,T73,A8,A)", kCursorUp, refusal, kCursorUp);
  }
}

}  // namespace

std::string geta(Console& console, std::string_view prompt, int longest) {
  const bool concealed = take(prompt, '!');
  // The order of these tests fixes the order in the prompt: "$|" works, but in "|$" the '$' would
  // stay in the text. After '!' neither of the others is taken.
  const bool keeps_case = concealed || take(prompt, '$');
  if (!concealed && take(prompt, '|')) console.write_line();
  console.write("(1X,A,': ',$)", trimmed(prompt));
  // Concealment starts only after the prompt is written, so the question itself can be read.
  if (concealed) {
    console.send(kConcealed);
    console.note_attributes_changed();
  }

  const auto line = console.read_answer();
  // The code below dereferences the line, so it relies on fail not returning.
  if (!line) {
    fail(input_was_interrupted() ? ">> The run was interrupted before this question was answered"
                                 : ">> The input ended before this question was answered");
  }
  const std::string_view answer = trimmed(columns(*line, 1, longest));
  // Only a '/' followed by a blank or nothing stops the run, so "/data" is an ordinary answer.
  // Where one character is asked for, the cut comes first and "/data" stops it too.
  if (column(answer, 1) == '/' && column(answer, 2) == ' ') stop("Exit");
  if (concealed) console.send(kGreenOnBlack);
  return keeps_case ? std::string(answer) : caps(answer);
}

int geti(Console& console, std::string_view prompt) {
  return ask_number<int>(console, prompt, "INTEGER!");
}

float getr(Console& console, std::string_view prompt) {
  return ask_number<float>(console, prompt, "NUMBER!");
}

char ask_letter(Console& console, std::string_view prompt) {
  return column(geta(console, prompt, 1), 1);
}

bool ask_default_no(Console& console, std::string_view prompt) {
  return ask_letter(console, prompt) == 'Y';
}

bool ask_default_yes(Console& console, std::string_view prompt) {
  return ask_letter(console, prompt) != 'N';
}

void bell(Console& console) {
  // Writing ends the line, so the cursor is moved up again.
  console.write("(1X,2A)", '\a', kCursorUp);
}

void complain(Console& console, std::string_view reason) {
  bell(console);
  console.write("(' >> ',A)", reason);
}

}  // namespace kez
