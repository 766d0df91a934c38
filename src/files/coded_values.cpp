/*
 * Finds, rewrites and counts the codes that stand for unmeasured values, and words the notices
 * about them. The free functions flag codes value by value in the series; AbsentRingCodes counts
 * those flags, so they must be set before it sees the series. CodeWatch tests the values
 * themselves and needs no flags. Both classes gather through their note calls and build their text
 * only when asked to say it.
 */
#include "files/coded_values.hpp"

#include <algorithm>

#include "files/measurement.hpp"
#include "files/monthly_table.hpp"
#include "files/series_lines.hpp"

namespace kez {

namespace {

/// Whether a value of `series` is the code of an absent ring, as the file that it came from holds
/// it: a Measurement field below -512, or in any other file a value below -512 that is no missing
/// month.
bool is_code_in_file(const Series& series, float value) {
  return series.units_per_millimetre > 0 ? is_absent_ring_field(series, value)
                                         : is_absent_ring_code(value);
}

/// The code as the user knows it: the field of a Measurement file, the value of any other.
int code_in_file(const Series& series, float value) {
  return series.units_per_millimetre > 0 ? field_of(series, value) : nint(value);
}

/// Names the one code that was found, or all of them.
std::string codes_named(const std::set<int>& codes) {
  return codes.size() == 1 ? std::to_string(*codes.begin()) : "codes below -512";
}

}  // namespace

void note_absent_rings(Series& series) {
  // A series without codes keeps its flags as they were, so they may be empty and need not match
  // the values in length.
  if (!std::ranges::any_of(series.values, is_absent_ring_code)) return;
  series.absent_rings.assign(series.values.size(), false);
  for (std::size_t at = 0; at < series.values.size(); ++at) {
    series.absent_rings[at] = is_absent_ring_code(series.values[at]);
  }
}

void give_absent_ring_codes(Series& series) {
  for (std::size_t at = 0; at < series.values.size(); ++at) {
    float& value = series.values[at];
    // The flag guards against a second conversion: a width of -9.99 in hundredths becomes -999,
    // and since the unit stays, another pass would scale it again.
    if (!is_absent_ring_field(series, value) || series.is_absent_ring(at)) continue;
    value = static_cast<float>(field_of(series, value));
    // Resizing keeps the flags already set and adds the rest as false.
    series.absent_rings.resize(series.values.size());
    series.absent_rings[at] = true;
  }
}

void AbsentRingCodes::note(const Series& series) {
  const bool from_fields = series.units_per_millimetre > 0;
  int rings = 0;
  for (std::size_t at = 0; at < series.absent_rings.size(); ++at) {
    if (!series.absent_rings[at]) continue;
    const int code = nint(series.values[at]);
    // Outside Measurement fields a code counts only if writing changes it: with -999 as the
    // written code, -999 is passed over and -888 counted.
    if (!from_fields && (!written_as_ || code == *written_as_)) continue;
    codes_.insert(code);
    ++rings;
  }
  // Keeps a series with nothing to count out of the number of series.
  if (rings == 0) return;
  rings_ += rings;
  ++series_;
}

void AbsentRingCodes::say(const DataFile& file) const {
  if (rings_ == 0) return;
  const std::string fate = written_as_
                               ? "written as the absent-ring code " + std::to_string(*written_as_)
                               : std::string("taken as absent");
  file.warn_once(std::to_string(rings_) + (rings_ == 1 ? " ring" : " rings") + " of " +
                 codes_named(codes_) + ", in " + std::to_string(series_) + " series, " +
                 (rings_ == 1 ? "was " : "were ") + fate);
}

void CodeWatch::note(const DataFile& file, const Series& series, YearSpan used) {
  const std::span<const float> values = series.within(used);
  bool holds_code = false;
  for (const float value : values) {
    if (!is_code_in_file(series, value)) continue;
    absent_rings_.codes.insert(code_in_file(series, value));
    holds_code = true;
  }
  // Added once after the loop, however many codes the series holds.
  if (holds_code) absent_rings_.add(file, series);
  if (std::ranges::any_of(values, is_missing)) missing_months_.add(file, series);
}

void CodeWatch::say(const DataFile& file) const {
  if (!absent_rings_.series.empty()) {
    const bool several = absent_rings_.codes.size() > 1;
    file.warn_once(absent_rings_.line(
        (several ? "absent-ring " : "absent-ring code ") + codes_named(absent_rings_.codes),
        several));
  }
  if (!missing_months_.series.empty()) {
    file.warn_once(missing_months_.line("missing-month code -999.9", false));
  }
}

void CodeWatch::Holders::add(const DataFile& file, const Series& holder) {
  // The name must be taken before the insertion, while the set is still empty; later holders leave
  // it alone.
  if (series.empty()) first = named(holder);
  // File, title and first year identify a series, so reading it again adds nothing. The address
  // serves only to tell files apart.
  series.emplace(&file, holder.title, holder.first_year);
}

std::string CodeWatch::Holders::line(std::string_view codes_named, bool several) const {
  const std::string_view them = several ? "them" : "it";
  // One holder is named alone; more give a count and the first name, as in "3 series hold it, the
  // first" and its name.
  const std::string holders = series.size() == 1 ? first + " holds " + std::string(them)
                                                 : std::to_string(series.size()) + " series hold " +
                                                       std::string(them) + ", the first " + first;
  return "The " + std::string(codes_named) +
         (several ? " enter the figures as measurements: "
                  : " enters the figures as a measurement: ") +
         holders;
}

}  // namespace kez
