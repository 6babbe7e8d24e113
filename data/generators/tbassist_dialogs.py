#!/usr/bin/env python3
"""Writes data/tbassist.dlg: the six pages of the timing-belt assistant and its free factor input, in five
languages. Each page has one layout; the languages differ in their texts and template numbers.

Run from the repository root: python3 data/generators/tbassist_dialogs.py
"""
import os

from declared_ids import declare

OUT = os.path.join(os.path.dirname(__file__), "..")
LANGS = ["de", "en", "fr", "es", "sw"]


def q(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def L(de, en, fr, es, sw):
    return {"de": de, "en": en, "fr": fr, "es": es, "sw": sw}


def control(kind, cid, x, y, w, h, text="", flags=""):
    """A control line; a text per language follows on lines of its own (only the languages the text has)."""
    head = f"  {kind} {cid} {x} {y} {w} {h}" + (f" {flags}" if flags else "")
    if isinstance(text, dict):
        return [head] + [f"    {lang} {q(text[lang])}" for lang in LANGS if lang in text]
    return [head + (f" {q(text)}" if text else "")]


def caption(per_lang):
    return ["  caption"] + [f"    {lang} {q(per_lang[lang])}" for lang in LANGS if lang in per_lang]


def names(numbers):
    return "  names " + " ".join(f"{lang}={numbers[lang]}" for lang in LANGS)


def T(de, en, fr, sw, es):
    """Template numbers in the order German, English, French, Swedish, Spanish."""
    return {"de": de, "en": en, "fr": fr, "sw": sw, "es": es}


CAPTION = L("Zahnflachriemen-Assistent", "Timing belt assistant", "Assistant courroies crantées",
            "Asistente correas dentadas", "Kuggremsassistent")
NEXT_ = L("&Weiter>", "&Next>", "&Suivant>", "&Siguiente>", "&Nästa>")
BACK_ = L("<&Zurück", "<&Back", "<&Précédent", "<&Atrás", "<&Tillbaka")
CANCEL_ = L("Abbrechen", "Cancel", "Annuler", "Cancelar", "Avbryt")
FINISH_ = L("&Fertigstellen", "&Finish", "&Terminer", "&Finalizar", "&Slutför")
NO_DATA = L("keine Angabe", "no data", "pas de donnée", "sin datos", "ingen uppgift")
EXACT = L("genau", "as required", "donnée", "exacto", "exakt")
MINIMAL = L("minimal", "minimal", "minimal", "mínimo", "minimum")
MAXIMAL = L("maximal", "maximal", "maximal", "máximo", "maximum")


# The ids the assistant's code addresses, by page, declared as NAME=NUMBER on their lines. Every page carries
# Back and Next; the profile boxes are FIRST_PROFILE_BOX + slot, the factor buttons FIRST_FACTOR to LAST_FACTOR,
# a family's clear-all button and a pulley's or a shaft's radios follow the first.
BUTTONS = {3001: "BACK", 3000: "NEXT"}
PROFILE_IDS = {**BUTTONS, 2036: "HL_HEADING", 2037: "HL_FRAME", 2006: "T_ALL", 2008: "AT_ALL", 2010: "ZRP_ALL",
               2012: "ZR_ALL", 2014: "HTD_ALL", 2018: "VELTA_ALL", 2020: "VELTA_HP_ALL", 2100: "FIRST_PROFILE_BOX"}
PAGE_IDS = {
    "TB_POWER": {**BUTTONS, 3019: "DRIVING_MACHINES", 3020: "DRIVEN_MACHINES", 3011: "POWER_RADIO",
                 3014: "TORQUE_RADIO", 3003: "POWER", 3009: "TORQUE"},
    "TB_PROFILE": PROFILE_IDS,
    "TB_PROFILE_FR": PROFILE_IDS,
    # The speeds page, as RIROVAVE has it too (data/generators/framework_dialogs.py).
    "TB_SPEEDS": {**BUTTONS, 1000: "I", 1001: "N1", 1002: "N2", 1007: "I_BOX", 1008: "N1_BOX", 1009: "N2_BOX",
                  1016: "MINUS", 1017: "PLUS", 1018: "N2_MIN_EDIT", 1019: "N2_MAX_EDIT", 1020: "RANGE",
                  1021: "PERCENT", 1022: "PULLEY_1", 1027: "PULLEY_2", 1038: "D1", 1039: "D2", 1040: "Z1",
                  1041: "Z2", 1043: "PROFILES"},
    "TB_FACTOR": {**BUTTONS, 5016: "FACTOR_TABLE", 5000: "FIRST_FACTOR", 5015: "LAST_FACTOR", 5200: "FREE_INPUT"},
    "TB_FREE_FACTOR": {2000: "FACTOR"},
    "TB_CENTRE": {**BUTTONS, 4008: "CENTRE_DISTANCE", 1000: "NO_CENTRE_DISTANCE"},
    "TB_SHAFTS": {**BUTTONS, 1001: "SHAFT_1", 1002: "SHAFT_2", 1003: "SHAFT_1_MODES", 1007: "SHAFT_2_MODES"},
}


def buttons(width, y, default, back=True, next_=True, finish=True, langs=LANGS):
    """The four buttons every page carries: Back 3001, Next 3000, Cancel 2, Finish 1."""
    x = width - 4 * 54 - 4
    out = []
    NEXT, BACK, CANCEL, FINISH = ({lang: t[lang] for lang in langs} for t in (NEXT_, BACK_, CANCEL_, FINISH_))
    out += control("button", 3001, x, y, 50, 14, BACK, "" if back else "disabled")
    out += control("defbutton" if default == "next" else "button", 3000, x + 52, y, 50, 14, NEXT,
                   "" if next_ else "disabled")
    out += control("button", "IDCANCEL", x + 108, y, 50, 14, CANCEL)
    out += control("defbutton" if default == "finish" else "button", "IDOK", x + 162, y, 50, 14, FINISH,
                   "" if finish else "disabled")
    return out


def power_page():
    w = 280
    out = [f"dialog TB_POWER {w} 170 centred", names(T(106, 107, 108, 131, 138))] + caption(CAPTION)
    out += control("static", -1, 8, 6, w - 16, 18, L(
        "Der Assistent erstellt eine Berechnung für einen Zahnflachriemen 2-Scheiben-Antrieb.",
        "The assistant designs a two-pulley timing belt drive.",
        "L'assistant calcule une transmission à 2 poulies par courroie crantée.",
        "El asistente calcula un accionamiento de correa dentada de 2 poleas.",
        "Assistenten beräknar en kuggremsdrift med 2 remskivor."))
    out += control("static", -1, 8, 32, 90, 10, L("Antriebsmaschine:", "Driving machine:", "Machine motrice:",
                                                 "Máquina motriz:", "Drivmaskin:"))
    out += control("combobox", 3019, 100, 30, w - 108, 90, "", "comboedit vscroll")
    out += control("static", -1, 8, 50, 90, 10, L("Arbeitsmaschine:", "Driven machine:", "Machine entraînée:",
                                                 "Máquina accionada:", "Arbetsmaskin:"))
    out += control("combobox", 3020, 100, 48, w - 108, 90, "", "comboedit vscroll")
    out += control("static", -1, 8, 72, w - 16, 18, L(
        "Welche Leistung (oder welches Drehmoment) soll übertragen werden?",
        "Which power (or which torque) is to be transmitted?",
        "Quelle puissance (ou quel couple) doit être transmise ?",
        "¿Qué potencia (o qué par) debe transmitirse?",
        "Vilken effekt (eller vilket vridmoment) ska överföras?"))
    out += control("radio", 3011, 8, 96, 90, 10, L("Leistung:", "Power:", "Puissance:", "Potencia:", "Effekt:"),
                   "group auto")
    out += control("radio", 3014, 8, 114, 90, 10, L("Drehmoment:", "Torque:", "Couple:", "Par:", "Vridmoment:"),
                   "auto")
    out += control("edit", 3003, 100, 94, 70, 12, "", "group border")
    out += control("static", 3022, 174, 96, 30, 10, "kW")
    out += control("edit", 3009, 100, 112, 70, 12, "", "disabled border")
    out += control("static", 3023, 174, 114, 30, 10, "Nm")
    out += buttons(w, 148, "next", back=False, finish=False)
    return out + ["end", ""]


# Families of the profile page: heading, slots, tick-all and clear-all buttons, labels of the boxes.
FAMILIES = [
    ("AT", [0, 1, 2], 2008, ["AT   5", "AT 10", "AT 20"]),
    ("T", [3, 4, 5, 6], 2006, ["T   2.5", "T   5", "T 10", "T 20"]),
    ("ZRP", [7, 8, 9], 2010, ["MXL", "   XL", "     L"]),
    ("VELTA", [10, 11, 12, 13, 14], 2018, ["2M", "3M", "5M", "8M", "14M"]),
    ("VELTA-HP", [15, 16, 17, 18], 2020, ["3M-HP", "5M-HP", "8M-HP", "14M-HP"]),
    ("VELTA-HL", [34, 35], None, ["8M-HL", "14M-HL"]),
    ("Z R", [19, 20, 21, 22, 23, 24], 2012, ["MXL", "   XL", "     L", "    H", "  XH", "XXH"]),
    ("H T D", [25, 26, 27, 28, 29], 2014, ["  3M", "  5M", "  8M", "14M", "20M"]),
]


def profile_page():
    w = 8 + 8 * 46 + 4
    out = []
    for lang_numbers, back in [(T(110, 112, None, 126, 129), True), (T(None, None, 111, None, None), False)]:
        # The French template differs only in its disabled Back button.
        numbers = {k: v for k, v in lang_numbers.items() if v is not None}
        langs = [lang for lang in LANGS if lang in numbers]
        name = "TB_PROFILE" if back else "TB_PROFILE_FR"
        out += [f"dialog {name} {w} 200 centred", "  names " + " ".join(f"{lang}={numbers[lang]}" for lang in langs)]
        pick = lambda texts: {lang: texts[lang] for lang in langs}
        out += caption(pick(CAPTION))
        for x, heads in [(8, (L("Zervolan BINKA", "Zervolan BINKA", "Zervolan BINKA", "Zervolan BINKA",
                                   "Zervolan BINKA"),
                                 L("Polyurethan - Zahnflachriemen ", "Polyurethane timing belts",
                                   "Courroies crantées polyuréthane", "Correas dentadas poliuretano",
                                   "Kuggremmar polyuretan"))),
                         (8 + 3 * 46, (L("Zervolan VELTA", "Zervolan VELTA", "Zervolan VELTA", "Zervolan VELTA",
                                         "Zervolan VELTA"),
                                       L("Chloroprene - Zahnflachriemen ", "Chloroprene timing belts",
                                         "Courroies crantées chloroprène", "Correas dentadas cloropreno",
                                         "Kuggremmar kloropren")))]:
            out += control("static", -1, x, 4, 3 * 46 - 4, 10, pick(heads[0]))
            out += control("static", -1, x, 14, 3 * 46 - 4, 10, pick(heads[1]))
        for column, (heading, slots, plus, labels) in enumerate(FAMILIES):
            x = 8 + column * 46
            # The HL family's heading and frame hide with its boxes.
            hl = heading == "VELTA-HL"
            out += control("static", 2036 if hl else -1, x, 26, 40, 10, heading)
            if plus:
                out += control("button", plus, x, 38, 21, 11, "+")
                out += control("button", plus + 1, x + 23, 38, 21, 11, "--")
            out += control("groupbox", 2037 if hl else -1, x, 50, 44, 8 + 12 * len(slots))
            for k, (slot, label) in enumerate(zip(slots, labels)):
                out += control("checkbox", 2100 + slot, x + 3, 56 + 12 * k, 40, 10, label, "auto")
        out += buttons(w, 178, "next", back=back, finish=False, langs=langs)
        out += ["end", ""]
    return out


def speeds_page():
    w = 340
    out = [f"dialog TB_SPEEDS {w} 226 centred", names(T(102, 103, 104, 137, 136))] + caption(CAPTION)
    per_min = "1/min"
    out += control("groupbox", -1, 6, 4, 112, 50, L("Drehzahl", "Speed", "Vitesse", "Velocidad", "Varvtal"))
    out += control("checkbox", 1008, 12, 18, 10, 10, "", "auto")
    out += control("static", -1, 24, 18, 16, 10, "n1:")
    out += control("edit", 1001, 42, 16, 46, 12, "", "border")
    out += control("static", -1, 90, 18, 26, 10, per_min)
    out += control("checkbox", 1009, 12, 36, 10, 10, "", "auto")
    out += control("static", -1, 24, 36, 16, 10, "n2:")
    out += control("edit", 1002, 42, 34, 46, 12, "", "border")
    out += control("static", -1, 90, 36, 26, 10, per_min)
    out += control("groupbox", -1, 6, 58, 112, 32, L("Übersetzungsverhältnis", "Drive ratio", "Rapport de réduction",
                                                    "Relación de transmisión", "Utväxling"))
    out += control("checkbox", 1007, 12, 72, 10, 10, "", "auto")
    out += control("static", -1, 24, 72, 16, 10, "i:")
    out += control("edit", 1000, 42, 70, 46, 12, "", "disabled border")
    out += control("groupbox", -1, 124, 4, 210, 86, L("Toleranzen", "Tolerances", "Tolérances", "Tolerancias",
                                                     "Toleranser"))
    out += control("radio", 1021, 130, 18, 196, 10, L("Übersetzung", "Ratio", "Rapport", "Relación", "Utväxling"),
                   "group auto")
    out += control("radio", 1020, 130, 50, 196, 10, L("Abtriebsdrehzahl", "Driven speed", "Vitesse entraînée",
                                                     "Velocidad accionada", "Utgående varvtal"), "auto")
    out += control("static", -1, 138, 32, 28, 10, L("von -", "from -", "de -", "de -", "från -"))
    out += control("edit", 1016, 166, 30, 40, 12, "", "group border")
    out += control("static", -1, 208, 32, 12, 10, "%")
    out += control("static", -1, 236, 32, 24, 10, L("bis +", "to +", "à +", "a +", "till +"))
    out += control("edit", 1017, 262, 30, 40, 12, "", "border")
    out += control("static", -1, 304, 32, 12, 10, "%")
    out += control("static", -1, 138, 66, 28, 10, L("von", "from", "de", "de", "från"))
    out += control("edit", 1018, 166, 64, 40, 12, "", "disabled border")
    out += control("static", -1, 208, 66, 24, 10, per_min)
    out += control("static", -1, 236, 66, 24, 10, L("bis", "to", "à", "a", "till"))
    out += control("edit", 1019, 262, 64, 40, 12, "", "disabled border")
    out += control("static", -1, 304, 66, 26, 10, per_min)
    out += control("groupbox", -1, 6, 94, 328, 24, L("Zahnflachriemenprofil(e) gewählt", "Timing belt section(s) chosen",
                                                    "Profil(s) de courroie choisi(s)", "Perfil(es) de correa elegido(s)",
                                                    "Valda kuggremsprofiler"))
    out += control("static", 1043, 12, 105, 316, 10)
    for group, (title, first, d_list, z_list) in enumerate([
            (L("Scheibe 1", "Pulley 1", "Poulie 1", "Polea 1", "Remskiva 1"), 1022, 1038, 1040),
            (L("Scheibe 2", "Pulley 2", "Poulie 2", "Polea 2", "Remskiva 2"), 1027, 1039, 1041)]):
        x = 6 + group * 167
        n = str(group + 1)
        out += control("groupbox", -1, x, 122, 161, 78, title)
        out += control("radio", first, x + 6, 134, 70, 10, NO_DATA, "group auto")
        out += control("radio", first + 1, x + 6, 146, 70, 10, EXACT, "disabled auto")
        out += control("radio", first + 2, x + 6, 158, 70, 10, MINIMAL, "auto")
        out += control("radio", first + 3, x + 6, 170, 70, 10, MAXIMAL, "auto")
        out += control("static", -1, x + 80, 136, 14, 10, "d" + n + ":")
        out += control("combobox", d_list, x + 96, 134, 44, 80, "", "group disabled comboedit vscroll")
        out += control("static", -1, x + 142, 136, 16, 10, "mm")
        out += control("static", -1, x + 80, 154, 14, 10, "z" + n + ":")
        out += control("combobox", z_list, x + 96, 152, 44, 80, "", "disabled comboedit vscroll")
    out += buttons(w, 206, "finish")
    return out + ["end", ""]


FACTORS = ["1.3", "1.4", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "1.8", "1.9", "2.0", "2.1", "2.0", "2.1", "2.2",
           "2.3"]


def factor_page():
    w = 290
    out = [f"dialog TB_FACTOR {w} 258 centred", names(T(116, 120, 117, 135, 132))] + caption(CAPTION)
    out += control("frame", 5016, 0, 0, w, 234)
    for k, factor in enumerate(FACTORS):
        row, column = divmod(k, 4)
        out += control("button", 5000 + k, 115 + 41 * column, 80 + 38 * row, 40, 37, factor)
    out += control("button", 5200, 4, 240, 66, 14, L("Freie Eingabe", "As required", "Donnée au choix",
                                                   "Valor de C0 libre", "Fritt uppgifter"))
    out += buttons(w, 240, "finish")
    return out + ["end", ""]


def free_factor():
    out = ["dialog TB_FREE_FACTOR 150 50 centred", names(T(122, 118, 121, 134, 133))]
    out += caption(L("C0 Werte-Eingabe", "Basic load factor C0", "Donnée au choix C0", "Valor de C0 libre",
                     "C0 uppgift"))
    out += control("edit", 2000, 10, 10, 130, 12, "", "border")
    out += control("defbutton", "IDOK", 10, 30, 50, 14, "OK")
    out += control("button", "IDCANCEL", 90, 30, 50, 14, L("Abbrechen", "Cancel", "Annuler", "&Cancelar", "&Avbryt"))
    return out + ["end", ""]


def centre_page():
    w = 280
    out = [f"dialog TB_CENTRE {w} 90 centred", names(T(113, 115, 114, 130, 125))] + caption(CAPTION)
    out += control("static", -1, 8, 8, w - 16, 10, L(
        "Welcher Achsabstand soll vorgegeben werden?", "Which centre distance is required?",
        "Quel entraxe faut-il prévoir ?", "¿Qué distancia entre ejes se requiere?", "Vilket axelavstånd ska anges?"))
    out += control("static", -1, 8, 30, 70, 10, L("Achsabstand:", "Centre distance:", "Entraxe:",
                                                 "Distancia entre ejes:", "Axelavstånd:"))
    out += control("edit", 4008, 80, 28, 60, 12, "", "border")
    out += control("static", -1, 144, 30, 20, 10, "mm")
    out += control("checkbox", 1000, 80, 46, 120, 10, L("Keine Angabe", "No data", "Pas de donnée", "Sin datos",
                                                        "Ingen uppgift"), "auto")
    out += buttons(w, 68, "finish")
    return out + ["end", ""]


def shaft_page():
    w = 280
    out = [f"dialog TB_SHAFTS {w} 132 centred", names(T(119, 123, 124, 127, 128))] + caption(CAPTION)
    out += control("static", -1, 8, 6, w - 16, 10, L(
        "Welche Wellendurchmesser sollen vorgegeben werden?", "Which shaft diameters are required?",
        "Quels diamètres d'arbre faut-il prévoir ?", "¿Qué diámetros de eje se requieren?",
        "Vilka axeldiametrar ska anges?"))
    for group, (title, edit, first) in enumerate([
            (L("Wellendurchmesser Antrieb", "Shaft diameter driver", "Diamètre d'arbre moteur",
               "Diámetro eje motriz", "Axeldiameter drivande"), 1001, 1003),
            (L("Wellendurchmesser Abtrieb", "Shaft diameter driven", "Diamètre d'arbre entraîné",
               "Diámetro eje accionado", "Axeldiameter drivet"), 1002, 1007)]):
        x = 6 + group * 136
        out += control("groupbox", -1, x, 20, 130, 84, title)
        out += control("edit", edit, x + 8, 34, 60, 12, "", "border")
        out += control("static", -1, x + 72, 36, 20, 10, "mm")
        out += control("radio", first, x + 8, 52, 100, 10, NO_DATA, "group auto")
        out += control("radio", first + 1, x + 8, 64, 100, 10, EXACT, "auto")
        out += control("radio", first + 2, x + 8, 76, 100, 10, MINIMAL, "auto")
        out += control("radio", first + 3, x + 8, 88, 100, 10, MAXIMAL, "auto")
    out += buttons(w, 110, "finish", next_=False)
    return out + ["end", ""]


def main():
    lines = ["# Dialog templates of tbassist: the six pages and the free factor input, in five languages.",
             "# Written by data/generators/tbassist_dialogs.py; the format is described in platform/ui/template_file.h.",
             ""]
    for page in (power_page, profile_page, speeds_page, factor_page, free_factor, centre_page, shaft_page):
        lines += page()
    with open(os.path.join(OUT, "tbassist.dlg"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(declare(lines, lambda layout: PAGE_IDS.get(layout, {}))))


if __name__ == "__main__":
    main()
