#pragma once

#include <string>
#include <vector>

#include "files/series.hpp"

namespace kez::test {

/// A small made-up site of three ring-width series that share a signal, in millimetres. Every
/// year of each series is covered by another one as well, and B has an absent ring in 1930,
/// coded as a value of -999. The values are held here only: tests/support/small_site.py made them,
/// and reads them from here for the reference figures that the tests of whole programs expect.
inline std::vector<Series> small_site() {
  struct InHundredths {
    std::string name;
    int first_year;
    std::vector<int> values;
  };
  const std::vector<InHundredths> site = {
      {"A",
       1901,
       {
           78,  113, 222, 110, 133, 168, 187, 197, 112, 80,  24,  131, 146, 130, 178,
           139, 110, 41,  145, 109, 108, 120, 159, 149, 169, 148, 113, 143, 109, 68,
           56,  125, 139, 118, 176, 125, 67,  93,  106, 62,  76,  77,  139, 76,  128,
           133, 123, 98,  72,  98,  60,  71,  49,  56,  31,  76,  38,  111, 140, 101,
       }},
      {"B",
       1901,
       {
           171, 69,  179, 172, 216, 215, 211, 238, 171, 91,  102, 141, 142, 137, 139,
           125, 111, 49,  119, 115, 158, 194, 164, 180, 196, 158, 109, 117, 70,  -99900,
           99,  127, 141, 111, 145, 110, 91,  92,  117, 49,  70,  89,  131, 96,  150,
           147, 135, 79,  61,  78,  93,  99,  55,  91,  51,  56,  26,  115, 141, 89,
       }},
      {"C",
       1911,
       {
           92,  141, 139, 217, 153, 169, 141, 86,  210, 128, 124, 147, 158, 175,
           182, 157, 101, 121, 95,  110, 53,  138, 172, 159, 159, 152, 86,  130,
           113, 59,  69,  74,  118, 89,  132, 153, 144, 120, 104, 103,
       }},
  };
  std::vector<Series> series;
  for (const auto& [name, first_year, hundredths] : site) {
    Series& one = series.emplace_back(Series{name, first_year, {}});
    for (const int value : hundredths) one.values.push_back(static_cast<float>(value) / 100);
  }
  return series;
}

}  // namespace kez::test
