"""The small made-up site that the tests of whole programs share (tests/support/small_site.hpp).

Three series of ring widths in hundredths of a millimetre share one signal; every year of
each is covered by another series too, and series B has an absent ring in 1930, coded as a
value of -999 mm.
Run this file to print the series for the header.
"""

import math

from reference_arithmetic import Lcg

ABSENT_YEAR = 1930
ABSENT_CODE = -99900  # hundredths of a millimetre, below the -512 mm that marks an absent ring
SPANS = {"A": (1901, 1960), "B": (1901, 1960), "C": (1911, 1950)}


def make():
    random = Lcg(1951)
    signal = {}
    previous = 0.0
    for year in range(1901, 1961):
        previous = 0.5 * previous + random.uniform() - 0.5
        signal[year] = previous
    series = {}
    for name, (first, last) in SPANS.items():
        values = []
        own = 0.0
        for year in range(first, last + 1):
            own = 0.4 * own + random.uniform() - 0.5
            age = year - first
            growth = 80 + 120 * math.exp(-age / 25.0)
            values.append(round(growth * (1 + 0.8 * signal[year] + 0.5 * own)))
        series[name] = (first, values)
    first, values = series["B"]
    values[ABSENT_YEAR - first] = ABSENT_CODE
    return series


def in_millimetres(values):
    """The values in millimetres as the programs use them, the absent ring as -0.006."""
    return [v / 100 if v != ABSENT_CODE else -0.006 for v in values]


if __name__ == "__main__":
    for name, (first, values) in make().items():
        print(name, first, ", ".join(str(v) for v in values))
