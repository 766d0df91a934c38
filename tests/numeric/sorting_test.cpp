/*
 * Compares the sorting routines with the standard library and with a plain selection sort. Ties
 * matter because companions travel with their keys: two equal keys look alike, but their
 * companions show which came first.
 */
#include "numeric/sorting.hpp"

#include "numeric/samples.hpp"

namespace kez::test {
namespace {

Values with_ties(int count) {
  Values values = noise(count, count);
  // Rounding leaves at most 31 different values, from -15 to 15 before the division, so longer
  // samples must contain ties.
  for (float& value : values) value = static_cast<float>(nint(value * 30)) / 7;
  return values;
}

TEST(Sorting, TiesFallAsInASelectionSort) {
  for (int count = 0; count < 70; ++count) {
    Values keys = with_ties(count);
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    Values expected_keys = keys;
    std::vector<int> expected_places = places;
    for (auto key = expected_keys.begin(); key != expected_keys.end(); ++key) {
      // The first of several equal maxima is taken and swapped into place, which can carry the
      // displaced key past its equals. The order of ties is therefore not that of a stable sort,
      // and rankri has to reproduce it.
      const auto largest = std::max_element(key, expected_keys.end());
      std::swap(expected_places[key - expected_keys.begin()],
                expected_places[largest - expected_keys.begin()]);
      std::iter_swap(key, largest);
    }
    rankri(keys, places);
    EXPECT_EQ(keys, expected_keys);
    EXPECT_EQ(places, expected_places);
  }
}

TEST(Sorting, CompanionsFollowTheirKeys) {
  std::vector keys = {3, 1, 2};
  std::vector companions = {30, 10, 20};
  rankii(keys, companions, SortOrder::ascending);
  EXPECT_THAT(companions, testing::ElementsAre(10, 20, 30));
  // This sort starts from the ascending result of the one before, keys and companions alike.
  rankir(keys, companions, SortOrder::descending);
  EXPECT_THAT(companions, testing::ElementsAre(30, 20, 10));
  Values reals = {1, 5};
  std::vector<std::string> texts = {"AA", "BB"};
  rankra(reals, texts);
  EXPECT_THAT(texts, testing::ElementsAre("BB", "AA"));
}

TEST(Sorting, PlainSortsAndMedianAgreeWithTheLibrary) {
  for (int count = 1; count < 260; ++count) {
    for (Values values : {with_ties(count), noise(count, count)}) {
      Values sorted = values;
      std::sort(sorted.begin(), sorted.end());
      // For an odd count both indices name the middle value; for 4 they are 1 and 2, whose values
      // are averaged.
      EXPECT_EQ(median(values), (sorted[(count - 1) / 2] + sorted[count / 2]) / 2);
      rank(values);
      EXPECT_EQ(values, Values(sorted.rbegin(), sorted.rend()));
      // The input is now in descending order, the reverse of what rankq has to deliver.
      rankq(values);
      EXPECT_EQ(values, sorted);
    }
  }
}

}  // namespace
}  // namespace kez::test
