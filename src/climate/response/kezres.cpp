// RES: relates a chronology to monthly climate, by simple correlations and by a regression on the
// principal components of the climate and of the chronology's prior growth.

#include <optional>

#include "climate/programs.hpp"
#include "climate/response/saved_files.hpp"

namespace kez {
namespace res {
namespace {

/// Regresses the standardised chronology on the leading components, and then on those of them that
/// matter. The second outcome is the one that is saved.
void pcor(const DataMatrix& data, const Options& options, const Text<80>& title,
          std::optional<SavedFiles>& saved, Output& report) {
  const Components components = pcar(data);
  if (options.prints_details) {
    write_scales(data, report);
    write_components(components, data, report);
  }

  const ComponentRegression first = first_regression(data, components, options.percent_retained);
  write_first_regression(first, components, options.percent_retained, report);
  ortorg(first, components, data, title, report);

  const ComponentRegression second = second_regression(first, options.t_cutoff);
  write_second_regression(second, options.t_cutoff, report);
  if (second.regressors.empty()) return;
  const Response response = ortorg(second, components, data, title, report);
  if (saved) saved->write(response, second.summary());
}

}  // namespace
}  // namespace res

void kezres(Run& run) {
  using namespace res;
  const Inputs inputs = ask_inputs(run);
  Output& report = *run.files.IUPR();
  const Options options = ask_options(run.console, inputs, report);

  DataMatrix data = assemble(inputs, options);
  write_head(data, report);
  standardise(run.console, data);

  std::optional<SavedFiles> saved;
  if (options.saves) saved.emplace(run.files, inputs, options, data);
  pcor(data, options, inputs.title, saved, report);
}

}  // namespace kez
