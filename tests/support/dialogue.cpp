/*
 * Runs the real program as a separate process and collects its exit status, screen and error
 * output. Plain runs go through the shell with files for input and output; the two interrupted
 * runs use fork and a pipe, so that the signal arrives at a known moment. Working files have names
 * that begin with a dot and are removed before the transcript is returned, so that tests can list
 * the folder's files exactly.
 */
#include "support/dialogue.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kez::test {

namespace {

void expect_no_alarm(const Transcript& transcript) {
  // A sanitizer's report also ends with status 1, and must never pass for an orderly stop.
  for (const char* alarm : {"Sanitizer", "runtime error", "Internal error"}) {
    EXPECT_THAT(transcript.errors, testing::Not(testing::HasSubstr(alarm)));
  }
}

/// Starts the program on a keyboard that the caller writes to, and returns its process.
pid_t start_program(const std::array<int, 2>& keyboard) {
  const pid_t program = fork();
  if (program != 0) return program;
  dup2(keyboard[0], STDIN_FILENO);
  // The child must not hold the writing end itself, or it would never see the end of its input.
  close(keyboard[1]);
  dup2(open(".screen", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
  dup2(open(".errors", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
  execl(KEZ_PROGRAM, KEZ_PROGRAM, nullptr);
  // Reached when the program could not be started. It leaves the child at once, without running
  // the test process's exit handlers a second time.
  _exit(127);
}

/// Whether the screen shows a question after every answer, the last one not yet answered.
bool waits_for_more(const std::string& screen, const Lines& answers) {
  // The screen gets a line end after an answered question, so ": \n" counts answers taken and a
  // final ": " is the open question.
  return screen.ends_with(": ") && occurrences(screen, ": \n") >= static_cast<int>(answers.size());
}

}  // namespace

Transcript Dialogue::attempt(const Lines& answers) {
  write_file(".answers", text_of(answers));
  const int result = std::system("'" KEZ_PROGRAM "' <.answers >.screen 2>.errors");
  // A run ended by a signal has no exit status and is given as -1.
  Transcript transcript = {WIFEXITED(result) ? WEXITSTATUS(result) : -1, read_file(".screen"),
                           read_file(".errors")};
  for (const char* name : {".answers", ".screen", ".errors"}) std::remove(name);
  expect_no_alarm(transcript);
  return transcript;
}

Transcript Dialogue::interrupt(const Lines& answers, int signal) {
  std::array<int, 2> keyboard{};
  EXPECT_EQ(pipe(keyboard.data()), 0);
  // The files must exist before the first look at the screen, which may come before the child has
  // opened them.
  for (const char* name : {".screen", ".errors"}) write_file(name, "");
  const pid_t program = start_program(keyboard);
  close(keyboard[0]);
  const std::string typed = text_of(answers);
  EXPECT_EQ(write(keyboard[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));

  // A program that never asks again fails the test after 30 seconds, but is still signalled and
  // waited for below.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!waits_for_more(read_file(".screen"), answers)) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "no question after the answers:\n" << read_file(".screen");
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(program, signal);
  int result = 0;
  waitpid(program, &result, 0);
  // The writing end stays open until the program has ended, so that the signal stops it and not
  // the end of input.
  close(keyboard[1]);

  Transcript transcript = {WIFEXITED(result) ? WEXITSTATUS(result) : -1, read_file(".screen"),
                           read_file(".errors")};
  for (const char* name : {".screen", ".errors"}) std::remove(name);
  expect_no_alarm(transcript);
  return transcript;
}

Transcript Dialogue::interrupt_at_work(const Lines& answers, int signal) {
  write_file(".answers", text_of(answers));
  write_file(".errors", "");
  std::array<int, 2> screen{};
  EXPECT_EQ(pipe(screen.data()), 0);
  // A pipe of 4096 bytes fills soon, and the program then blocks in the middle of its output.
  fcntl(screen[1], F_SETPIPE_SZ, 4096);
  const pid_t program = fork();
  if (program == 0) {
    dup2(open(".answers", O_RDONLY), STDIN_FILENO);
    dup2(screen[1], STDOUT_FILENO);
    dup2(open(".errors", O_WRONLY | O_TRUNC), STDERR_FILENO);
    close(screen[0]);
    close(screen[1]);
    execl(KEZ_PROGRAM, KEZ_PROGRAM, nullptr);
    _exit(127);
  }
  // Without this the reading loop below would never meet the end of the pipe, as this process
  // would still hold a writer.
  close(screen[1]);
  // The program waits for the screen to be read once what stands there grows no more.
  int shown_before = -1;
  // Five looks in a row, 20 ms apart, must find the same number of waiting bytes, and more than
  // none; a change starts the count again.
  for (int quiet = 0, waiting = 0;
       quiet<5; quiet = waiting> 0 && waiting == shown_before ? quiet + 1 : 0) {
    shown_before = waiting;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ioctl(screen[0], FIONREAD, &waiting);
  }
  int ended = 0;
  EXPECT_EQ(waitpid(program, &ended, WNOHANG), 0) << "the program ended before the signal";
  kill(program, signal);
  std::string shown;
  std::array<char, 4096> chunk{};
  // The pipe is emptied before the wait, because a program that is still blocked on a full pipe
  // could not write its last lines and end.
  for (ssize_t count = 0; (count = read(screen[0], chunk.data(), chunk.size())) > 0;) {
    shown.append(chunk.data(), count);
  }
  close(screen[0]);
  int result = 0;
  waitpid(program, &result, 0);

  Transcript transcript = {WIFEXITED(result) ? WEXITSTATUS(result) : -1, shown,
                           read_file(".errors")};
  for (const char* name : {".answers", ".errors"}) std::remove(name);
  expect_no_alarm(transcript);
  return transcript;
}

std::string Dialogue::run(const Lines& answers) {
  const Transcript transcript = attempt(answers);
  EXPECT_EQ(transcript.status, 0) << transcript.screen << transcript.errors;
  // Each answer used leaves one ": \n" on the screen, so a smaller count shows that the program
  // ended with answers unread.
  EXPECT_GE(occurrences(transcript.screen, ": \n"), static_cast<int>(answers.size()))
      << "answers were left over:\n"
      << transcript.screen;
  return transcript.screen;
}

}  // namespace kez::test
