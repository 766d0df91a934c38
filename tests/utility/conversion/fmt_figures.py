"""Values that FMT must write for series A of the small site, for options 10 and 12.

Step by step (tests/support/reference_arithmetic.py): option 10 with I divides the
values by their spline of the chosen rigidity at response 0.5; option 12 standardises them with
the divisor N. Run with python3 from this folder.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))

import reference_arithmetic as ra  # noqa: E402
import small_site  # noqa: E402

YEARS = (1901, 1930, 1960)
ROWS = {"indices": (True, False), "normalised": (False, True), "both": (True, True)}


def converted(indices, normalised):
    first, values = small_site.make()["A"]
    x = small_site.in_millimetres(values)
    if indices:
        x = ra.divser(x, ra.spline(x, 32, 0.5))
    if normalised:
        x = ra.normts(x)
    return {first + i: v for i, v in enumerate(x)}


if __name__ == "__main__":
    for row, settings in ROWS.items():
        values = converted(*settings)
        print(row, ", ".join("%.4fF" % values[y] for y in YEARS))
