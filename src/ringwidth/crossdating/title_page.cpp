/*
 * Writes the opening page of the report. write_title_page heads the page and names the files that
 * were given; for a run with dated series it goes on to write_contents and then write_options,
 * which prints the settings as a numbered list. The helpers only read the options and write to the
 * report.
 */
#include "ringwidth/crossdating/title_page.hpp"

#include "shell/prompts.hpp"

namespace kez::zen {
namespace {

void write_contents(bool has_undated_file, Output& report) {
  report.write(
      "(/' CONTENTS:'/"
      "/T5,'Part 1:  Title page, options selected, summary, absent rings by series'"
      "/T5,'Part 2:  Histogram of time spans'"
      "/T5,'Part 3:  Master series with sample depth and absent rings by year'"
      "/T5,'Part 4:  Bar plot of Master Dating Series'"
      "/T5,'Part 5:  Correlation by segment of each series with Master'"
      "/T5,'Part 6:  Potential problems: low correlation, divergent year-to-year changes, ',"
      "'absent rings, outliers'"
      "/T5,'Part 7:  Descriptive statistics')");
  if (has_undated_file) {
    report.write("(T5,'Part 8:  Undated series - adjustments for highest correlations')");
  }
}

// Leading numbers are printed from column 55 in fields eight wide, so they end in column 62, where
// the one-letter answers stand. A new option must keep to these columns to stay in line.
void write_options(const Options& options, Output& report) {
  report.write("(/' RUN CONTROL OPTIONS SELECTED',T59,'VALUE'/)");
  // Only a cutoff above zero is printed as a spline; zero or a negative number takes the other
  // line.
  if (options.NSPL > 0) {
    report.write(
        "(T10,'1  Cubic smoothing spline 50% wavelength cutoff for filtering'/T55,I8,' years')",
        options.NSPL);
  } else {
    report.write(
        "(T10,'1  Series are not transformed:  no spline, AR modeling or log-transform.')");
  }
  report.write(
      "(T10,'2  Segments examined are',T55,I8,' years lagged successively by',I4,' years')",
      options.NSEG, options.NLAG);
  if (options.QAUTO) {
    report.write(
        "(T10,'3  Autoregressive model applied',T62,'A',"
        "'  Residuals are used in master dating series and testing')");
  } else {
    report.write("(T10,'3  No AR modeling',T62,'N')");
  }
  if (options.QLOG) {
    report.write(
        "(T10,'4  Series transformed to logarithms',T62,'Y',"
        "'  Each series log-transformed for master dating series and testing')");
  } else {
    report.write("(T10,'4  Series not transformed to logarithms',T62,'N')");
  }
  // CRITR is printed in both cases, and QCRIT only picks the label. The longer label ends in
  // column 54, just before the value starts at 55, so a longer text would be partly overwritten.
  report.write("(T10,'5  Critical correlation',A,T55,F8.4)",
               options.QCRIT == CriticalSource::user ? " set by user" : ", 99% confidence level",
               options.CRITR);
  report.write("(T10,'6  Master dating series saved',T62,A)", options.QMAST);
  report.write("(T10,'7  Listing of ring measurements in Part 6',T62,A)", yes_or_no(options.QLIST));
  report.write("(T10,'8  Parts printed',T55,A)", options.QPARTS);
}

}  // namespace

void write_title_page(const Options& options, std::string_view dated_file,
                      std::string_view undated_file, Pages& pages, Output& report) {
  page(pages, "P R O G R A M      Z E N O T A R", report);
  report.write("(/' QUALITY CONTROL AND DATING CHECK OF TREE-RING MEASUREMENTS')");
  if (options.has_title()) report.write("(/' Title of run:',11X,A)", options.title);
  if (!dated_file.empty()) report.write("(/' File of DATED series:   ',A)", dated_file);
  if (!undated_file.empty()) report.write("(/' File of UNDATED series: ',A)", undated_file);
  // A run with undated series alone ends its page here, which is why write_contents needs to be
  // told only about the undated file.
  if (dated_file.empty()) return;
  write_contents(!undated_file.empty(), report);
  write_options(options, report);
}

}  // namespace kez::zen
