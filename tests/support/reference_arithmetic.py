"""Reference arithmetic for the figures that the tests of whole programs expect.

Written afresh from what each step is to do, in double precision, with nothing taken from the
program: the spline is solved as a dense penalised least-squares system, the autoregressive
model by the textbook Burg recursion. The program works in single precision, so the tests allow
for a difference in the last printed decimal.
"""

import math


def mean(values):
    return sum(values) / len(values)


def normts(values, lost=0):
    """Standardised values: mean 0, deviation 1 with the divisor N - lost."""
    n = len(values)
    m = mean(values)
    deviation = math.sqrt(abs((sum(v * v for v in values) - n * m * m) / (n - lost)))
    if deviation == 0:
        return [v - m for v in values]
    return [(v - m) / deviation for v in values]


def correl(x, y):
    n = len(x)
    mx, my = mean(x), mean(y)
    sxy = sum((a - mx) * (b - my) for a, b in zip(x, y))
    sxx = sum((a - mx) ** 2 for a in x)
    syy = sum((b - my) ** 2 for b in y)
    return sxy / math.sqrt(sxx * syy) if n > 1 else -9.0


def logtr(values, factor):
    """ln(v + c) - ln c after shifting negative series up to 0; c is factor times the mean."""
    shift = min(0.0, min(values))
    shifted = [v - shift for v in values]
    c = factor * sum(shifted) / len(shifted)
    if c <= 1e-4:
        c = 1.0
    return [math.log(v + c) - math.log(c) for v in shifted]


def divser(x, y):
    """Ratios x / y; both raised by a constant first when y reaches 0 or below."""
    c = 0.25 - min(y) if min(y) <= 0 else 0.0
    return [(a + c) / (b + c) for a, b in zip(x, y)]


def solve(matrix, rhs):
    """Gaussian elimination with partial pivoting on a dense system."""
    n = len(rhs)
    a = [row[:] + [rhs[i]] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(col + 1, n):
            f = a[r][col] / a[col][col]
            if f:
                for k in range(col, n + 1):
                    a[r][k] -= f * a[col][k]
    u = [0.0] * n
    for r in range(n - 1, -1, -1):
        u[r] = (a[r][n] - sum(a[r][k] * u[k] for k in range(r + 1, n))) / a[r][r]
    return u


def spline(values, wavelength, response):
    """Cubic smoothing spline whose response at `wavelength` is `response`.

    The curve is y - D'u, where D takes second differences and u solves (D D' + V T) u = D y,
    T being tridiagonal with 4/3 on the diagonal and 1/3 beside it; V follows from the response
    1 / (1 + 6 (1 - cos w)^2 / (V (2 + cos w))) at w = 2 pi / wavelength.
    """
    n = len(values)
    if n < 4:
        return [mean(values)] * n
    c = math.cos(2 * math.pi / wavelength)
    v = (1 / (1 - response) - 1) * 6 * (c - 1) ** 2 / (c + 2)
    m = n - 2
    d = [[0.0] * n for _ in range(m)]
    for i in range(m):
        d[i][i], d[i][i + 1], d[i][i + 2] = 1.0, -2.0, 1.0
    a = [[sum(d[i][k] * d[j][k] for k in range(i, i + 3)) for j in range(m)] for i in range(m)]
    for i in range(m):
        a[i][i] += v * 4 / 3
        if i + 1 < m:
            a[i][i + 1] += v / 3
            a[i + 1][i] += v / 3
    u = solve(a, [values[i] - 2 * values[i + 1] + values[i + 2] for i in range(m)])
    deviations = [sum(d[i][k] * u[i] for i in range(max(0, k - 2), min(m, k + 1))) for k in range(n)]
    return [y - e for y, e in zip(values, deviations)]


def varsta(values, rigidity):
    """Variance stabilisation: absolute standardised values divided by their 50% spline."""
    n = len(values)
    m = mean(values)
    sd = math.sqrt(abs((sum(v * v for v in values) - n * m * m) / n))
    z = normts(values)
    signs = [-1 if v < 0 else 1 for v in z]
    wavelength = rigidity if rigidity > 0 else round_half_away(-rigidity * n * 0.01)
    absolute = [abs(v) for v in z]
    even = divser(absolute, spline(absolute, wavelength, 0.5))
    return [s * e * sd + m for s, e in zip(signs, even)]


def round_half_away(x):
    return int(math.floor(abs(x) + 0.5)) * (1 if x >= 0 else -1)


def burg(values, limit=10):
    """Autoregressive model by Burg's method, order by the first minimum of N ln P + 2 (m + 1).

    Order 1 is always taken; the search stops at the first higher order whose criterion exceeds
    the best so far. Returns the order and the residuals of the centred series (the first p
    residuals are the centred values themselves).
    """
    n = len(values)
    m0 = mean(values)
    x = [v - m0 for v in values]
    power = sum(v * v for v in x) / n
    forward, backward = x[:], x[:]
    a = [1.0]
    best, chosen, coefficients = None, 0, []
    for order in range(1, limit):
        f = forward[order:]
        b = backward[order - 1:n - 1]
        den = sum(p * p + q * q for p, q in zip(f, b))
        g = -2 * sum(p * q for p, q in zip(f, b)) / den if den else 0.0
        a = [a[j] + g * (a[order - j] if order - j < len(a) else 0.0) for j in range(order)] + [g]
        a[0] = 1.0
        new_forward = forward[:]
        new_backward = backward[:]
        for t in range(order, n):
            new_forward[t] = forward[t] + g * backward[t - 1]
            new_backward[t] = backward[t - 1] + g * forward[t]
        forward, backward = new_forward, new_backward
        power *= 1 - g * g
        criterion = n * math.log(power) + 2 * (order + 1)
        if order > 1 and criterion > best:
            break
        best, chosen, coefficients = criterion, order, [-c for c in a[1:]]
    residuals = x[:chosen] + [
        x[i] - sum(coefficients[j] * x[i - j - 1] for j in range(chosen)) for i in range(chosen, n)
    ]
    return chosen, residuals


def mean1d(values):
    """Indices rescaled to mean 1 when their mean is beyond 0.5 in magnitude."""
    m = mean(values)
    return [v / m for v in values] if abs(m) > 0.5 else values[:]


def trend_line(values):
    """The least-squares straight line through the values."""
    n = len(values)
    t = list(range(1, n + 1))
    mt, mv = mean(t), mean(values)
    slope = sum((a - mt) * (b - mv) for a, b in zip(t, values)) / sum((a - mt) ** 2 for a in t)
    return [mv + slope * (a - mt) for a in t]


def moments(values):
    """Mean, deviation (divisor N - 1), skewness and excess kurtosis with their small-sample
    factors; the third and fourth moments are measured by the deviation of divisor N."""
    n = len(values)
    m = mean(values)
    scatter = sum((v - m) ** 2 for v in values)
    spread = math.sqrt(scatter / n)
    skew_factor = math.sqrt((n - 1) * n) / (n - 2) * (8.5 / n + 1)
    kurtosis_factor = n * n * (n + 1) / ((n - 2) * (n - 1) * (n - 3))
    skewness = sum((v - m) ** 3 for v in values) / n / spread**3 * skew_factor
    kurtosis = sum((v - m) ** 4 for v in values) / n / spread**4 * kurtosis_factor - 3
    return m, math.sqrt(scatter / (n - 1)), skewness, kurtosis


def sku(values, tolerance=0.0004, most_passes=200):
    """Skewness and kurtosis brought to zero by powers of the standardised values.

    Each pass first bends the tails (power 1 - g2 / 4, at least 0.2, of |z|), then the skew (power
    1 - g1 of z - min z + 1), and after each correction gives the values back the mean and the
    deviation (N - 1) that they came with; a power that turns the order round is undone by a
    reflection about the mean. Returns the values of the least misshapen pass and the count of
    passes, and fails if a pass has not kept the mean and the deviation.
    """
    m, s, g1, g2 = moments(values)

    def restored(z):
        return [t * s + m for t in normts(z, 1)]

    current = list(values)
    best, least = list(values), max(abs(g1), abs(g2))
    passes = 0
    while passes < most_passes and max(abs(g1), abs(g2)) > tolerance:
        if abs(g2) > tolerance:
            power = max(0.2, 1 - g2 / 4)
            current = restored([math.copysign(abs(z) ** power, z) for z in normts(current)])
            g1, g2 = moments(current)[2:]
        if abs(g1) > tolerance:
            z = normts(current)
            lowest = min(z)
            current = restored([(t - lowest + 1) ** (1 - g1) for t in z])
            if correl(current, values) < 0:
                current = [2 * m - v for v in current]
            g1, g2 = moments(current)[2:]
        passes += 1
        kept_mean, kept_deviation = moments(current)[:2]
        assert abs(kept_mean - m) < 1e-9 and abs(kept_deviation - s) < 1e-9, passes
        if max(abs(g1), abs(g2)) < least:
            best, least = list(current), max(abs(g1), abs(g2))
    return best, passes


class Lcg:
    """Uniform numbers for made-up data: state := 69069 state + 1 mod 2^32."""

    def __init__(self, seed):
        self.state = seed

    def uniform(self):
        self.state = (69069 * self.state + 1) % 2**32
        return (self.state >> 8) / 2**24
