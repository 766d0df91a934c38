"""Marks that BAR must draw for series A of the small site, in the form of columns.

The index series, step by step (tests/support/reference_arithmetic.py): the values
divided by their spline of 32 years at response 0.5, in logarithms with the factor 0.1667,
standardised. A year's mark is the last digit of the year, dashes up to its class among the
bounds halfway between the sorted values at the ranks nint((j -+ 0.5) N / 11), and the letter of
nint(4 z). Run with python3 from this folder.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))

import reference_arithmetic as ra  # noqa: E402
import small_site  # noqa: E402


def letter(z):
    k = ra.round_half_away(4 * z)
    if k >= 0:
        return chr(64 + k) if k <= 26 else ">"
    return chr(96 - k) if k >= -26 else "<"


def marks():
    first, values = small_site.make()["A"]
    x = small_site.in_millimetres(values)
    z = ra.normts(ra.logtr(ra.divser(x, ra.spline(x, 32, 0.5)), 0.1667))
    ranked = sorted(z, reverse=True)
    s = len(z) / 11
    bounds = [(ranked[ra.round_half_away((j - 0.5) * s) - 1] +
               ranked[ra.round_half_away((j + 0.5) * s) - 1]) / 2 for j in range(1, 11)]
    result = {}
    for i, v in enumerate(z):
        year = first + i
        c = 11 - sum(b > v for b in bounds)
        result[year] = (str(year % 10) + "-" * (c - 1) + letter(v), round(4 * v, 3))
    return result


if __name__ == "__main__":
    for year, (mark, quarters) in marks().items():
        print(year, mark, quarters)
