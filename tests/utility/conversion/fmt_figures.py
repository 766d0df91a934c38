"""Values that FMT must write for series A of the small site, for options 10, 12 and 13.

Step by step (tests/support/reference_arithmetic.py): option 10 with I divides the
values by their spline of the chosen rigidity at response 0.5; option 12 standardises them with
the divisor N; option 13 takes skewness and kurtosis to zero. Last, the values to which `sku`
brings the short series of shape_test.cpp. Run with python3 from this folder.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))

import reference_arithmetic as ra  # noqa: E402
import small_site  # noqa: E402

YEARS = (1901, 1930, 1960)
ROWS = {
    "indices": (True, False, False),
    "normalised": (False, True, False),
    "both": (True, True, False),
    "shaped": (False, False, True),
}
SHORT = [2.1, 3.3, 3.5, 4.4, 3.6, 2.5, 3.0, 0.7, 1.9, 1.6, 0.9, 2.6, 2.0, 8.0, 2.7, 2.6]


def converted(indices, normalised, shaped):
    first, values = small_site.make()["A"]
    x = small_site.in_millimetres(values)
    if indices:
        x = ra.divser(x, ra.spline(x, 32, 0.5))
    if shaped:
        x = ra.sku(x)[0]
    if normalised:
        x = ra.normts(x)
    return {first + i: v for i, v in enumerate(x)}


if __name__ == "__main__":
    for row, settings in ROWS.items():
        values = converted(*settings)
        print(row, ", ".join("%.4fF" % values[y] for y in YEARS))
    shaped, passes = ra.sku(SHORT)
    print("short series after", passes, "passes:", ", ".join("%.4fF" % v for v in shaped))
