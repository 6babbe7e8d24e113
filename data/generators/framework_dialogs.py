#!/usr/bin/env python3
"""Writes the dialog templates of the small framework programs: hubtype.dlg, UMWELT.dlg, SHAFTPOS.dlg, TBSIZE.dlg
and RIROVAVE.dlg in data/. Templates are named by their ids (102 German to 106 Spanish); where the languages share
one layout, one layout carries the five texts.

Run from the repository root: python3 data/generators/framework_dialogs.py
"""
import os

from declared_ids import declare
from tbassist_dialogs import PAGE_IDS

OUT = os.path.join(os.path.dirname(__file__), "..")
LANGS = ["de", "en", "fr", "sw", "es"]
IDS = {"de": 102, "en": 103, "fr": 104, "sw": 105, "es": 106}


def q(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def L(de, en, fr, sw, es):
    return {"de": de, "en": en, "fr": fr, "sw": sw, "es": es}


def names():
    return "  names " + " ".join(f"{lang}={IDS[lang]}" for lang in LANGS)


def control(kind, cid, x, y, w, h, text="", flags=""):
    head = f"  {kind} {cid} {x} {y} {w} {h}" + (f" {flags}" if flags else "")
    if isinstance(text, dict):
        return [head] + [f"    {lang} {q(text[lang])}" for lang in LANGS]
    return [head + (f" {q(text)}" if text else "")]


def caption(text):
    if isinstance(text, dict):
        return ["  caption"] + [f"    {lang} {q(text[lang])}" for lang in LANGS]
    return [f"  caption {q(text)}"]


# The ids the programs' code addresses, declared as NAME=NUMBER on their lines.
HUBTYPE_IDS = {1000: "THROUGH_BORED_RADIO", 1001: "BUSHED_RADIO"}
SHAFTPOS_IDS = {1000: "HORIZONTAL_RADIO", 1001: "VERTICAL_RADIO", 1002: "ANGLED_RADIO", 1003: "ANGLE",
                1004: "HORIZONTAL_LABEL", 1005: "VERTICAL_LABEL", 1006: "ANGLED_LABEL", 1007: "ANGLE_LABEL",
                1008: "DEGREE"}
UMWELT_IDS = {1002: "SOLIDS", 1003: "LIQUIDS", 1004: "GASES", 1005: "SOLIDS_TEXT", 1006: "LIQUIDS_TEXT",
              1007: "GASES_TEXT", 1008: "NO_MEDIA", 1009: "MEDIA_NOTHING_GIVEN_RADIO", 1010: "T", 1011: "TMIN",
              1012: "TMAX", 1013: "HUMIDITY", 1014: "NO_CLIMATE", 1015: "CLIMATE_NOTHING_GIVEN_RADIO", 1016: "T_GIVEN",
              1017: "RANGE_GIVEN", 1018: "HUMIDITY_GIVEN"}
TBSIZE_IDS = {1000: "LIST", 1001: "NO_INPUT", 1002: "EXACT", 1003: "MINIMAL", 1004: "MAXIMAL", 1005: "VALUE"}
# The speeds page: the ids of the timing-belt assistant's, less its Back and Next.
RIROVAVE_IDS = {number: name for number, name in PAGE_IDS["TB_SPEEDS"].items() if name not in ("BACK", "NEXT")}


OK = "OK"
CANCEL = L("Abbrechen", "Cancel", "Annuler", "Avbryt", "Cancelar")


def hubtype():
    out = ["dialog 102 160 72", '  caption ""']
    out += control("radio", 1000, 12, 10, 140, 12, "Through bored", "auto group")
    out += control("radio", 1001, 12, 28, 140, 12, "Radio2", "auto")
    out += control("defbutton", "IDOK", 12, 50, 60, 14, OK)
    out += control("button", "IDCANCEL", 88, 50, 60, 14, "Cancel")
    return out + ["end", ""]


def shaftpos():
    out = ["dialog 102 224 102", '  caption ""']
    for k, (radio, label, text) in enumerate([(1000, 1004, "horizontal"), (1001, 1005, "vertikal"),
                                              (1002, 1006, "schräg:")]):
        out += control("radio", radio, 12, 10 + 16 * k, 12, 10, " ", "auto group" if k == 0 else "auto")
        out += control("static", label, 26, 11 + 16 * k, 80, 10, text)
    out += control("static", 1007, 12, 62, 150, 10, "Winkel zur Horizontalen")
    out += control("edit", 1003, 166, 60, 36, 12, "", "readonly border")
    out += control("static", 1008, 205, 62, 8, 10, "°")
    out += control("defbutton", "IDOK", 12, 82, 60, 14, OK)
    out += control("button", "IDCANCEL", 88, 82, 60, 14, "Abbrechen")
    return out + ["end", ""]


def umwelt():
    out = ["dialog 102 304 226", names()]
    out += caption(L("Betriebsbedingungen", "Special conditions", "Conditions de fonctionnement", "Särskilda villkor",
                     "Condiciones especiales"))
    out += control("groupbox", -1, 4, 4, 296, 100,
                   L("Einfluß klimatischer Bedingungen", "Climatic effects", "Influence conditions climatiques",
                     "Påverkan av klimatiska egenskaper", "Influencia de las condiciones climáticas"))
    out += control("checkbox", 1016, 10, 18, 10, 10, "", "auto")
    out += control("static", -1, 24, 19, 146, 10,
                   L("Umgebungstemperatur", "Ambient temperature - exact", "Température ambiante - exacte",
                     "Omgivningstemperatur exakt", "Temperatura ambiental exacta"))
    out += control("edit", 1010, 172, 17, 40, 12, "", "border")
    out += control("static", -1, 262, 19, 14, 10, "°C")
    out += control("checkbox", 1017, 10, 34, 10, 10, "", "auto")
    out += control("static", -1, 24, 35, 146, 10,
                   L("Umgebungstemperatur-Bereich", "Ambient temperature - range",
                     "Température ambiante - mini et maxi", "Omgivningstemperatur i området",
                     "Límites de temperatura ambiental"))
    out += control("edit", 1011, 172, 33, 40, 12, "", "border")
    out += control("edit", 1012, 218, 33, 40, 12, "", "border")
    out += control("static", -1, 262, 35, 14, 10, "°C")
    out += control("checkbox", 1018, 10, 50, 10, 10, "", "auto")
    out += control("static", -1, 24, 51, 146, 10,
                   L("Relative Luftfeuchtigkeit", "Relative humidity", "Humidité relative de l'air",
                     "Relativ luftfuktighet", "Humedad relativa"))
    out += control("edit", 1013, 172, 49, 40, 12, "", "border")
    out += control("static", -1, 262, 51, 14, 10, "%")
    out += control("radio", 1014, 10, 68, 284, 12,
                   L("Kein Einfuß klimatischer Bedingungen", "No climatic effects",
                     "Aucune influence de conditions climatiques", "Ingen påverkan av klimatiska egenskaper",
                     "Ninguna influencia de las condiciones climáticas"), "group")
    out += control("radio", 1015, 10, 84, 284, 12,
                   L("Keine Angabe", "Nothing given", "Aucune donnée", "Ingen uppgift", "Ninguna preferencia"))
    out += control("groupbox", -1, 4, 108, 296, 94,
                   L("Einfluß besonderer Medien", "Effects of special contaminants", "Influence d'éléments extérieurs",
                     "Påverkan av specialla medier", "Influencia de ambientes especiales"))
    media = [
        (1002, 1005, L("feste Medien", "Solids", "Solides", "Fasta medier", "Ambiente con partículas sólidas"),
         L(" (z.B. Staub,Späne)", "(e.g. dust,chippings,etc)", "(p.ex. poussière,copeaux)", "(t.ex. damm,spån)",
           "(p.ej. polvo,virutas)")),
        (1003, 1006, L("flüssige Medien", "Liquids", "Liquides", "Flytande Medier", "Ambiente húmedo"),
         L(" (z.B. Wasser,Öl)", "(e.g. water,oil,etc)", "(p.ex. eau,huile)", "(t.ex. vatten,olja)",
           "(p.ej. agua,aceite)")),
        (1004, 1007, L("gasförmige Medien", "Gases", "Gazeux", "Gasformigt medier", "Ambiente gaseoso"),
         L(" (z.B. Schwefeldämpfe)", "(e.g. steam,etc)", "(p.ex. vapeurs)", "(t.ex. ånga)", "(p.ej. vapor)")),
    ]
    for k, (radio, edit, label, example) in enumerate(media):
        y = 122 + 16 * k
        out += control("radio", radio, 10, y, 118, 12, label, "auto group" if k == 0 else "auto")
        out += control("static", -1, 130, y + 1, 94, 10, example)
        out += control("edit", edit, 226, y, 68, 12, "", "border")
    out += control("radio", 1008, 10, 170, 284, 12,
                   L("Kein Einfluss besonderer Medien", "No effects of special contaminants",
                     "Aucune influence d'éléments extérieurs", "Ingen påverkan av specialla medier",
                     "Ninguna influencia de ambientes especiales"), "auto")
    out += control("radio", 1009, 10, 186, 284, 12,
                   L("Keine Angabe", "Nothing given", "Aucune donnée", "Ingen uppgift", "Ninguna preferencia"), "auto")
    out += control("defbutton", "IDOK", 10, 207, 60, 14, OK)
    out += control("button", "IDCANCEL", 80, 207, 60, 14, CANCEL)
    return out + ["end", ""]


def tbsize():
    out = ["dialog 102 292 142", names(), '  caption ""']
    out += control("listbox", 1000, 8, 8, 190, 126, "", "notify vscroll border")
    kinds = [(1001, L("keine Angabe", "no input", "aucune", "inga uppgifter", "ninguna preferencia")),
             (1002, L("genau", "as required", "donnée", "exakt", "exacto")),
             (1003, L("minimal", "minimal", "minimum", "minimum", "minimo")),
             (1004, L("maximal", "maximal", "maximum", "maximum", "maximo"))]
    for k, (cid, text) in enumerate(kinds):
        out += control("radio", cid, 206, 10 + 14 * k, 80, 12, text, "auto group" if k == 0 else "auto")
    out += control("edit", 1005, 206, 72, 56, 12, "", "border")
    out += control("static", -1, 266, 74, 16, 10, "mm")
    out += control("defbutton", "IDOK", 206, 100, 78, 14, OK)
    out += control("button", "IDCANCEL", 206, 120, 78, 14, CANCEL)
    return out + ["end", ""]


def rirovave():
    out = ["dialog 102 332 240", names()]
    out += caption(L("Drehzahlen - Übersetzung - Zähnezahlen - Durchmesser",
                     "Speeds - drive ratio - number of teeth - diameter",
                     "Vitesse de rotation - Rapport de réduction - Nombre de dents - Diamètre",
                     "Varvtal - Utväxling - Kuggantal - Diameter",
                     "Velocidades - Relación de transm. deseada - Números de dientes - Diámetros"))
    out += control("groupbox", -1, 4, 4, 160, 56, L("Drehzahl", "Speed", "Vitesse de rotation", "Varvtal", "Velocidad"))
    for k, (box, edit, label) in enumerate([(1008, 1001, "n1:"), (1009, 1002, "n2:")]):
        y = 18 + 18 * k
        out += control("checkbox", box, 10, y, 10, 10, "", "auto")
        out += control("static", -1, 24, y + 1, 16, 10, label)
        out += control("edit", edit, 42, y - 1, 60, 12, "", "border")
        out += control("static", -1, 106, y + 1, 30, 10, "1/min")
    out += control("groupbox", -1, 168, 4, 160, 56,
                   L("Übersetzungsverhältnis", "Drive ratio", "Rapport de réduction", "Utväxling",
                     "Relación de transmisión"))
    out += control("checkbox", 1007, 174, 18, 10, 10, "", "auto")
    out += control("static", -1, 188, 19, 12, 10, "i:")
    out += control("edit", 1000, 202, 17, 60, 12, "", "border")
    out += control("groupbox", -1, 4, 62, 324, 50,
                   L("Toleranzen", "Tolerances", "Tolérances", "Toleranser", "Tolerancias"))
    rows = [(1020, 1018, 1019, L("Abtriebsdrehzahl", "Driven speed", "Vitesse réceptrice", "Drivet varvtal",
                                  "Velocidad conducida"),
             L("von", "from", "de", "från", "de"), L("bis", "to", "à", "till", "a"), "1/min"),
            (1021, 1016, 1017, L("Übersetzung", "Drive ratio", "Rapport", "Utväxling", "Relación"),
             L("von -", "from -", "de -", "från -", "de -"), L("bis +", "to +", "à +", "till +", "a +"), "%")]
    for k, (radio, low, high, label, from_, to, unit) in enumerate(rows):
        y = 76 + 18 * k
        out += control("radio", radio, 10, y, 100, 12, label, "auto group" if k == 0 else "auto")
        out += control("static", -1, 114, y + 2, 24, 10, from_)
        out += control("edit", low, 140, y, 50, 12, "", "border")
        out += control("static", -1, 196, y + 2, 24, 10, to)
        out += control("edit", high, 222, y, 50, 12, "", "border")
        out += control("static", -1, 278, y + 2, 30, 10, unit)
    out += control("groupbox", -1, 4, 114, 324, 28,
                   L("Zahnflachriemenprofil(e) gewählt", "Timing belt section(s) chosen",
                     "Profil(s) de courroie choisi(s)", "Valda kuggremsprofiler", "Perfil(es) de correa elegido(s)"))
    out += control("static", 1043, 10, 126, 312, 10)
    modes = [L("keine Angabe", "no input", "aucune", "inga uppgifter", "ninguna preferencia"),
             L("genau", "as required", "donnée", "exakt", "exacto"),
             L("minimal", "minimal", "minimum", "minimum", "minimo"),
             L("maximal", "maximal", "maximum", "maximum", "maximo")]
    for k, (x, d, z, radios, title) in enumerate([
            (4, 1038, 1040, [1022, 1023, 1024, 1025], L("Scheibe 1", "Pulley 1", "Poulie 1", "Skiva 1", "Polea 1")),
            (168, 1039, 1041, [1027, 1028, 1029, 1030], L("Scheibe 2", "Pulley 2", "Poulie 2", "Skiva 2", "Polea 2"))]):
        n = str(k + 1)
        out += control("groupbox", -1, x, 144, 160, 72, title)
        out += control("static", -1, x + 6, 158, 14, 10, "d" + n + ":")
        out += control("combobox", d, x + 22, 156, 52, 80, "", "comboedit vscroll")
        out += control("static", -1, x + 76, 158, 12, 10, "mm")
        out += control("static", -1, x + 6, 178, 14, 10, "z" + n + ":")
        out += control("combobox", z, x + 22, 176, 52, 80, "", "comboedit vscroll")
        for j, radio in enumerate(radios):
            out += control("radio", radio, x + 92, 154 + 14 * j, 66, 12, modes[j], "auto group" if j == 0 else "auto")
    out += control("defbutton", "IDOK", 4, 222, 60, 14, OK)
    out += control("button", "IDCANCEL", 70, 222, 60, 14, CANCEL)
    return out + ["end", ""]


def write(name, header, lines):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# Dialog templates of {header}.\n")
        f.write("# Written by data/generators/framework_dialogs.py; the format is described in "
                "platform/ui/template_file.h.\n\n")
        f.write("\n".join(lines))


write("hubtype.dlg", "hubtype: the hub type of the pulleys", declare(hubtype(), lambda layout: HUBTYPE_IDS))
write("SHAFTPOS.dlg", "SHAFTPOS: the arrangement of the shafts", declare(shaftpos(), lambda layout: SHAFTPOS_IDS))
write("UMWELT.dlg", "UMWELT: the operating conditions, in five languages",
      declare(umwelt(), lambda layout: UMWELT_IDS))
write("TBSIZE.dlg", "TBSIZE: the width or length of a timing belt, in five languages",
      declare(tbsize(), lambda layout: TBSIZE_IDS))
write("RIROVAVE.dlg", "RIROVAVE: speeds, ratio and pulleys, in five languages",
      declare(rirovave(), lambda layout: RIROVAVE_IDS))
