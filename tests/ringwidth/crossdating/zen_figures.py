"""Figures that ZEN must report for the small site, for each setting of its filters.

The steps one by one (tests/support/reference_arithmetic.py):
detrend = spline ratio then variance stabilisation at 32 years (only standardising without a
spline); the unfiltered form takes logarithms (factor 0.3333) and standardises; the filtered form
replaces the series by its autoregressive residuals first. The master is the yearly mean of the
unfiltered forms, standardised; each series is correlated with the yearly mean of the filtered
forms of the other series, its own detrended values kept with 4 decimals as they are between the
two passes. Run with python3 from this folder.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))

import reference_arithmetic as ra  # noqa: E402
import small_site  # noqa: E402

ROWS = {
    "defaults": (32, True, True),
    "no autoregression": (32, False, True),
    "no logarithms": (32, True, False),
    "no transformation": (0, False, False),
}


def detrend(values, rigidity):
    if rigidity < 1:
        return ra.normts(values)
    return ra.varsta(ra.divser(values, ra.spline(values, rigidity, 0.5)), 32)


def forms(values, autoregression, logarithms):
    order = 0
    filtered = values
    if autoregression:
        order, filtered = ra.burg(values)
    take = (lambda v: ra.logtr(v, 0.3333)) if logarithms else (lambda v: v)
    return ra.normts(take(values)), ra.normts(take(filtered)), order


def by_year(first, values):
    return {first + i: v for i, v in enumerate(values)}


def figures(rigidity, autoregression, logarithms):
    site = small_site.make()
    detrended = {}
    unfiltered, filtered = {}, {}
    for name, (first, values) in site.items():
        detrended[name] = (first, detrend(small_site.in_millimetres(values), rigidity))
        u, f, _ = forms(detrended[name][1], autoregression, logarithms)
        unfiltered[name], filtered[name] = by_year(first, u), by_year(first, f)
    years = range(1901, 1961)
    depth = {y: sum(y in s for s in unfiltered.values()) for y in years}
    master_u = {y: sum(s.get(y, 0) for s in unfiltered.values()) / depth[y] for y in years}
    master_f = {y: sum(s.get(y, 0) for s in filtered.values()) / depth[y] for y in years}
    master = dict(zip(years, ra.normts([master_u[y] for y in years])))

    results = {}
    for name, (first, values) in detrended.items():
        kept = [round(v, 4) for v in values]
        _, f, order = forms(kept, autoregression, logarithms)
        own = by_year(first, f)
        others = [(depth[y] * master_f[y] - own[y]) / (depth[y] - 1) for y in own]
        results[name] = (ra.correl(list(own.values()), others), order)
    return results, master


if __name__ == "__main__":
    for row, settings in ROWS.items():
        results, master = figures(*settings)
        print(row, {k: (round(r, 4), o) for k, (r, o) in results.items()},
              [round(master[y], 4) for y in (1901, 1930, 1960)])
