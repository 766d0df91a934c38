#pragma once

#include <vector>

#include "climate/response/response_function.hpp"

namespace kez::res {

/// The files of estimates, coefficients and plot data. They list the months of each climate type
/// from the earliest to the latest, and then the prior growth.
class SavedFiles {
 public:
  /// Creates the files and heads that of the coefficients.
  SavedFiles(FileSlots& files, const Inputs& inputs, const Options& options,
             const DataMatrix& data);

  /// Completes them with the outcome of the second regression.
  void write(const Response& result, const Text<70>& summary);

 private:
  template <class Item>
  std::vector<Item> in_plotting_order(std::vector<Item> items) const;

  void write_plot_heading(const Format& first_line, Output& file) const;
  void write_plot_values(const Function& function);
  void write_plot_data(const Response& result, const Text<70>& summary);
  void write_coefficients(const Function& response);
  void write_series(const Estimates& estimates);

  const Inputs& inputs_;
  const Options& options_;
  const DataMatrix& data_;
  DataFile& estimates_;
  DataFile& coefficients_;
  DataFile& plot_;
};

}  // namespace kez::res
