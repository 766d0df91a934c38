"""Figures that CRN must write for the small site, for each setting of variance stabilisation.

The steps one by one (tests/support/reference_arithmetic.py), with
detrending by the least-squares line and arithmetic means: each series (its absent ring as
-0.006) is divided by its line and rescaled to mean 1, stabilised and rescaled again when asked;
its autoregressive residuals plus 1, from the year after the model's order, are rescaled to mean
1. The yearly means of both are the chronologies, stabilised when asked and rescaled to mean 1.
Run with python3 from this folder.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))

import reference_arithmetic as ra  # noqa: E402
import small_site  # noqa: E402

RIGIDITY = 20
ROWS = {"none": "N", "each series": "E", "chronologies": "C"}
YEARS = (1902, 1930, 1960)


def yearly_means(series):
    first = min(s[0] for s in series)
    last = max(s[0] + len(s[1]) - 1 for s in series)
    means = []
    for year in range(first, last + 1):
        values = [v[year - f] for f, v in series if f <= year < f + len(v)]
        means.append(sum(values) / len(values))
    return first, means


def chronologies(stabilised):
    standard, residual = [], []
    for first, values in small_site.make().values():
        x = small_site.in_millimetres(values)
        indices = ra.mean1d(ra.divser(x, ra.trend_line(x)))
        if stabilised == "E":
            indices = ra.mean1d(ra.varsta(indices, RIGIDITY))
        standard.append((first, indices))
        order, residuals = ra.burg(indices)
        residual.append((first + order, ra.mean1d([r + 1 for r in residuals[order:]])))
    result = []
    for first, means in (yearly_means(standard), yearly_means(residual)):
        if stabilised == "C":
            means = ra.varsta(means, RIGIDITY)
        means = ra.mean1d(means)
        result.append({first + i: v for i, v in enumerate(means)})
    return result


if __name__ == "__main__":
    for row, setting in ROWS.items():
        standard, residual = chronologies(setting)
        print(row, [round(standard[y], 4) for y in YEARS], [round(residual[y], 4) for y in YEARS],
              min(residual))
