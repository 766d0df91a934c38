// AGE: growth curves of trees whose series are dated by cambial age.

#include <numeric>

#include "files/coded_values.hpp"
#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/series_lines.hpp"
#include "files/series_reader.hpp"
#include "numeric/spline.hpp"
#include "numeric/statistics.hpp"
#include "numeric/sums.hpp"
#include "numeric/trend.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "ringwidth/yearly_means.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

using Values = std::vector<float>;

// The limit that applies when the user gives no positive length, so "no limit" in that prompt
// still means 4096 years.
constexpr int kMaximumAge = 4096;

/// From the square of a radius in millimetres to an area in square metres.
constexpr float kAreaFactor = 3.1415927e-6F;

// The answers of the user. kezage fills in the title first and the rest once the report is open.
struct Options {
  Text<80> title;
  int rigidity = 0;
  bool saves_trees = true;
  int longest = 0;
};

/// The curves that follow from radial increments, each from age 1.
struct Growth {
  Values increments;
  Values increment_spline;
  Values radius;
  Values area_increments;
  Values area_spline;
  Values area;
};

/// One of the files that hold a curve for each tree.
struct TreeFile {
  // The code names the file, the description stands in the closing list, and the title follows the
  // identifier of the tree. The curve is a pointer to a member, so one loop can take a different
  // vector of Growth for each file.
  std::string_view code;
  std::string_view description;
  const char* title;
  Values Growth::*curve;
};

// The order matters: open_tree_files, write_trees and list_tree_files all pair entry k of this
// table with file k.
constexpr std::array<TreeFile, 6> kTreeFiles = {{
    {"MEX", "Extrapolated increment: ", " Extrapolated radial increment", &Growth::increments},
    {"MSP", "Increment spline: ", " Spline extrap increment", &Growth::increment_spline},
    {"MAC", "Cumulative increment: ", " Cumul radial increment (mm)", &Growth::radius},
    {"BEX", "Extrapolated basal area: ", " Incremental basal area (m2)", &Growth::area_increments},
    {"BSP", "Basal area spline: ", " Spline incr basal area", &Growth::area_spline},
    {"BAC", "Cumulative basal area: ", " Cumul basal area (m2)", &Growth::area},
}};

/// The age and the size that each tree has reached.
struct FinalSizes {
  // The three vectors run in parallel, one entry per tree in the order of the file, and the
  // regressions pair them by position.
  Values ages;
  Values diameters;
  Values areas;
};

// The residuals are what the fitted line leaves of the sizes, summarized by stat1.
struct SizeOnAge {
  StraightLine line;
  float correlation = 0;
  Summary residuals;
};

// Zero and negative answers give `otherwise`, so a default named in the prompt has to match the
// one passed here.
int ask_positive(Console& console, std::string_view prompt, int otherwise) {
  const int answer = geti(console, prompt);
  return answer > 0 ? answer : otherwise;
}

// Reads the trees to the end of the file, keeps those that begin at an age from 1 to `longest`,
// and closes the file. The result may be empty, which the caller must check.
std::vector<Series> read_trees(DataFile& data, int longest, Output& report) {
  Console& console = data.console();
  std::vector<Series> trees;
  CodeWatch codes;
  while (auto tree = datol(data)) {
    // Later steps take first_year - 1 as the number of missing early rings, so an age below 1
    // can't be used; a tree that begins after the limit would have nothing left.
    if (tree->first_year < 1 || tree->first_year > longest) {
      data.warn(named(*tree) + " begins at age " + std::to_string(tree->first_year) +
                ", outside 1 to " + std::to_string(longest) + ", and is left out");
      continue;
    }
    const bool cut = tree->last_year() > longest;
    if (cut) console.write("(' Max age',I6,' years, cut to',I6)", tree->years(), longest);
    // The reference points into the vector, and the next emplace_back may move its elements, so it
    // must not outlive this pass.
    const Series& kept = trees.emplace_back(tree->part({1, longest}));
    codes.note(data, kept);
    const std::string line = formatted("(I4,2X,A,' age',I5,' to',2I5,' rings')", length(trees),
                                       kept.identifier(), kept.span());
    console.write_line(line);
    // The R marks a tree that was cut at the limit.
    report.write("(A,1X,A)", line, cut ? 'R' : ' ');
  }
  codes.say(data);
  data.close();
  return trees;
}

/// The values of a series from age 1, with those of `earlier` before its own first age.
template <class Number>
Values from_age_one(const Values& earlier, int first_age, const std::vector<Number>& own) {
  // `earlier` must hold at least first_age - 1 values. A first age of 4 takes three of them, and a
  // first age of 1 takes none.
  Values values(earlier.begin(), earlier.begin() + (first_age - 1));
  values.insert(values.end(), own.begin(), own.end());
  return values;
}

// Derives all curves from the increments, which must begin at age 1 because the radius is their
// running sum. Increments of 2 and 1 mm give radii of 2 and 3 mm, and areas of 4 and 9 times
// kAreaFactor.
Growth growth_from(Console& console, const Values& increments, int rigidity) {
  const auto wavelength = static_cast<float>(rigidity);
  Growth growth;
  growth.increments = increments;
  growth.increment_spline = spline(console, increments, wavelength, 0.5F);
  std::partial_sum(increments.begin(), increments.end(), std::back_inserter(growth.radius));
  for (const float radius : growth.radius) growth.area.push_back(square(radius) * kAreaFactor);
  // adjacent_difference copies its first element, so the increment at age 1 is the whole area at
  // that age, and the increments add up to the area again. Areas of 4 and 9 give 4 and 5.
  std::adjacent_difference(growth.area.begin(), growth.area.end(),
                           std::back_inserter(growth.area_increments));
  growth.area_spline = spline(console, growth.area_increments, wavelength, 0.5F);
  return growth;
}

/// Writes the combined file, and returns the mean increment at each age.
Values write_summed_series(std::span<const Series> trees, const Options& options, DataFile& file) {
  Console& console = file.console();
  console.write(
      "(/1X,76('-')//' SUMMED SERIES'/' Radial increment by age (mm)'/' Mean growth spline'"
      "/' Cumulative radial increment (mm)'/' Cumulative basal area (m2)'"
      "/' Basal area increment (m2)'/' Basal area spline'/' Number of trees')");
  file.write("(A/'Increment by age',I5,' series, spline rigidity',I6)", options.title,
             length(trees), options.rigidity);
  const Series means = yearly_means(trees);
  // Ages before the youngest ring of any tree get an increment of zero and a count of zero. If the
  // means begin at age 3, two zeros are put in front.
  const Values zeros(means.first_year);
  const Growth growth =
      growth_from(console, from_age_one(zeros, means.first_year, means.values), options.rigidity);
  datw({"Radial increment by age (mm)", 1, growth.increments}, file);
  datw({"Radial increment spline", 1, growth.increment_spline}, file);
  datw({"Cumul radial increment (mm)", 1, growth.radius}, file);
  datw({"Basal area increment (m2)", 1, growth.area_increments}, file);
  datw({"Basal area spline", 1, growth.area_spline}, file);
  datw({"Cumul basal area (m2)", 1, growth.area}, file);
  datw({"Number of trees", 1, from_age_one(zeros, means.first_year, means.counts)}, file);
  file.close();
  // These increments start at age 1, as from_age_one expects when write_trees uses them to fill in
  // the early years of single trees.
  return growth.increments;
}

// Opens one file for each entry of kTreeFiles, in slots 11 to 16, and writes its heading. The
// files stay with run.files; the vector only points to them.
std::vector<DataFile*> open_tree_files(Run& run, int trees, const Options& options) {
  constexpr int kFirstSlot = 11;
  run.console.write("(/1X,76('-')/' Derive series from',I5,' original series'/)", trees);
  std::vector<DataFile*> files;
  for (const TreeFile& kind : kTreeFiles) {
    files.push_back(&run.files.arch(kFirstSlot + length(files), AutomaticName{kind.code}));
    files.back()->write("(A/I5,' series, spline rigidity',I6)", options.title, trees,
                        options.rigidity);
  }
  return files;
}

// Writes the six curves of each tree and gathers its final age, diameter and area for the
// regressions.
FinalSizes write_trees(Console& console, std::span<const Series> trees,
                       const Values& mean_increments, int rigidity,
                       std::span<DataFile* const> files) {
  FinalSizes sizes;
  for (const Series& tree : trees) {
    console.write("(I4,2X,A,' age',I5,' to',I5,A)", length(sizes.ages) + 1, tree.identifier(),
                  tree.first_year, tree.last_year(),
                  tree.first_year == 1 ? "" : " extrapolated to age 1");
    // A tree that begins at age 4 gets the mean increments of ages 1 to 3 in front of its own. Its
    // radius and area therefore include growth that wasn't measured on it.
    const Growth growth =
        growth_from(console, from_age_one(mean_increments, tree.first_year, tree.values), rigidity);
    for (int k = 0; k < length(files); ++k) {
      const TreeFile& kind = kTreeFiles[k];
      datw({tree.identifier().str() + kind.title, 1, growth.*kind.curve}, *files[k]);
    }
    // The series are dated by age, so the last year is the age reached. The radius is in
    // millimetres, and so is the diameter.
    sizes.ages.push_back(static_cast<float>(tree.last_year()));
    sizes.diameters.push_back(2 * growth.radius.back());
    sizes.areas.push_back(growth.area.back());
  }
  return sizes;
}

// Fits size as a function of age, so the slope is growth in size per year of age.
SizeOnAge regress(Console& console, const Values& ages, const Values& sizes) {
  const auto [fit, residuals] = regression_residuals(console, ages, sizes);
  return {fit.line, fit.correlation, stat1(residuals)};
}

void write_regressions(Console& console, const FinalSizes& sizes, Output& report) {
  const SizeOnAge diameter = regress(console, sizes.ages, sizes.diameters);
  const SizeOnAge area = regress(console, sizes.ages, sizes.areas);
  static constexpr Format kRow = "(1X,A,T20,2F16.5)";
  // The same table goes to the console and the report from one loop, which keeps the two alike.
  for (Output* output : std::array<Output*, 2>{&console, &report}) {
    output->write("(/T12,'AGE with      DIAMETER      BASAL AREA')");
    output->write(kRow, "Slope", diameter.line.slope, area.line.slope);
    output->write(kRow, "Intercept", diameter.line.intercept, area.line.intercept);
    output->write(kRow, "Correlation", diameter.correlation, area.correlation);
    output->write(kRow, "Std dev", diameter.residuals.deviation, area.residuals.deviation);
  }
  console.write_line();
  // These are the means of the residuals, not of the sizes, and they go to the console alone.
  console.write(kRow, "Means", diameter.residuals.mean, area.residuals.mean);
}

void list_tree_files(std::span<DataFile* const> files, Output& output) {
  output.write("(' Individual series files:'/)");
  for (int k = 0; k < length(files); ++k) {
    output.write("(T13,2A)", kTreeFiles[k].description, files[k]->shown_name());
  }
  output.write_line();
}

}  // namespace

// Runs the program in an order that matters: the mean increments of all trees must be known before
// any single tree can be extended to age 1, so the summed series is written first.
void kezage(Run& run) {
  Console& console = run.console;
  console.write(
      "(/' For each series the date of the first ring should be the age of the tree when'"
      "/' the ring was formed.  Use EDT in TORMELA to prepare file if necessary.'"
      "//T50,'Maximum age',I5)",
      kMaximumAge);
  DataFile& data = run.files.arch(1, ExistingData{"GROWTH MEASUREMENTS"});
  Options options = {.title = geta<80>(console, "$|TITLE OF RUN")};
  DataFile& combined = run.files.arch(2, AutomaticName{".DAT"});
  // Marked before any reading starts, so that the mark is already in place if the run stops below
  // for want of series.
  combined.at_stop = AtStop::removed;
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "Program   T I M P A", report);
  report.write("(/T10,'Title: ',A//T10,'File of measurements: ',A//T10,'File of results: ',A)",
               options.title, data.shown_name(), combined.shown_name());
  options.rigidity = ask_positive(console, "Spline rigidity <32>", 32);
  options.saves_trees = ask_default_yes(console, "Save individual series <Y>/N");
  options.longest =
      ask_positive(console, "Max length of series to process <CR>: no limit", kMaximumAge);

  const std::vector<Series> trees = read_trees(data, options.longest, report);
  if (trees.empty()) fail(">> The file has no series to sum by age");
  const Values mean_increments = write_summed_series(trees, options, combined);
  std::vector<DataFile*> tree_files;
  // The regressions rest on the final sizes that write_trees gathers, so they too are left out
  // when the individual series aren't saved.
  if (options.saves_trees) {
    tree_files = open_tree_files(run, length(trees), options);
    const FinalSizes sizes =
        write_trees(console, trees, mean_increments, options.rigidity, tree_files);
    write_regressions(console, sizes, report);
  }
  console.write("(/T5,'Original measurement file: ',A//T8,'File of combined series: ',A/)",
                data.shown_name(), combined.shown_name());
  if (options.saves_trees) {
    list_tree_files(tree_files, console);
    list_tree_files(tree_files, report);
  }
}

}  // namespace kez
