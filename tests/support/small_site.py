"""The small made-up site that the tests of whole programs share.

Three series of ring widths in hundredths of a millimetre share one signal; every year of
each is covered by another series too, and series B has an absent ring in 1930, coded as a
value of -999 mm. The values are held once, in tests/support/small_site.hpp, and the function
`make` reads them from there, so that the reference figures are worked on what the tests give
the programs. `generate` is how they were made. Run this file to see that it still gives them.
"""

import math
import os
import re

from reference_arithmetic import Lcg

ABSENT_YEAR = 1930
ABSENT_CODE = -99900  # hundredths of a millimetre, below the -512 mm that marks an absent ring
SPANS = {"A": (1901, 1960), "B": (1901, 1960), "C": (1911, 1950)}
HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "small_site.hpp")


def make():
    """The series of the header: name -> (first year, values in hundredths)."""
    with open(HEADER) as header:
        text = header.read()
    series = {}
    for name, first, values in re.findall(r'\{"(\w+)",\s*(\d+),\s*\{([^}]*)\}\}', text):
        series[name] = (int(first), [int(v) for v in values.split(",") if v.strip()])
    assert {name: (first, first + len(v) - 1) for name, (first, v) in series.items()} == SPANS
    return series


def generate():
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
    made = generate()
    for name, (first, values) in made.items():
        print(name, first, ", ".join(str(v) for v in values))
    print("The header holds these values" if make() == made else "The header holds other values")
