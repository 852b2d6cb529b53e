#!/usr/bin/env python3
"""GM(2,1) on X(0) = (41, 49, 61, 78, 96, 104), worked out independently of the program.

The textbook's steps, each as it is written there:
  X(1) the accumulation of X(0); α(1)x(0)(k) = x(0)(k) − x(0)(k−1); z(1)(k) = (x(1)(k) + x(1)(k−1))/2;
  B = [−x(0)(k)  −z(1)(k)  1], Y = [α(1)x(0)(k)] for k = 2..6; (a1, a2, b)ᵀ = (BᵀB)⁻¹BᵀY;
  the whitenization equation d²x(1)/dt² + a1·dx(1)/dt + a2·x(1) = b with the roots of
  r² + a1·r + a2 = 0, x̂(1)(t) = C1·e^(r1·t) + C2·e^(r2·t) + b/a2, the constants from
  x̂(1)(0) = x(0)(1) and x̂(1)(5) = x(1)(6); x̂(0)(k) = x̂(1)(k) − x̂(1)(k−1).
The least squares are solved in exact fractions, the rest in 60-digit decimals.

Checks: the figures cited for the example (each must be the exact value rounded to the digits
cited), the time response as the program writes it (6 decimals) and, when the path of
greylab-cli is given, the program's parameters, fitted values and forecasts.
"""
import json
import subprocess
import sys
from decimal import ROUND_HALF_EVEN, Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60

x0 = [41, 49, 61, 78, 96, 104]
n = len(x0)


def exact_least_squares():
    x1 = [sum(x0[: k + 1]) for k in range(n)]
    rows, y = [], []
    for k in range(1, n):
        z = Fraction(x1[k] + x1[k - 1], 2)
        rows.append([Fraction(-x0[k]), -z, Fraction(1)])
        y.append(Fraction(x0[k] - x0[k - 1]))
    # The normal equations BᵀB·θ = BᵀY, solved by Gauss–Jordan elimination in fractions.
    m = [[sum(r[i] * r[j] for r in rows) for j in range(3)] + [sum(r[i] * v for r, v in zip(rows, y))] for i in range(3)]
    for c in range(3):
        pivot = next(i for i in range(c, 3) if m[i][c] != 0)
        m[c], m[pivot] = m[pivot], m[c]
        m[c] = [v / m[c][c] for v in m[c]]
        for i in range(3):
            if i != c:
                m[i] = [a - m[i][c] * b for a, b in zip(m[i], m[c])]
    return x1, [m[i][3] for i in range(3)]


def decimal(f):
    return Decimal(f.numerator) / Decimal(f.denominator)


x1, (a1_exact, a2_exact, b_exact) = exact_least_squares()
a1, a2, b = decimal(a1_exact), decimal(a2_exact), decimal(b_exact)
root = (a1 * a1 - 4 * a2).sqrt()
r1, r2 = (-a1 - root) / 2, (-a1 + root) / 2  # r1 < r2
particular = b / a2
# C1 + C2 = x(0)(1) − b/a2 and C1·e^(5·r1) + C2·e^(5·r2) = x(1)(6) − b/a2.
e1, e2 = (5 * r1).exp(), (5 * r2).exp()
start, end = x0[0] - particular, x1[-1] - particular
c2 = (end - start * e1) / (e2 - e1)
c1 = start - c2


def accumulated(t):
    return c1 * (r1 * t).exp() + c2 * (r2 * t).exp() + particular


def restored(k):  # x̂(0)(k), k from 1
    return Decimal(x0[0]) if k == 1 else accumulated(k - 1) - accumulated(k - 2)


failures = []


def check(what, ok, detail):
    print(("ok    " if ok else "FAIL  ") + what + ": " + detail)
    if not ok:
        failures.append(what)


# The figures cited for the example, each with the digits it is cited to.
cited = [
    ("a1", a1, "-1.0922"),
    ("a2", a2, "0.1959"),
    ("b", b, "-31.7983"),
    ("C1", c1, "203.85"),
    ("r1", r1, "0.22622"),
    ("C2", c2, "-0.5325"),
    ("r2", r2, "0.86597"),
    ("b/a2", particular, "-162.317"),
]
for name, value, figure in cited:
    rounded = value.quantize(Decimal(figure), rounding=ROUND_HALF_EVEN)
    check(f"cited {name} = {figure}", rounded == Decimal(figure), f"exact {value:.12f}")


def six(value):
    text = str(value.quantize(Decimal("0.000001"), rounding=ROUND_HALF_EVEN))
    return text.rstrip("0").rstrip(".") if "." in text else text


def signed(value):
    text = six(value)
    return text if text.startswith("-") else "+" + text


response = f"X(k+1)={six(c1)}*exp({six(r1)}*k){signed(c2)}*exp({six(r2)}*k){signed(particular)}"
shown = "X(k+1)=203.849013*exp(0.226223*k)-0.532506*exp(0.865973*k)-162.316507"
check("time response to 6 decimals", response == shown, response)
check("x̂(1)(6) meets x(1)(6)", abs(accumulated(5) - x1[-1]) < Decimal("1e-40"), f"{accumulated(5):.6f}")

if len(sys.argv) > 1:
    data = "".join(f"{v}\n" for v in x0)
    run = subprocess.run([sys.argv[1], "fit", "gm21", "--format", "jsonl", "--horizon", "3", "-q"], input=data,
                         capture_output=True, text=True, timeout=60)
    check("greylab-cli fit gm21 runs", run.returncode == 0, run.stderr.strip() or "exit 0")
    if run.returncode == 0:
        result = json.loads(run.stdout.splitlines()[0])
        p = result["parameters"]

        def close(value, exact, scale=1):
            return abs(Decimal(repr(value)) - exact) <= Decimal("1e-11") * max(abs(exact), Decimal(scale))

        for name, exact in (("a1", a1), ("a2", a2), ("b", b)):
            check(f"program's {name}", close(p[name], exact), f"{p[name]!r} against {exact:.15f}")
        values = result["fitted"][1:] + result["forecast"]
        worst = max(abs(Decimal(repr(v)) - restored(k)) / restored(k).copy_abs() for k, v in zip(range(2, n + 4), values))
        check("program's x̂(0)(2..9)", worst < Decimal("1e-10"), f"largest relative gap {worst:.2E}")

print(f"{len(failures)} failed" if failures else "all hold")
sys.exit(1 if failures else 0)
