/*
 * Gives the tests of each format one way to read a whole file from given lines and to compare the
 * series that come out.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "files/series_reader.hpp"
#include "support/in_folder.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {

/// All series of a file in some format, and what reading them showed.
struct Reading {
  // The scripted run ends with the constructor, so the series and the screen text are kept as
  // members. A stop while reading leaves from here, so tests that expect one build a Reading
  // inside a lambda.
  Reading(const Lines& lines, DataFormat format, const Lines& answers = {}) {
    ScriptedRun scripted(answers);
    series = read_all_series(scripted.data(text_of(lines), format));
    screen = scripted.console.screen();
  }

  std::vector<Series> series;
  std::string screen;
};

// Compares no sample counts; tests that need them add a matcher for that field.
inline testing::Matcher<Series> IsSeries(const std::string& title, int first_year,
                                         const std::vector<float>& values) {
  using testing::Field;
  return testing::AllOf(
      Field("title", &Series::title, title), Field("first_year", &Series::first_year, first_year),
      Field("values", &Series::values, testing::Pointwise(testing::FloatEq(), values)));
}

}  // namespace kez::test
