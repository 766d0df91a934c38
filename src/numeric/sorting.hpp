#pragma once

#include <algorithm>
#include <bit>
#include <iterator>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/numbers.hpp"

// Every sort here takes time N log N at most, and is safe on keys that are not numbers.

namespace kez {

enum class SortOrder { ascending, descending };

/// The order that a selection sort gives to `keys`: element i is the index of the key that comes
/// to place i. For each place in turn, that sort finds the first remaining key that no other comes
/// `before`, and exchanges it with the key in that place. The exchanges decide the order of equal
/// keys, which shows wherever the keys have companions.
template <class Keys, class Before>
std::vector<int> selection_order(const Keys& keys, Before before) {
  constexpr int kNobody = -1;
  const int count = length(keys);
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);

  // A knockout tournament between the places, in which the earlier place wins a draw.
  const auto leaves = static_cast<int>(std::bit_ceil(order.size()));
  std::vector<int> winners(2 * leaves, kNobody);
  const auto play = [&](int match) {
    const int left = winners[2 * match];
    const int right = winners[2 * match + 1];
    const bool right_wins =
        left == kNobody || (right != kNobody && before(keys[order[right]], keys[order[left]]));
    winners[match] = right_wins ? right : left;
  };
  const auto replay = [&](int place) {
    for (int match = (leaves + place) / 2; match >= 1; match /= 2) play(match);
  };
  std::copy(order.begin(), order.end(), winners.begin() + leaves);
  for (int match = leaves - 1; match >= 1; --match) play(match);

  for (int place = 0; place < count; ++place) {
    const int found = winners[1];
    std::swap(order[place], order[found]);
    winners[leaves + place] = kNobody;
    replay(place);
    replay(found);
  }
  return order;
}

/// Rearranges `items` so that place i holds what stood at `order[i]`.
template <class Items>
void rearrange(Items& items, std::span<const int> order) {
  std::vector<std::iter_value_t<decltype(std::begin(items))>> arranged;
  arranged.reserve(order.size());
  for (const int index : order) arranged.push_back(std::move(items[index]));
  std::move(arranged.begin(), arranged.end(), std::begin(items));
}

/// Sorts from the largest to the smallest.
void rank(std::span<float> keys);

/// Sorts from the smallest to the largest.
void rankq(std::span<float> keys);

// In these sorts each key takes its companion along, and equal keys fall in `selection_order`.

/// Sorts from the largest to the smallest.
void rankri(std::span<float> keys, std::span<int> companions);
void rankra(std::span<float> keys, std::span<std::string> companions);

/// Sorts integers; the two names are one routine.
void rankii(std::span<int> keys, std::span<int> companions, SortOrder order);
void rankir(std::span<int> keys, std::span<int> companions, SortOrder order);

/// The middle value, or the mean of the two middle values; 0 when there are none.
float median(std::span<const float> values);

}  // namespace kez
