#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/text.hpp"

// All questions are asked through these routines. A prompt may begin with control characters:
//
//   |    an empty line comes first
//   $    the answer keeps its case ("$|" for both); any other answer comes back in capitals
//   !    the answer keeps its case and is not shown as it is typed
//
// The answer "/" stops the run with "Exit", and the end of the input stops it as a failure.

namespace kez {

/// Asks, and returns at most `longest` characters of the answer, without trailing blanks.
std::string geta(Console& console, std::string_view prompt, int longest = 1 << 20);

/// Asks for an answer of N characters.
template <int N>
Text<N> geta(Console& console, std::string_view prompt) {
  return geta(console, prompt, N);
}

/// Asks until the first ten characters of the answer read as an integer. An empty answer is 0.
int geti(Console& console, std::string_view prompt);

/// Asks until the first ten characters of the answer read as a number. An empty answer is 0.
float getr(Console& console, std::string_view prompt);

/// Asks for an answer of one character; blank when it is empty.
char ask_letter(Console& console, std::string_view prompt);

/// Asks for one of `choices`, the values of an enum that are their letters. Any other answer, the
/// empty one too, gives `otherwise`.
template <class Choice>
Choice ask_choice(Console& console, std::string_view prompt, std::initializer_list<Choice> choices,
                  Choice otherwise) {
  const Choice answer{ask_letter(console, prompt)};
  return std::find(choices.begin(), choices.end(), answer) != choices.end() ? answer : otherwise;
}

/// Asks a "Y/<N>" question: true only for the answer Y.
bool ask_default_no(Console& console, std::string_view prompt);

/// Asks a "<Y>/N" question: false only for the answer N.
bool ask_default_yes(Console& console, std::string_view prompt);

/// The letter by which a menu or a report shows the answer to such a question.
constexpr char yes_or_no(bool yes) {
  return yes ? 'Y' : 'N';
}

/// Rings the bell, leaving the cursor on its line.
void bell(Console& console);

/// Rings the bell and says, after " >> ", why an answer or a file will not do.
void complain(Console& console, std::string_view reason);

}  // namespace kez
