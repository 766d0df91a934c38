#include "numeric/sorting.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>

namespace kez {
namespace {

/// Turns the bits of a real into an integer that is the smaller the larger the real is, and back.
constexpr std::uint32_t descending_code(std::uint32_t bits) {
  return (bits >> 31U) != 0 ? bits : bits ^ 0x7FFF'FFFFU;
}

/// Sorts by one byte after another, the lowest first. A byte that all codes share leaves their
/// order as it is, and is passed over.
void radix_sort(std::vector<std::uint32_t>& codes) {
  constexpr int kBytes = 4;
  const auto digit = [](std::uint32_t code, int byte) { return (code >> (8 * byte)) & 0xFFU; };
  std::array<std::array<int, 256>, kBytes> places{};
  for (const std::uint32_t code : codes) {
    for (int byte = 0; byte < kBytes; ++byte) ++places[byte][digit(code, byte)];
  }
  std::vector<std::uint32_t> dealt(codes.size());
  for (int byte = 0; byte < kBytes; ++byte) {
    auto& next = places[byte];
    if (next[digit(codes.front(), byte)] == length(codes)) continue;
    std::exclusive_scan(next.begin(), next.end(), next.begin(), 0);
    for (const std::uint32_t code : codes) dealt[next[digit(code, byte)]++] = code;
    codes.swap(dealt);
  }
}

template <class Key, class Companion, class Before>
void sort_together(std::span<Key> keys, std::span<Companion> companions, Before before) {
  const std::vector<int> order = selection_order(keys, before);
  rearrange(keys, order);
  rearrange(companions, order);
}

// These two have no branch that depends on the values, which is what makes selection fast.

template <class Test>
int count_where(std::span<const float> values, Test test) {
  int count = 0;
  for (const float value : values) count += test(value) ? 1 : 0;
  return count;
}

template <class Test>
std::span<float> keep_where(std::span<float> values, Test test) {
  std::size_t kept = 0;
  for (const float value : values) {
    values[kept] = value;
    kept += test(value) ? 1 : 0;
  }
  return values.first(kept);
}

float pivot_of(std::span<const float> values) {
  const float a = values[values.size() / 4];
  const float b = values[values.size() / 2];
  const float c = values[3 * values.size() / 4];
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

/// The values that an ascending sort would put at `place` and after it. After the last comes
/// infinity. The values are used up.
std::pair<float, float> select_neighbours(std::span<float> values, int place) {
  constexpr int kPatience = 48;  // rounds; when the pivots were as bad as that, sorting is quicker
  float above_all = std::numeric_limits<float>::infinity();
  for (int round = 0; round < kPatience; ++round) {
    const float pivot = pivot_of(values);
    const auto is_below = [pivot](float value) { return value < pivot; };
    const auto is_above = [pivot](float value) { return value > pivot; };
    if (place < count_where(values, is_below)) {
      values = keep_where(values, is_below);
      above_all = pivot;
      continue;
    }
    const int not_above = length(values) - count_where(values, is_above);
    if (place + 1 < not_above) return {pivot, pivot};
    values = keep_where(values, is_above);
    if (place < not_above) {
      for (const float value : values) above_all = std::min(above_all, value);
      return {pivot, above_all};
    }
    place -= not_above;
  }
  rankq(values);
  return {values[place], place + 1 < length(values) ? values[place + 1] : above_all};
}

}  // namespace

void rank(std::span<float> keys) {
  // Below this, a comparison sort takes fewer instructions, and no more time, than four passes
  // through 256 places; CRN's robust means mostly sort fewer values than that.
  constexpr int kFewestForRadix = 128;
  std::vector<std::uint32_t> codes(keys.size());
  std::transform(keys.begin(), keys.end(), codes.begin(),
                 [](float key) { return descending_code(std::bit_cast<std::uint32_t>(key)); });
  if (length(codes) < kFewestForRadix) {
    std::sort(codes.begin(), codes.end());
  } else {
    radix_sort(codes);
  }
  std::transform(codes.begin(), codes.end(), keys.begin(),
                 [](std::uint32_t code) { return std::bit_cast<float>(descending_code(code)); });
}

void rankq(std::span<float> keys) {
  rank(keys);
  std::reverse(keys.begin(), keys.end());
}

void rankri(std::span<float> keys, std::span<int> companions) {
  sort_together(keys, companions, std::greater());
}

void rankra(std::span<float> keys, std::span<std::string> companions) {
  sort_together(keys, companions, std::greater());
}

void rankii(std::span<int> keys, std::span<int> companions, SortOrder order) {
  if (order == SortOrder::ascending) {
    sort_together(keys, companions, std::less());
  } else {
    sort_together(keys, companions, std::greater());
  }
}

void rankir(std::span<int> keys, std::span<int> companions, SortOrder order) {
  rankii(keys, companions, order);
}

float median(std::span<const float> values) {
  if (values.empty()) return 0;
  std::vector<float> candidates(values.begin(), values.end());
  const auto [middle, next] = select_neighbours(candidates, (length(values) - 1) / 2);
  return values.size() % 2 == 1 ? middle : (middle + next) * 0.5F;
}

}  // namespace kez
