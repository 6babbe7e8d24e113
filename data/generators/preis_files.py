#!/usr/bin/env python3
"""Writes the V-belt price and catalogue files of data/PREIS (the ribbed files RIPP_*.DAT are kept by hand and
extended by ribbed_files.py).

Sizes follow the public standards: datum diameters of narrow and classical V-belt pulleys (ISO 4183, R20/R40
steps), datum lengths of narrow belts (ISO 4184, R40 steps), the 3V/5V/8V diameters and lengths of the inch
narrow series, the A/B/C/D/E nominal lengths of classical inch belts, the bore ranges of taper bushes (metric)
and QD bushes (inch). Weights are estimated from the pulley size; prices are invented example values (EUR).

Run from the repository root: python3 data/generators/preis_files.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "PREIS")
R20 = [100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
       315, 335, 355, 375, 400, 425, 450, 475, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950]
R20_PULLEYS = [100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212, 224, 236, 250, 280, 315,
               355, 400, 450, 500, 560, 630, 710, 800, 900]
R10 = [100, 125, 160, 200, 250, 315, 400, 500, 630, 800]


def series(base, low, high):
    values = []
    decade = 0.01
    while decade <= high:
        for v in base:
            x = round(v * decade, 3)
            if low <= x <= high and x not in values:
                values.append(x)
        decade *= 10
    return sorted(values)


def write(name, header, lines, header_lines=5):
    head = (header + ["-" * 60] * header_lines)[:header_lines]
    with open(os.path.join(OUT, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in head + lines).encode("ascii"))


# Groove spacing e and edge distance f (mm) of a pulley family, for the weight estimate.
GROOVES = {"SPZ": (12, 8), "SPA": (15, 10), "SPB": (19, 12.5), "SPC": (25.5, 17), "3V": (10.3, 8.7),
           "5V": (17.5, 12.7), "8V": (28.6, 19), "5": (6, 4), "6": (8, 5), "8": (10, 6.5), "10": (12, 8),
           "13": (15, 10), "17": (19, 12.5), "20": (23, 15), "22": (25.5, 17), "25": (29, 19), "32": (37, 24),
           "40": (44.5, 29), "PH": (1.6, 1.3), "PJ": (2.34, 1.8), "PK": (3.56, 2.5), "PL": (4.7, 3.3),
           "PM": (9.4, 6.4)}


def weight_kg(family, d_mm, grooves):
    e, f = GROOVES[family]
    width = e * (grooves - 1) + 2 * f
    fill = 0.85 if d_mm < 100 else 0.55 if d_mm < 250 else 0.32 if d_mm < 600 else 0.22
    return max(0.05, round(7.2e-6 * math.pi / 4 * d_mm * d_mm * width * fill + 0.05, 2))


def pulley_price(d_mm, grooves, bushed):
    price = 6 + 0.0035 * d_mm ** 1.45 * (1 + 0.42 * (grooves - 1))
    return round(price * (1.15 if bushed else 1.0), 2)


def taper_bush_for(d_mm):
    for limit, bush in [(80, "1008"), (100, "1108"), (125, "1210"), (160, "1610"), (224, "2012"), (315, "2517"),
                        (450, "3020"), (630, "3525"), (900, "4030"), (1250, "4535")]:
        if d_mm < limit:
            return bush
    return "5040"


def qd_bush_for(d_in):
    for limit, bush in [(3, "JA"), (4.5, "SH"), (6, "SDS"), (8, "SK"), (12, "SF"), (18, "E"), (30, "F"), (45, "J")]:
        if d_in < limit:
            return bush
    return "M"


def pilot_bore(d_mm):
    return 10 if d_mm < 100 else 16 if d_mm < 200 else 20 if d_mm < 400 else 30


def pulley_lines(code, family, diameters, grooves, kind, inch, offset_in=0.0, min_bushed_mm=0.0):
    """Lines of one code: diameters are datum diameters (mm, or inch when `inch`)."""
    lines = []
    for d in diameters:
        d_mm = d * 25.4 if inch else d
        if kind != 0 and d_mm < min_bushed_mm:
            continue
        shown = d + offset_in
        text = ("%8.3f" if inch else "%8.1f") % shown
        for z in grooves:
            w = weight_kg(family, d_mm, z)
            if kind == 0:
                lines.append("%-8s %s %2d 0 %7.2f %6.1f %8.2f" % (code, text, z, w, pilot_bore(d_mm),
                                                                   pulley_price(d_mm, z, False)))
            else:
                bush = taper_bush_for(d_mm) if kind == 1 else qd_bush_for(d_mm / 25.4)
                lines.append("%-8s %s %2d 1 %7.2f %-5s %8.2f" % (code, text, z, w, bush,
                                                                  pulley_price(d_mm, z, True)))
    return lines


INCH_BORES = [0.5, 0.625, 0.75, 0.875, 0.937, 1.0, 1.125, 1.25, 1.375, 1.437]


def bored_classical_lines(code, family, diameters_in, grooves):
    """VB_13 and VB_17 bored pulleys: one line per available bore (inch)."""
    lines = []
    for d in diameters_in:
        d_mm = d * 25.4
        bores = [b for b in INCH_BORES if b <= 0.35 * d + 0.2][:6]
        for z in grooves:
            for b in bores:
                lines.append("%-8s %8.3f %2d 0 %7.2f %6.3f %8.2f" % (code, d, z, weight_kg(family, d_mm, z), b,
                                                                      pulley_price(d_mm, z, False)))
    return lines


# Datum diameters.
# SPB pulleys up to 800 mm and SPC pulleys in every R20 step: their drives need the close ratios.
SP = {"SPZ": series(R20_PULLEYS, 63, 630), "SPA": series(R20_PULLEYS, 90, 800),
      "SPB": sorted(set(series(R20, 140, 800) + series(R20_PULLEYS, 140, 1250))), "SPC": series(R20, 224, 1600)}
SP["SPZ"] = sorted(set(SP["SPZ"] + [63, 67, 71, 75, 80, 85, 90, 95]))
INCH_NARROW = {"3V": [2.65, 2.8, 3.0, 3.15, 3.35, 3.65, 4.12, 4.5, 4.75, 5.0, 5.3, 5.6, 6.0, 6.5, 6.9, 8.0, 10.6,
                      14.0, 19.0, 25.0, 33.5],
               "5V": [7.1, 7.5, 8.0, 8.5, 9.0, 9.25, 9.75, 10.3, 10.9, 11.3, 11.8, 12.5, 13.2, 14.0, 15.0, 16.0,
                      18.7, 21.2, 23.6, 28.0, 31.5, 37.5, 50.0],
               "8V": [12.5, 13.2, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20.0, 21.2, 22.4, 24.8, 30.0, 35.5, 40.0,
                      44.5, 50.0, 53.0, 63.0, 71.0]}
CLASSICAL_INCH = {"13": [2.6, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 4.2, 4.6, 5.0, 5.4, 6.0, 7.0, 8.0, 9.0, 10.6, 12.0,
                         15.0, 18.0, 20.0, 24.0, 30.0],
                  "17": [4.0, 4.2, 4.4, 4.6, 5.0, 5.4, 5.6, 6.0, 6.4, 7.0, 8.0, 9.4, 11.0, 12.4, 13.6, 15.4, 18.4,
                         20.0, 25.0, 30.0],
                  "22": [7.0, 7.5, 8.0, 8.5, 9.0, 9.5, 10.5, 11.0, 12.0, 13.0, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0,
                         27.0, 30.0, 33.0, 36.0, 40.0, 44.0, 50.0],
                  "32": [12.0, 13.0, 13.5, 14.0, 15.5, 16.0, 18.0, 20.0, 22.0, 24.0, 27.0, 30.0, 33.0, 36.0, 40.0,
                         44.0, 48.0, 53.0, 58.0, 64.0, 72.0],
                  "40": [18.0, 19.5, 21.0, 22.0, 24.0, 27.0, 30.0, 35.0, 40.0, 44.0, 48.0, 53.0, 58.0, 64.0, 72.0]}
CLASSICAL_MM = {"5": series(R20_PULLEYS, 20, 160), "6": series(R20_PULLEYS, 28, 200),
                "8": series(R20_PULLEYS, 40, 250), "10": series(R20_PULLEYS, 50, 630),
                "20": series(R20_PULLEYS, 112, 1000), "25": series(R20_PULLEYS, 180, 1250)}
# Most grooves of the classical pulleys from B up (the others have six); bored A and B pulleys have two.
CLASSICAL_GROOVES = {"17": 10, "20": 10, "22": 10, "25": 10, "32": 10, "40": 10}
# Taper-bush pulley files hold outside-based sizes: the reader subtracts these offsets (inch) again.
TAPER_OFFSET = {"13": 0.75, "17": 0.35, "22": 0.4, "32": -0.6}


def write_pulley_files():
    kinds = [(0, "SZ", "vorgebohrt"), (1, "ST", "fuer Taperbuchse"), (2, "SQD", "fuer QD-Buchse")]
    for prefix, extra in [("SKD", []), ("SKX", [56, 60])]:
        for kind, suffix, what in kinds:
            lines = []
            for fam in ["SPZ", "SPA", "SPB", "SPC"]:
                diameters = sorted(set(SP[fam] + (extra if fam == "SPZ" else [])))
                lines += pulley_lines("SK_" + fam, fam, diameters, range(1, 11), kind, False,
                                      min_bushed_mm=71 if kind else 0)
            write("%s_%s.DAT" % (prefix, suffix),
                  ["Keilriemenscheiben SPZ SPA SPB SPC %s (d in mm)" % what,
                   "Profil  d  Rillen  Typ  Gewicht(kg)  %s  Preis(EUR)" % ("Bohrung(mm)" if kind == 0 else "Buchse"),
                   "Durchmesser nach ISO 4183; Preise Beispielwerte"], lines)
    for kind, suffix, what in kinds:
        lines = []
        for fam in ["3V", "5V", "8V"]:
            lines += pulley_lines("SK_" + fam, fam, INCH_NARROW[fam], range(1, 11), kind, True)
        write("SKU_%s.DAT" % suffix, ["Keilriemenscheiben 3V 5V 8V %s (d in inch)" % what,
                                      "Profil  d  Rillen  Typ  Gewicht(kg)  Bohrung/Buchse  Preis(EUR)",
                                      "Durchmesser der Schmalkeilriemen-Zollreihe; Preise Beispielwerte"], lines)
    # Classical pulleys, diameters in inch.
    order = ["5", "6", "8", "10", "13", "17", "20", "22", "25", "32", "40"]
    bored, taper, qd = [], [], []
    for fam in order:
        code = "VB_" + fam
        if fam in CLASSICAL_INCH:
            inch = CLASSICAL_INCH[fam]
        else:
            inch = [round(d / 25.4, 3) for d in CLASSICAL_MM[fam]]
        grooves = range(1, 3) if fam in ("13", "17") else range(1, 1 + CLASSICAL_GROOVES.get(fam, 6))
        if fam in ("13", "17"):
            bored += bored_classical_lines(code, fam, inch, grooves)
        else:
            bored += pulley_lines(code, fam, inch, grooves, 0, True)
        bushed = range(1, 1 + CLASSICAL_GROOVES.get(fam, 6))
        taper += pulley_lines(code, fam, inch, bushed, 1, True, offset_in=TAPER_OFFSET.get(fam, 0.0),
                              min_bushed_mm=60)
        if fam in ("17", "22", "32"):
            qd += pulley_lines(code, fam, inch, bushed, 2, True)
    header = ["Keilriemenscheiben klassische Profile (d in inch)", "Profil  d  Rillen  Typ  Gewicht(kg)  %s  Preis",
              "Preise Beispielwerte"]
    write("VB_SZ.DAT", [header[0] + ", vorgebohrt", header[1] % "Bohrung", header[2]], bored)
    write("VB_ST.DAT", [header[0] + ", Taperbuchse", header[1] % "Buchse", header[2]], taper)
    write("VB_SQD.DAT", [header[0] + ", QD-Buchse", header[1] % "Buchse", header[2]], qd)


def belt_price(length_mm, factor):
    return round(2.5 + factor * length_mm / 100.0, 2)


def metric_belts(code, low, high, factor):
    return ["%-8s %8.0f %8.2f" % (code, l, belt_price(l, factor)) for l in series(R20, low, high)]


def inch_belts(code, low, high, factor):
    return ["%-8s %8.1f %8.2f" % (code, l, belt_price(l * 25.4, factor)) for l in series(R20, low, high)]


# Classical inch belts: datum length = nominal (inside) length + correction, text "<letter> <nominal>".
CLASSICAL_BELTS = {"13": ("A", 1.3, 26, 180), "17": ("B", 1.8, 35, 300), "22": ("C", 2.9, 51, 420),
                   "32": ("D", 3.3, 120, 660), "40": ("E", 4.5, 180, 660), "10": ("Z", 0.9, 20, 100)}


def classical_belts(code, fam, factor, cogged=False):
    letter, correction, low, high = CLASSICAL_BELTS[fam]
    letter = letter + ("X" if cogged else "")
    lines = []
    nominal = low
    while nominal <= high:
        length = nominal + correction
        lines.append("%-8s %8.1f %8.2f %s %d" % (code, length, belt_price(length * 25.4, factor), letter, nominal))
        nominal += 1 if nominal < 60 else 2 if nominal < 128 else 6 if nominal < 240 else 30
    return lines


NARROW_MM = {"SPZ": (630, 3550, 0.9), "SPA": (800, 4500, 1.2), "SPB": (1250, 8000, 1.7), "SPC": (2000, 12500, 3.0)}
NARROW_IN = {"3V": (25, 140, 0.8), "5V": (50, 355, 1.6), "8V": (100, 600, 3.4)}


def narrow_block(prefix_mm, prefix_in, factor, families_mm=("SPZ", "SPA", "SPB", "SPC"), families_in=("3V", "5V", "8V")):
    lines = []
    for fam in families_mm:
        low, high, f = NARROW_MM[fam]
        lines += metric_belts(prefix_mm + fam, low, high, f * factor)
    for fam in families_in:
        low, high, f = NARROW_IN[fam]
        lines += inch_belts(prefix_in + fam, low, high, f * factor)
    return lines


def write_belt_files():
    head = ["Keilriemen: Profil  Laenge  Preis(EUR)  [Bezeichnung]",
            "Laengen in mm (metrische Profile) oder inch (Zollprofile); Preise Beispielwerte"]
    write("SKD_R.DAT", head, narrow_block("SK_", "SK_", 1.0, families_in=()))
    write("SKU_R.DAT", head, narrow_block("SK_", "SK_", 1.0, families_mm=()))
    vb = []
    for fam, (low, high, f) in [("5", (200, 1000, 0.5)), ("6", (250, 1250, 0.6)), ("8", (300, 1600, 0.7)),
                                ("10", (400, 2500, 0.8))]:
        vb += metric_belts("VB_" + fam, low, high, f)
    vb += classical_belts("VB_13", "13", 1.0) + classical_belts("VB_17", "17", 1.4)
    vb += metric_belts("VB_20", 1000, 8000, 2.0)
    vb += classical_belts("VB_22", "22", 2.4)
    vb += metric_belts("VB_25", 1600, 12500, 2.8)
    vb += classical_belts("VB_32", "32", 4.0) + classical_belts("VB_40", "40", 5.5)
    write("VB_R.DAT", head, vb)
    nv = []
    for fam in ["XPZ", "XPA", "XPB", "XPC"]:
        low, high, f = NARROW_MM["SP" + fam[-1]]
        nv += metric_belts("UNV_" + fam, low, high, f * 1.4)
    nv += inch_belts("UNV_3VX", 25, 140, 1.1) + inch_belts("UNV_5VX", 50, 355, 2.2)
    nv += classical_belts("UNV_10", "10", 1.1, True) + classical_belts("UNV_13", "13", 1.4, True)
    nv += classical_belts("UNV_17", "17", 1.9, True) + classical_belts("UNV_22", "22", 3.2, True)
    write("NV_R.DAT", head, nv)
    write("DW_R.DAT", head, narrow_block("DW_", "DW_", 1.6))
    write("AKR_R.DAT", head, narrow_block("SK_", "SK_", 2.5))
    kb = narrow_block("KB_", "KB_", 2.2)
    kb += classical_belts("KB_A", "13", 2.0) + classical_belts("KB_B", "17", 2.6)
    kb += classical_belts("KB_C", "22", 3.6) + classical_belts("KB_D", "32", 5.2)
    write("KB_R.DAT", head, kb)
    kbx = metric_belts("KBX_XPB", 1250, 8000, 3.4) + inch_belts("KBX_3V", 25, 140, 2.0)
    kbx += inch_belts("KBX_5V", 50, 355, 3.6) + classical_belts("KBX_AX", "13", 2.6, True)
    kbx += classical_belts("KBX_BX", "17", 3.2, True)
    write("KBX_R.DAT", head, kbx)
    write("DWK_R.DAT", head, narrow_block("DWK_", "DWK_", 3.0))
    write("AKB_R.DAT", head, narrow_block("KB_", "KB_", 4.5, families_mm=("SPB", "SPC")))


# Taper bushes: bores (mm), weight (kg), price (EUR, invented).
TAPER = [("1008", 10, 25, 0.13, 7.9), ("1108", 10, 28, 0.16, 8.6), ("1210", 11, 32, 0.28, 10.9),
         ("1610", 14, 42, 0.41, 12.8), ("1615", 14, 42, 0.55, 15.2), ("2012", 14, 50, 0.70, 18.4),
         ("2517", 16, 65, 1.30, 26.5), ("3020", 25, 75, 2.60, 44.0), ("3525", 35, 90, 4.80, 78.0),
         ("4030", 40, 100, 7.40, 112.0), ("4535", 55, 110, 10.5, 168.0), ("5040", 70, 125, 15.0, 236.0)]
METRIC_BORES = [10, 11, 12, 14, 15, 16, 18, 19, 20, 22, 24, 25, 28, 30, 32, 35, 38, 40, 42, 45, 48, 50, 55, 60,
                65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125]
# QD bushes: bores from/to (inch), weight (kg), price (EUR, invented).
QD = [("JA", 0.5, 1.25, 0.25, 14.5), ("SH", 0.5, 1.6875, 0.45, 17.9), ("SDS", 0.5, 2.0, 0.70, 21.4),
      ("SD", 0.5, 1.9375, 0.75, 22.8), ("SK", 0.5, 2.625, 1.20, 29.5), ("SF", 0.5, 2.9375, 1.90, 38.0),
      ("E", 0.875, 3.5, 4.10, 66.0), ("F", 1.0, 4.0, 7.30, 98.0), ("J", 1.5, 4.5, 11.8, 149.0),
      ("M", 2.0, 5.5, 22.0, 262.0)]


def write_bush_files():
    head = ["Buchsen", "Preise Beispielwerte", "", "-" * 60]
    prices, bores = [], []
    for key, low, high, weight, price in TAPER:
        prices.append("%-4s %-12s%6.2f%6.2f" % (key, "Taper", weight, price))
        bores.append("%-4s " % key + "".join("%-4d" % b for b in METRIC_BORES if low <= b <= high))
    write("TAP_PREI.DAT", ["Taperbuchsen: Nr  Gewicht(kg) Spalte 17-22  Preis Spalte 23-28"] + head[1:], prices, 4)
    write("TAP_DURC.DAT", ["Taperbuchsen: Bohrungen in mm, je 4 Spalten ab Spalte 5"] + head[1:], bores, 4)
    qprices, qbores = [], []
    for key, low, high, weight, price in QD:
        qprices.append("%-4s %5.2f %6.2f %5.2f %5.2f %5.2f %5.2f %7.2f" % (key, high, weight, low, 0, 0, 0, price))
        values = []
        b = low
        while b <= high + 1e-9:
            values.append(b)
            b += 0.0625 if b < 2 else 0.125
        qbores.append("%-4s" % key + "".join("%-8s" % ("%6.4f" % v) for v in values[:70]).rstrip())
    write("QD_PREIS.DAT", ["QD-Buchsen: Nr  max.Bohrung  Gewicht(kg)  ...  Preis"] + head[1:], qprices, 4)
    write("QD_DURCH.DAT", ["QD-Buchsen: Bohrungen in inch, je 6 Spalten ab Spalte 4, alle 8 Spalten"] + head[1:],
          qbores, 4)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_pulley_files()
    write_belt_files()
    write_bush_files()
