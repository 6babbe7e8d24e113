#!/usr/bin/env python3
"""Adds the larger sizes and rib counts to the ribbed-belt pulley files RIPP_SZ.DAT and RIPP_ST.DAT of data/PREIS.

The files are kept by hand; this script keeps every line they hold and adds the lines of the pulleys listed
below that they lack, so running it again changes nothing. Diameters follow the effective-diameter steps of
ISO 9982 pulleys (R20/R40 numbers); the rib counts and the largest diameters follow the ranges that common
catalogues list for each profile. Weight and price of an added line come from the lines of its profile:
at a listed diameter, weight = w0 + w1 * ribs and price = a + b * sqrt(ribs), fitted to that diameter's
lines; a diameter above the listed ones scales the coefficients of the largest listed diameter with the
power of the diameter seen between the two largest. Prices stay invented example values (EUR).

Run from the repository root: python3 data/generators/ribbed_files.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "PREIS")
PROFILES = ["PH", "PJ", "PK", "PL", "PM"]

# Pulleys every file holds, per profile: added diameters (mm) and the rib counts of every diameter.
ADDED = {
    "PK": ([355, 400, 450, 500], [3, 4, 5, 6, 8, 10, 12, 16, 20]),
    "PL": ([212, 236, 265, 300, 335, 375, 425, 475, 530, 560, 600, 630, 710, 800, 900, 1000],
           [4, 6, 8, 10, 12, 16, 20, 24]),
    "PM": ([212, 236, 265, 300, 335, 375, 425, 475, 530, 600, 670, 750, 850, 900, 950, 1000, 1120, 1250, 1400,
            1600], [4, 6, 8, 10, 12, 16, 20, 24]),
}


def bush_for(d_mm):
    """Taper bush of an added pulley larger than the listed ones."""
    return "4030" if d_mm < 900 else "4535" if d_mm < 1250 else "5040"


def read(name):
    with open(os.path.join(OUT, name), "rb") as f:
        lines = f.read().decode("ascii").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines[:5], lines[5:]


def fit_linear(points):
    """Least-squares y = c0 + c1 * x."""
    n = len(points)
    sx = sum(x for x, _ in points)
    sy = sum(y for _, y in points)
    sxx = sum(x * x for x, _ in points)
    sxy = sum(x * y for x, y in points)
    if n < 2 or n * sxx == sx * sx:
        return sy / n, 0.0
    c1 = (n * sxy - sx * sy) / (n * sxx - sx * sx)
    return (sy - c1 * sx) / n, c1


class Profile:
    """The lines of one profile in one file and the fitted weight and price of each diameter."""

    def __init__(self, rows):
        self.rows = rows
        self.by_d = {}
        for r in rows:
            self.by_d.setdefault(r["d"], []).append(r)
        self.fits = {}
        for d, rs in self.by_d.items():
            weight = fit_linear([(r["z"], r["weight"]) for r in rs])
            price = fit_linear([(math.sqrt(r["z"]), r["price"]) for r in rs])
            self.fits[d] = weight + price

    def coefficients(self, d):
        """Weight and price coefficients of a diameter: fitted, else a power of the diameter between the listed
        neighbours, or beyond the largest one with the power seen between the two largest."""
        if d in self.fits:
            return self.fits[d]
        listed = sorted(self.fits)
        above = [x for x in listed if x > d]
        lo, hi = (listed[-2], listed[-1]) if not above else (max(x for x in listed if x < d), above[0])
        out = []
        for c_lo, c_hi in zip(self.fits[lo], self.fits[hi]):
            if c_lo > 0 and c_hi > 0:
                k = math.log(c_hi / c_lo) / math.log(hi / lo)
                if not above:
                    k = min(3.0, max(1.0, k))
                out.append(c_lo * (d / lo) ** k)
            else:
                out.append(c_lo + (c_hi - c_lo) * (d - lo) / (hi - lo))
        return out

    def template(self, d):
        """The line whose other fields an added line copies: the largest listed diameter up to d."""
        listed = [x for x in sorted(self.by_d) if x <= d] or [min(self.by_d)]
        return self.by_d[listed[-1]][-1]


def parse_sz(line):
    f = line.split()
    return {"code": f[0], "d": float(f[1]), "z": int(f[2]), "kind": f[3], "bore": float(f[4]),
            "weight": float(f[5]), "price": float(f[6])}


def format_sz(r):
    return "%-8s%6.1f%5d  %s%10.1f%9.2f%9.2f" % (r["code"], r["d"], r["z"], r["kind"], r["bore"], r["weight"],
                                                 r["price"])


def parse_st(line):
    f = line.split()
    return {"code": f[0], "d": float(f[1]), "z": int(f[2]), "form": int(f[3]), "bush": f[4],
            "weight": float(f[5]), "price": float(f[6])}


def format_st(r):
    return "%-8s%6.1f%5d%3d  %-4s%11.2f%9.2f" % (r["code"], r["d"], r["z"], r["form"], r["bush"], r["weight"],
                                                r["price"])


def extend(name, parse, fmt, bushed):
    header, lines = read(name)
    rows = [parse(l) for l in lines]
    for line, r in zip(lines, rows):
        assert fmt(r) == line, "%s: line not in the expected layout: %r" % (name, line)
    out = []
    for code in PROFILES:
        own = [r for r in rows if r["code"] == code]
        if code in ADDED and own:
            profile = Profile(own)
            listed_d = sorted(profile.by_d)
            added_d, ribs = ADDED[code]
            have = {(r["d"], r["z"]) for r in own}
            for d in sorted(set(listed_d + [float(x) for x in added_d])):
                w0, w1, a, b = profile.coefficients(d)
                for z in ribs:
                    if (d, z) in have:
                        continue
                    r = dict(profile.template(d))
                    r.update(d=d, z=z, weight=round(w0 + w1 * z, 2), price=round(a + b * math.sqrt(z), 2))
                    if bushed and d > listed_d[-1]:
                        r["bush"] = bush_for(d)
                    own.append(r)
            own.sort(key=lambda r: (r["d"], r["z"]))
        out += [fmt(r) for r in own]
    assert len(out) == len({l for l in out}), name
    with open(os.path.join(OUT, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in header + out).encode("ascii"))


if __name__ == "__main__":
    extend("RIPP_SZ.DAT", parse_sz, format_sz, False)
    extend("RIPP_ST.DAT", parse_st, format_st, True)
