#!/usr/bin/env python3
"""Writes the dialog templates of the plain dialog programs: vwizard.dlg, vprofile.dlg, c2grid.dlg, c2gridv.dlg
c0grid.dlg, ribwizard.dlg, speedrange.dlg,
tbprofile.dlg, c2cond.dlg, c2condrib.dlg, vspecial.dlg and ribspecial.dlg in data/. The layouts are shared by the languages; only the texts differ.

Run from the repository root: python3 data/generators/plain_dialogs.py
"""
import os

from declared_ids import declare

OUT = os.path.join(os.path.dirname(__file__), "..")
LANGS = ["de", "en", "fr", "es", "sw"]


def q(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def names(base, swedish="SW_", idd=False, suffixes=False):
    def name(lang):
        part = {"de": "", "en": "EN", "fr": "FR", "es": "ES", "sw": swedish[:-1]}[lang]
        if not part:
            return base
        if suffixes:
            return base + "_" + part
        if idd:
            return "IDD_" + part + "_" + base[4:]
        return part + "_" + base
    return "  names " + " ".join(f"{lang}={name(lang)}" for lang in LANGS)


def texts(per_lang):
    if isinstance(per_lang, str):
        return [] if per_lang == "" else None
    return [f"    {lang} {q(per_lang[lang])}" for lang in LANGS]


def control(kind, cid, x, y, w, h, text="", flags=""):
    head = f"  {kind} {cid} {x} {y} {w} {h}" + (f" {flags}" if flags else "")
    if isinstance(text, dict):
        return [head] + texts(text)
    return [head + (f" {q(text)}" if text else "")]


def caption(per_lang):
    if isinstance(per_lang, str):
        return [f"  caption {q(per_lang)}"]
    return ["  caption"] + texts(per_lang)


def L(de, en, fr, es, sw):
    return {"de": de, "en": en, "fr": fr, "es": es, "sw": sw}


WIZARD_CAPTION = L("Keilriemen-Assistent", "V-Belt-Assistant USA", "Aide / Courroies trapézoïdales  USA",
                   "Asistente USA", "Kilremsdrifter-Assistent")
NEXT = L("&Weiter>", "&Next>", "&Suivant>", "&Siguiente>", "&Nästa>")
BACK = L("<&Zurück", "<&Back", "<&Précédent", "<&Atrás", "<&Tillbaka")
CANCEL = L("Abbrechen", "Cancel", "Annuler", "Cancelar", "Avbryt")
FINISH = L("&Fertigstellen", "&Finish", "&Terminer", "&Finalizar", "&Slutför")


def wizard_buttons(y, finish_enabled=False, next_enabled=True, back_enabled=True):
    lines = []
    lines += control("button", 3001, 62, y, 46, 14, BACK, "" if back_enabled else "disabled")
    lines += control("defbutton" if next_enabled else "button", 3000, 110, y, 46, 14, NEXT,
                     "" if next_enabled else "disabled")
    lines += control("button", "IDCANCEL", 160, y, 46, 14, CANCEL)
    lines += control("defbutton" if finish_enabled else "button", "IDOK", 210, y, 46, 14, FINISH,
                     "" if finish_enabled else "disabled")
    return lines


def drive_and_speed_pages(prefix, wizard_caption, intro, power_question, speed_unit, buttons):
    """The assistants' first two pages: machines with power or torque, then the speeds."""
    # Page 1: machines, power or torque.
    out = ["dialog %s_00 262 176" % prefix, names(prefix + "_00", idd=True)] + caption(wizard_caption)
    out += control("static", -1, 8, 6, 246, 18, intro)
    out += control("static", -1, 8, 30, 84, 10, L("Antriebsmaschine:", "Type of driver unit:", "Machine motrice:",
                                                 "Máquina motriz:", "Drivmaskin:"))
    out += control("combobox", 3019, 94, 28, 160, 90, "", "comboedit vscroll")
    out += control("static", -1, 8, 46, 84, 10, L("Arbeitsmaschine:", "Type of driven unit:", "Machine entraînée:",
                                                 "Máquina accionada:", "Arbetsmaskin:"))
    out += control("combobox", 3020, 94, 44, 160, 90, "", "comboedit vscroll")
    out += control("static", -1, 8, 64, 246, 10, power_question)
    out += control("static", -1, 8, 80, 60, 10, L("Leistung:", "Power:", "Puissance:", "Potencia:", "Effekt:"))
    out += control("static", -1, 8, 124, 60, 10, L("Drehmoment:", "Torque:", "Couple:", "Par:", "Vridmoment:"))
    units = [(3011, 80, "kW"), (3012, 94, "PS"), (3013, 108, "hp"), (3014, 124, "Nm"), (3015, 138, "lbfft")]
    for cid, y, unit in units:
        out += control("radio", cid, 70, y, 40, 10, unit, "group auto" if cid == 3011 else "auto")
    for (cid, y, _), edit in zip(units, [3003, 3004, 3005, 3009, 3010]):
        out += control("edit", edit, 112, y - 1, 64, 12, "", "group border" if edit == 3003 else "border")
    out += buttons(156, back_enabled=False)
    out += ["end", ""]

    # Page 2: speeds.
    out += ["dialog %s_01 262 100" % prefix, names(prefix + "_01", idd=True)] + caption(wizard_caption)
    out += control("static", -1, 8, 8, 246, 18, L(
        "Welche Drehzahlen haben Antriebs- und Arbeitsmaschine?",
        "What is the driver speed and the required driven speed?",
        "Quelles sont les vitesses de la machine motrice et de la machine entraînée?",
        "¿Qué velocidades tienen la máquina motriz y la accionada?",
        "Vilka varvtal har drivmaskin och arbetsmaskin?"))
    out += control("static", -1, 8, 34, 120, 10, L("Drehzahl Antriebsmaschine n1:", "Driver speed n1:",
                                                  "Vitesse motrice n1:", "Velocidad motriz n1:",
                                                  "Varvtal drivmaskin n1:"))
    out += control("edit", 3006, 130, 32, 60, 12, "", "border")
    out += control("static", -1, 194, 34, 30, 10, speed_unit)
    out += control("static", -1, 8, 52, 120, 10, L("Drehzahl Arbeitssmaschine n2:", "Required driven speed n2:",
                                                  "Vitesse entraînée n2:", "Velocidad accionada n2:",
                                                  "Varvtal arbetsmaskin n2:"))
    out += control("edit", 3007, 130, 50, 60, 12, "", "border")
    out += control("static", -1, 194, 52, 30, 10, speed_unit)
    out += buttons(80)
    out += ["end", ""]

    return out


def wizard_pages():
    out = drive_and_speed_pages("IDD_KEILASSI", WIZARD_CAPTION, L(
        "Dieser Assistent erstellt eine Antriebsberechnung Keilriemen 2-Scheiben-Antrieb.",
        "This 'assistant' designs a 2 pulley V-belt drive with the minimum of input.",
        "Cet assistant calcule une transmission à 2 poulies par courroies trapézoïdales.",
        "Este asistente calcula un accionamiento de correa trapezoidal de 2 poleas.",
        "Denna assistent beräknar en kilremsdrift med 2 remskivor."), L(
        "Welche Leistung (oder welches Drehmoment) soll übertragen werden?",
        "How much driver power has to be transferred?",
        "Quelle puissance doit être transmise?",
        "¿Qué potencia debe transmitirse?",
        "Vilken effekt (eller vilket vridmoment) ska överföras?"), "rpm",
                                wizard_buttons)

    # Page 5: centre distance and shafts.
    out += ["dialog IDD_KEILASSI_02 262 132", names("IDD_KEILASSI_02", idd=True)] + caption(WIZARD_CAPTION)
    out += control("static", -1, 8, 8, 246, 10, L(
        "Welcher Achsabstand soll vorgegeben werden?", "What are the required centers?",
        "Quel entraxe faut-il prévoir?", "¿Qué distancia entre ejes se requiere?",
        "Vilket axelavstånd ska anges?"))
    out += control("static", -1, 8, 24, 40, 10, "min.")
    out += control("edit", 3016, 50, 22, 56, 12, "", "border")
    out += control("static", -1, 116, 24, 40, 10, "max.")
    out += control("edit", 3017, 158, 22, 56, 12, "", "border")
    out += control("static", 3100, 220, 24, 34, 10)
    out += control("static", -1, 8, 46, 246, 10, L(
        "Sollen Wellendurchmesser vorgegeben werden?", "Required shaft diameters?",
        "Faut-il prévoir des diamètres d'arbre?", "¿Se requieren diámetros de eje?",
        "Ska axeldiametrar anges?"))
    out += control("static", -1, 8, 62, 60, 10, L("Antrieb:", "Driver unit:", "Moteur:", "Motriz:", "Drivmaskin:"))
    out += control("edit", 3027, 70, 60, 56, 12, "", "border")
    out += control("static", 3101, 130, 62, 34, 10)
    out += control("static", -1, 8, 80, 60, 10, L("Abtrieb:", "Driven unit:", "Entraîné:", "Accionada:", "Arbetsmaskin:"))
    out += control("edit", 3028, 70, 78, 56, 12, "", "border")
    out += control("static", 3102, 130, 80, 34, 10)
    out += wizard_buttons(110, finish_enabled=True, next_enabled=False)
    out += ["end", ""]
    return out


GROUPS = [
    ("SK DIN/ISO", 1000, ["SPZ", "SPA", "SPB", "SPC"], ["SPZ", "SPA", "SPB", "SPC"]),
    ("SK USA", 1020, ["3V/9N", "5V/15N", "8V/25N"], ["3V", "5V", "8V"]),
    ("VB", 1040, ["5", "Y/6", "8", "Z/10", "A/13", "B/17", "20", "C/22", "25", "D/32", "E/40"],
     ["5", "Y", "8", "Z", "A", "B", "20", "C", "25", "D", "E"]),
    ("U-NV", 1060, ["XPZ", "XPA", "XPB", "XPC", "3VX", "5VX", "ZX/X10", "AX/X13", "BX/X17", "CX/X22"],
     ["XPZ", "XPA", "XPB", "XPC", "3VX", "5VX", "ZX", "AX", "BX", "CX"]),
    ("Arc Vigor II", 1080, ["SPZ", "SPA", "SPB", "SPC", "3V/9N", "5V/15N", "8V/25N"],
     ["SPZ", "SPA", "SPB", "SPC", "3V", "5V", "8V"]),
    ("Aramid KR", 1100, ["SPZ", "SPA", "SPB", "SPC", "3V/9N", "5V/15N", "8V/25N"],
     ["SPZ", "SPA", "SPB", "SPC", "3V", "5V", "8V"]),
    ("KB", 1120, ["SPZ", "SPA", "SPB", "SPC", "3V/9J", "5V/15J", "8V/25J", "A/HA", "B/HB", "C/HC", "D/HD"],
     ["SPZ", "SPA", "SPB", "SPC", "3V", "5V", "8V", "A", "B", "C", "D"]),
    ("KBX", 1140, ["XPB", "3VX/9JX", "5VX/15JX", "AX/HAX", "BX/HBX"], ["XPB", "3VX", "5VX", "AX", "BX"]),
    ("Arc Vigor II KB", 1160, ["SPZ", "SPA", "SPB", "SPC", "3V/9J", "5V/15J", "8V/25J"],
     ["SPZ", "SPA", "SPB", "SPC", "3V", "5V", "8V"]),
    ("Aramid KB", 1180, ["SPB", "SPC", "3V/9J", "5V/15J", "8V/25J"], ["SPB", "SPC", "3V", "5V", "8V"]),
    ("M Flux", 1200, ["XPZ", "XPA", "XPB", "XPC", "3VX", "5VX"], ["XPZ", "XPA", "XPB", "XPC", "3VX", "5VX"]),
    ("M KBX-Flux", 1300, ["XPB", "3VX", "5VX"], ["XPB", "3VX", "5VX"]),
]
# Column of each group on its tab; single tab: RTG1-6 and RTG11, banded tab: RTG7-10 and RTG12.
COLUMNS = {0: 0, 1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 10: 6, 6: 0, 7: 1, 8: 2, 9: 3, 11: 4}
# The banded tab has five columns for seven on the single tab: they are wider, so that "3VX/9JX" and "5VX/15JX"
# show whole.
BANDED = {6, 7, 8, 9, 11}
# Rows of the VB boxes: the four shown first, the others below.
VB_ROWS = {4: 0, 5: 1, 7: 2, 9: 3, 0: 4, 1: 5, 2: 6, 3: 7, 6: 8, 8: 9, 10: 10}


def only_languages(lines, langs):
    """The lines of a layout for some of the languages: the other languages' names and texts left out."""
    out = []
    for line in lines:
        words = line.split()
        if line.startswith("  names "):
            line = "  names " + " ".join(w for w in words[1:] if w.split("=")[0] in langs)
        elif line.startswith("    ") and words and words[0] in LANGS and words[0] not in langs:
            continue
        out.append(line)
    return out


def chooser(wizard, flux=True, layout="KEILRIEMEN_EINGABE"):
    # Without the Magna Flux groups the page ends after the sixth column.
    width = 340 if flux else 290
    out = [f"dialog {layout} {width} 214",
           names("KEILRIEMEN_EINGABE", swedish="SW_" if wizard else "SE_")]
    out += caption(WIZARD_CAPTION if wizard else L("Keilriemenprofile", "V-belt sections", "Sections de courroies",
                                                   "Perfiles de correa", "Kilremsprofiler"))
    out += control("ownerbutton", 2001, 8, 6, 110, 16)
    out += control("ownerbutton", 2002, 120, 6, 110, 16)
    for g, (label, base, wlabels, plabels) in enumerate(GROUPS):
        if not flux and base in (1200, 1300):
            continue
        step, width = (64, 62) if g in BANDED else (47, 45)
        x = 8 + COLUMNS[g] * step
        labels = wlabels if wizard else plabels
        out += control("static", base, x, 28, width, 16, label)
        out += control("frame", base + 1, x, 56, width, 6 + 11 * len(labels), "", "border")
        out += control("button", base + 2, x, 44, 21, 10, "+")
        out += control("button", base + 3, x + 23, 44, 21, 10, "-")
        for k, text in enumerate(labels):
            row = VB_ROWS[k] if base == 1040 else k
            out += control("checkbox", base + 4 + k, x + 2, 59 + 11 * row, width - 3, 10, text, "auto")
    if wizard:
        out += wizard_buttons(194)
    else:
        out += control("defbutton", 4000, 190, 194, 66, 14, "OK")
        out += control("button", "IDCANCEL", 262, 194, 66, 14, CANCEL)
    out += ["end", ""]
    return out


def grid(form, pic, free, cancel_back, first, free_caption, free_button, tens_from_row=1):
    """form: 24, 36 or 'C0'; the 36-button grid numbers its rows from `tens_from_row` as 1000 + 10 row + column,
    the rows before from `first` on."""
    base = "C0_EINGABE" if form == "C0" else "C2_EINGABE"
    out = [f"dialog {base} 290 234 nocaption", names(base, suffixes=form == "C0"), '  font "System" 8',
           '  caption ""']
    out += control("picture", pic, 0, 0, 290, 234)
    if form == 24:
        xs, ys, w, h = [100, 127, 153, 184, 211, 237], [83, 115, 148, 180], 24, 29
        values = [[1.1, 1.1, 1.2, 1.1, 1.2, 1.3], [1.1, 1.2, 1.3, 1.2, 1.3, 1.4], [1.2, 1.3, 1.4, 1.4, 1.5, 1.6],
                  [1.3, 1.4, 1.5, 1.5, 1.6, 1.8]]
    elif form == 36:
        xs, ys, w, h = [104, 128, 152, 187, 211, 235], [76, 99, 122, 149, 172, 195], 20, 22
        values = [[1.1, 1.1, 1.2, 1.1, 1.2, 1.3], [1.1, 1.2, 1.3, 1.2, 1.3, 1.4], [1.2, 1.3, 1.4, 1.3, 1.4, 1.5],
                  [1.3, 1.4, 1.5, 1.4, 1.5, 1.6], [1.4, 1.5, 1.6, 1.5, 1.7, 1.8], [1.6, 1.7, 1.8, 1.6, 1.8, 2.0]]
    else:
        xs, ys, w, h = [115, 156, 197, 238], [80, 118, 156, 194], 40, 37
        values = [[1.3, 1.4, 1.4, 1.5], [1.6, 1.7, 1.8, 1.9], [1.8, 1.9, 2.0, 2.1], [2.0, 2.1, 2.2, 2.3]]
    for r, y in enumerate(ys):
        for c, x in enumerate(xs):
            tens = form == 36 and r + 1 >= tens_from_row
            cid = 1000 + 10 * (r + 1) + (c + 1) if tens else first + r * len(xs) + c
            out += control("button", cid, x, y, w, h, f"{values[r][c]:.1f}")
    # The C0 rows reach below the line of buttons: the buttons stand left of the grid there.
    x = 4 if form == "C0" else 100
    if "back" in cancel_back:
        out += control("button", 3001, x, 222, 50, 11, BACK)
        x += 54
    out += control("button", free, x, 222, 70, 11, free_button)
    out += control("button", "IDCANCEL", x + 74, 222, 50, 11, CANCEL)
    out += ["end", ""]
    return out


def free_input(edit, cap, suffixes=False):
    out = ["dialog FREI_EINGABE 150 50", names("FREI_EINGABE", suffixes=suffixes)] + caption(cap)
    out += control("edit", edit, 10, 10, 130, 12, "", "border")
    out += control("button", "IDCANCEL", 10, 30, 50, 11, CANCEL)
    out += control("defbutton", "IDOK", 90, 30, 50, 11, "OK")
    out += ["end", ""]
    return out


C2_FREE_BUTTON = L("Freie Eingabe", "As required", "Donnée au choix", "Valor de c2 libre", "Valfri uppgift")
C0_FREE_BUTTON = L("Freie Eingabe", "As required", "Donnée au choix", "Valor de C0 libre", "Fritt uppgifter")
C2_FREE_CAPTION = L("ZERVOLAN - Freie Eingabe C2", "ZERVOLAN - As required C2", "ZERVOLAN - Donnée au choix C2",
                    "ZERVOLAN - Valor de c2 libre", "ZERVOLAN - C2")
C0_FREE_CAPTION = L("ZERVOLAN - C0 Werte-Eingabe", "ZERVOLAN - basic service factor C0",
                    "ZERVOLAN - Donnée au choix C0", "ZERVOLAN - Valor de C0 libre", "ZERVOLAN - C0 ")


RIB_CAPTION = L("Rippenband-Assistent", "Ribbed-Belt-Assistant", "Aide / Courroie striée", "Asistente",
                "Kilremsdrifter-Assistent")
RIB_NEXT = L("&Weiter>", "&Next>", "&Suite>", "&Más>", "&Vidare>")
RIB_BACK = L("<&Zurück", "<&Back", "<&Retour", "<&Volver", "<&Tillbaka")
RIB_FINISH = L("&Fertigstellen", "&Finish", "&Calculer", "&OK", "&OK")


def rib_buttons(y, last=False, back_enabled=True):
    lines = []
    lines += control("button", 3001, 62, y, 46, 14, RIB_BACK, "" if back_enabled else "disabled")
    lines += control("button" if last else "defbutton", 3000, 110, y, 46, 14, RIB_NEXT, "disabled" if last else "")
    lines += control("button", "IDCANCEL", 160, y, 46, 14, CANCEL)
    lines += control("defbutton" if last else "button", "IDOK", 210, y, 46, 14, RIB_FINISH, "" if last else "disabled")
    return lines


def rib_pages():
    out = drive_and_speed_pages("IDD_RIPPASSI", RIB_CAPTION, L(
        "Dieser Assistent erstellt eine Antriebsberechnung Rippenband 2-Scheiben-Antrieb.",
        "This 'assistant' designs a 2 pulley ribbed-belt drive with the minimum of input.",
        "Cet assistant calcule une transmission à 2 poulies par courroie striée.",
        "Este asistente calcula un accionamiento de correa estriada de 2 poleas.",
        "Denna assistent beräknar en kilremsdrift med 2 remskivor och räfflad rem."), L(
        "Welche Leistung (oder welches Drehmoment) soll übertragen werden?",
        "How much driver power (or torque) has to be transferred?",
        "Quelle puissance (ou quel couple) doit être transmise?",
        "¿Qué potencia (o qué par) debe transmitirse?",
        "Vilken effekt (eller vilket vridmoment) ska överföras?"), "1/min",
                                rib_buttons)

    out += ["dialog RIPPENBAND_EINGABE 262 100", names("RIPPENBAND_EINGABE")]
    out += caption(L("Rippenbandprofil", "Ribbed belt section", "Section courroie", "Perfil correa estriada",
                     "Rippenband-profil"))
    out += control("button", 1002, 8, 8, 21, 12, "+")
    out += control("button", 1003, 31, 8, 21, 12, "-")
    for k, section in enumerate(["PH", "PJ", "PK", "PL", "PM"]):
        out += control("checkbox", 1004 + k, 8 + 48 * k, 32, 44, 10, section, "auto")
    out += rib_buttons(80)
    out += ["end", ""]

    out += ["dialog IDD_RIPPASSI_02 262 132", names("IDD_RIPPASSI_02", idd=True)]
    out += caption(L("Rippenband-Assistent", "Ribbed-Belt-Assistant", "Aide / Courroie striée", "Assistente",
                     "Kilremsdrifter-Assistent"))
    out += control("static", -1, 8, 8, 246, 10, L(
        "Welcher Achsabstand soll vorgegeben werden?", "What are the required centers?",
        "Quel entraxe faut-il prévoir?", "¿Qué distancia entre ejes se requiere?",
        "Vilket axelavstånd ska anges?"))
    out += control("edit", 3016, 50, 22, 56, 12, "", "border")
    out += control("static", -1, 112, 24, 10, 10, "-")
    out += control("edit", 3017, 124, 22, 56, 12, "", "border")
    out += control("static", -1, 184, 24, 20, 10, "mm")
    out += control("static", -1, 8, 46, 246, 10, L(
        "Sollen Wellendurchmesser vorgegeben werden?", "Required shaft diameters?",
        "Faut-il prévoir des diamètres d'arbre?", "¿Se requieren diámetros de eje?",
        "Ska axeldiametrar anges?"))
    out += control("static", -1, 8, 62, 60, 10, L("Antrieb:", "Driver unit:", "Moteur:", "Motriz:", "Drivmaskin:"))
    out += control("edit", 3027, 70, 60, 56, 12, "", "border")
    out += control("static", -1, 130, 62, 20, 10, "mm")
    out += control("static", -1, 8, 80, 60, 10, L("Abtrieb:", "Driven unit:", "Entraîné:", "Accionada:", "Arbetsmaskin:"))
    out += control("edit", 3028, 70, 78, 56, 12, "", "border")
    out += control("static", -1, 130, 80, 20, 10, "mm")
    out += rib_buttons(110, last=True)
    out += ["end", ""]
    return out


TB_LABELS = ["AT   5", "AT 10", "AT 20", "T   2.5", "T   5", "T 10", "T 20", "MXL", "XL", "L", "2M", "3M", "5M",
             "8M", "14M", "3M-HP", "5M-HP", "8M-HP", "14M-HP", "MXL", "XL", "L", "H", "XH", "XXH", "3M", "5M", "8M",
             "14M", "20M", "S  3M", "S  5M", "S  8M", "S14M", "8M-HL", "14M-HL"]


def timing_chooser():
    out = ["dialog RIEMEN_EINGABE 452 250", names("RIEMEN_EINGABE")]
    out += caption(L("Zahnflachriemenprofil", "Timing Belts", "Profil courroie plate dentée",
                     "Perfil de la correa plana dentada", "Kuggrems-profil"))
    # (label, plus, minus, first section, last section); a head row has no boxes.
    rows = [
        (L("Alle (Polyurethan und Chloroprene)", "All (polyurethane and chloroprene)",
           "Toutes (polyuréthane et chloroprène)", "Todas (poliuretano y cloropreno)",
           "Alla (polyuretan och kloropren)"), 2000, 2001, None, None),
        (L("Polyurethan - Zahnflachriemen ", "Polyurethane timing belts ", "Courroies dentées polyuréthane ",
           "Correas dentadas de poliuretano ", "Kuggremmar av polyuretan "), 2002, 2003, None, None),
        ("Zervolan BINKA AT", 2008, 2009, 0, 2),
        ("Zervolan BINKA T", 2006, 2007, 3, 6),
        ("ZRP", 2010, 2011, 7, 9),
        (L("Chloroprene - Zahnflachriemen ", "Chloroprene timing belts ", "Courroies dentées chloroprène ",
           "Correas dentadas de cloropreno ", "Kuggremmar av kloropren "), 2004, 2005, None, None),
        ("Z R", 2012, 2013, 19, 24),
        ("H T D", 2014, 2015, 25, 29),
        ("S T D", 2016, 2017, 30, 33),
        ("Zervolan VELTA", 2018, 2019, 10, 14),
        ("Zervolan VELTA HP", 2020, 2021, 15, 18),
    ]
    y = 8
    for label, plus, minus, first, last in rows:
        out += control("static", -1, 8, y + 1, 150, 10, label)
        out += control("button", plus, 160, y, 16, 12, "+")
        out += control("button", minus, 178, y, 16, 12, "--")
        if first is not None:
            for k in range(first, last + 1):
                out += control("checkbox", 2100 + k, 200 + (k - first) * 42, y + 1, 40, 10, TB_LABELS[k], "auto")
        y += 18
    for k in (34, 35):
        out += control("checkbox", 2100 + k, 200 + (k - 34) * 42, y + 1, 40, 10, TB_LABELS[k], "auto")
    out += control("defbutton", 2030, 302, 228, 66, 14, "OK")
    out += control("button", "IDCANCEL", 374, 228, 66, 14, CANCEL)
    out += ["end", ""]
    return out


def speed_range():
    out = ["dialog NBORDER 250 150", names("NBORDER", swedish="SE_")]
    out += caption(L("Drehzahlen/Übersetzung", "Speed/Ratio", "Vitesses de rotation / Rapport de réduction",
                     "Velocidad/Relación de transmisión", "Varvtal/Utväxling"))
    rows = [(1010, 1005, 10, L("Drehzahl Antriebsscheibe n1", "Driver speed n1", "Vitesse poulie motrice n1",
                               "Velocidad polea motriz n1", "Varvtal drivskiva n1"), "1/min"),
            (1009, 1006, 28, L("Drehzahl Abtriebsscheibe n2", "Driven speed n2", "Vitesse poulie réceptrice n2",
                               "Velocidad polea conducida n2", "Varvtal driven skiva n2"), "1/min"),
            (1008, 1007, 46, L("Übersetzungsverhältnis", "Speed ratio", "Rapport de réduction",
                               "Relación de transmisión", "Utväxling"), "")]
    for box, edit, y, label, unit in rows:
        out += control("checkbox", box, 8, y, 10, 10)
        out += control("static", -1, 22, y + 1, 120, 10, label)
        out += control("edit", edit, 146, y - 1, 56, 12, "", "border")
        if unit:
            out += control("static", -1, 206, y + 1, 36, 10, unit)
    out += control("groupbox", -1, 4, 64, 242, 56, L("Bereich n2", "Range of n2", "Plage de n2", "Rango de n2",
                                                       "Område n2"))
    out += control("checkbox", 1011, 10, 78, 10, 10)
    out += control("static", -1, 24, 79, 30, 10, L("von", "from", "de", "de", "från"))
    out += control("edit", 1001, 56, 77, 56, 12, "", "border")
    out += control("static", -1, 120, 79, 30, 10, L("bis", "to", "à", "a", "till"))
    out += control("edit", 1000, 152, 77, 56, 12, "", "border")
    out += control("static", -1, 212, 79, 30, 10, "1/min")
    out += control("checkbox", 1012, 10, 98, 10, 10)
    out += control("static", -1, 24, 99, 50, 10, L("Toleranz -", "Tolerance -", "Tolérance -", "Tolerancia -",
                                                   "Tolerans -"))
    out += control("edit", 1002, 76, 97, 40, 12, "", "border")
    out += control("static", -1, 120, 99, 10, 10, "+")
    out += control("edit", 1003, 132, 97, 40, 12, "", "border")
    out += control("static", -1, 176, 99, 20, 10, "%")
    out += control("defbutton", "IDOK", 8, 128, 70, 14, "OK")
    out += control("button", 1004, 90, 128, 70, 14, L("Keine Vorgabe", "Nothing given", "Aucune",
                                                      "Ninguna preferencia", "Inga uppgifter"))
    out += control("button", "IDCANCEL", 172, 128, 70, 14, CANCEL)
    out += ["end", ""]
    return out


def conditions(ribbed):
    """The special operating conditions: c2cond (degrees Fahrenheit, a help button) or c2condrib (Celsius)."""
    out = ["dialog C2_BEDINGUNG 290 204", names("C2_BEDINGUNG"), '  font "System" 8']
    out += caption(L("Besondere Bedingungen", "Special Conditions", "Conditions particulières",
                     "Condiciones especiales", "Besondere Bedingungen" if ribbed else "Särskilda arbetsvillkor"))
    out += control("static", -1, 8, 4, 274, 10, L("Besondere Betriebsbedingungen", "Special operating conditions",
                                                 "Conditions de fonctionnement particulières",
                                                 "Condiciones de servicio especiales", "Särskilda driftsvillkor"))
    out += control("checkbox", 1000, 12, 16, 270, 10, L(
        "Schaltungen und / oder Reversierbetrieb unter Last", "Speed changing and/or reversing under load.",
        "Variation ou inversion de marche", "Cambio de sentido o funcionamiento reversible bajo carga",
        "Kopplingar och/eller reservering under last"), "auto")
    out += control("checkbox", 1001, 12, 28, 270, 10, L(
        "Spann- und Umlenkrollen", "Tension and/or guide idlers", "Tendeurs et poulies de renvoi",
        "Rodillos tensores y guías", "Spänn- och brytrullar"), "auto")
    out += control("checkbox", 1002, 12, 40, 100, 10, L(
        "Anordnung der Wellen", "Shaft arrangement",
        "Disposition de l´arbre" if ribbed else "Position de l´arbre", "Disposición de los ejes:",
        "Axelplacering"), "auto")
    out += control("radio", 1003, 116, 40, 70, 10, L("Horizontal", "Horizontal", "Horizontale", "horizontal",
                                                     "horisentellt"), "auto group")
    out += control("radio", 1004, 190, 40, 70, 10, L("Vertikal ", "Vertical ", "Verticale ", "vertical",
                                                     "vertikalt "), "auto")
    out += control("radio", 1018, 24, 53, 200, 10, L(
        "schräg   (Winkel zur Horizontalen):", "angular",
        "Inclinée    Angle (par rapport à l'horizontale):" if ribbed
        else "Inclinée  Angle (par rapport à l'horizontale):",
        "o inclinados (ángulo sobre la horizontal):", "sned (vinkel till horisontellt):"), "auto")
    out += control("edit", 1019, 228, 52, 34, 12, "", "border group")
    out += control("static", -1, 265, 54, 10, 10, "°")
    out += control("frame", -1, 8, 70, 274, 1, "", "border")
    out += control("static", -1, 8, 75, 274, 10, L("Besondere Umwelteinflüsse", "Special environmental influences",
                                                  "Influences particulières de l'environnement",
                                                  "Influencias ambientales especiales", "Särskild miljöpåverkan"))
    unit = "°C" if ribbed else "°F"
    out += control("checkbox", 1005, 12, 88, 124, 10, L(
        "Umgebungstemperatur exakt", "Ambient Temperature exactly", "Température ambiante exacte",
        "Temperatura ambiental exacta", "Omgivningstemperatur exakt"), "auto")
    out += control("static", -1, 140, 89, 22, 10, "T = ")
    out += control("edit", 1111, 164, 87, 34, 12, "", "border")
    out += control("static", -1, 201, 89, 12, 10, unit)
    out += control("checkbox", 1020, 12, 102, 124, 10, L(
        "Umgebungstemperatur Bereich", "Ambient Temperature range", "Température ambiante mini et maxi",
        "Límites de temperatura ambiental", "Omgivningstemperatur i området"), "auto")
    out += control("static", -1, 140, 103, 22, 10, "Tmin = ")
    out += control("edit", 1112, 164, 101, 34, 12, "", "border")
    out += control("static", -1, 201, 103, 12, 10, unit)
    out += control("static", -1, 216, 103, 24, 10, "Tmax = ")
    out += control("edit", 1113, 240, 101, 34, 12, "", "border")
    out += control("static", -1, 277, 103, 12, 10, unit)
    out += control("checkbox", 1006, 12, 116, 124, 10, L(
        "Normale Luftfeuchtigkeit", "Normal humidity", "Humidité de l´air normale", "Humedad",
        "Normal luftfuktighet"), "auto")
    out += control("static", -1, 140, 117, 98, 10, L(
        "Relative Luftfeuchtigkeit =", "Relative humidity =", "Humidité relative =", "Humedad relativa =",
        "Relativ luftfuktighet ="))
    out += control("edit", 1114, 240, 115, 34, 12, "", "border")
    out += control("static", -1, 277, 117, 10, 10, "%")
    out += control("checkbox", 1007, 12, 130, 270, 10, L(
        "Einfluß besonderer Medien:", "Affected by contaminants:", "influence d´agents particuliers:",
        "Influencias de ambientes especiales:", "Inflytande av särskilda medier:"), "auto")
    media = [(1008, 1115, L("festes           Medium (z.B. Staub, Späne)     :",
                            "   Solids (such as dust, chippings etc.) :",
                            "   Agents solides (par ex. poussière,copeaux):",
                            "Ambiente con partículas sólidas (polvo, virutas, ...):",
                            "Fasta medier (ex, damm, spån):" if ribbed else "Fasta medier (ex, damm, spån)     :")),
             (1009, 1116, L("flüssiges      Medium (z.B. Wasser, Öl)        :",
                            "   Liquids (such as water, oil etc.)         :",
                            "   Fluide (par ex. eau,huile)                :",
                            "Ambiente húmedo (agua, aceite, ...):",
                            "Flytande medier (ex, vatten, olja):" if ribbed
                            else "Flytande medier (ex, vatten, olja)       :")),
             (1010, 1117, L("gasförmiges Medium (z.B. Schwefeldämpfe):",
                            "   Gases (such as steam etc.)               :",
                            "   Agents gazeux                             :",
                            "Ambiente gaseoso (vapores de azufre, ...):",
                            "Gasformigt medium (ex, svavelånga):"))]
    for i, (radio, edit, text) in enumerate(media):
        y = 143 + 13 * i
        out += control("radio", radio, 24, y, 180, 10, text, "auto" + (" group" if i == 0 else ""))
        out += control("edit", edit, 206, y - 1, 76, 12, "", "border" + (" group" if i == 0 else ""))
    ok = 4000 if ribbed else 100
    buttons = [("defbutton", ok, 40, "OK"), ("button", 101, 44, L("Keine", "Nothing", "Aucune", "Ninguna", "Inga")),
               ("button", 102, 62, L("Keine Angaben", "Nothing given", "Aucune donnée", "Ninguna preferencia",
                                     "Ingen uppgift")),
               ("button", "IDCANCEL", 44, CANCEL)]
    if not ribbed:
        buttons.append(("button", 10015, 72, L("Konstruktionshilfen", "Design hints", "Montage et entretien",
                                               "Ayudas constructivas", "Konstruktionshjälp")))
    x = 8
    for kind, cid, width, text in buttons:
        out += control(kind, cid, x, 184, width, 14, text, "group")
        x += width + 6
    out += ["end", ""]
    return out


def special(swedish, list_currency):
    """The special designs: five order texts, a second belt line and five gross prices.

    The prices carry the currency of the program's results list in each language: `list_currency` gives the
    English, French and Spanish one."""
    out = ["dialog SONDER 387 142", names("SONDER", swedish=swedish)]
    out += caption(L("Sonder-Ausführungen", "Special design", "Design", "Especial", "Specialutförande"))
    out += control("static", -1, 84, 6, 200, 10, L("Text", "Text", "Text", "Texto", "Text"))
    out += control("static", -1, 298, 6, 82, 10, L("Preis brutto [EUR]", "Gross price [%s]" % list_currency,
                                                  "Prix brut [%s]" % list_currency,
                                                  "Precio bruto [%s]" % list_currency, "Pris brutto [EUR]"))
    rows = [(1113, 1118, L("Riemen", "Belt", "Courroie(s)", "Correa", "Rem")),
            (1114, None, ""),
            (1116, 1119, L("Scheibe 1", "Pulley 1", "Poulie 1", "Polea 1", "Skiva 1")),
            (1121, 1123, L("Taperbuchse 1", "Taper bushes", "moyeu amovible 1", "Casquillo cónico 1",
                           "Taper bussning 1")),
            (1117, 1120, L("Scheibe 2", "Pulley 2", "Poulie 2", "Polea 2", "Skiva 2")),
            (1122, 1124, L("Taperbuchse 2", "Taper bushes", "moyeu amovible 2", "Casquillo cónico 2",
                           "Taper bussning 2"))]
    for i, (text, price, label) in enumerate(rows):
        y = 18 + 15 * i
        if label:
            out += control("static", -1, 6, y + 2, 76, 10, label)
        out += control("edit", text, 84, y, 208, 12, "", "border")
        if price:
            out += control("edit", price, 298, y, 82, 12, "", "border right")
    out += control("defbutton", "IDOK", 262, 120, 56, 14, "OK")
    out += control("button", "IDCANCEL", 324, 120, 56, 14, CANCEL)
    out += ["end", ""]
    return out


# The ids the programs' code addresses, by layout, declared as NAME=NUMBER on their lines. A pulley's power radios
# follow RADIO_KW, the units UNIT_1 and the sections FIRST_SECTION or FIRST_BOX.
WIZARD_BUTTONS = {3001: "BACK", 3000: "NEXT"}
POWER_PAGE = {**WIZARD_BUTTONS, 3019: "DRIVING_MACHINE", 3020: "DRIVEN_MACHINE", 3003: "EDIT_KW", 3004: "EDIT_PS",
              3005: "EDIT_HP", 3009: "EDIT_NM", 3010: "EDIT_LBF_FT", 3011: "RADIO_KW", 3015: "RADIO_LBF_FT"}
SPEED_PAGE = {**WIZARD_BUTTONS, 3006: "EDIT_N1", 3007: "EDIT_N2"}
CENTRE_PAGE = {**WIZARD_BUTTONS, 3016: "EDIT_AMIN", 3017: "EDIT_AMAX", 3027: "EDIT_D1", 3028: "EDIT_D2",
               3100: "UNIT_1"}
# A section group's heading; its frame, plus and minus buttons and its boxes follow it.
CHOOSER = {**WIZARD_BUTTONS, 2001: "SINGLE_TAB", 2002: "BANDED_TAB", 4000: "OK",
           **{base: f"GROUP_{g + 1}_HEADING" for g, (_, base, _, _) in enumerate(GROUPS)}}
IDS = {
    "IDD_KEILASSI_00": POWER_PAGE, "IDD_RIPPASSI_00": POWER_PAGE,
    "IDD_KEILASSI_01": SPEED_PAGE, "IDD_RIPPASSI_01": SPEED_PAGE,
    "IDD_KEILASSI_02": CENTRE_PAGE, "IDD_RIPPASSI_02": CENTRE_PAGE,
    "KEILRIEMEN_EINGABE": CHOOSER, "EN_KEILRIEMEN_EINGABE": CHOOSER,
    "RIPPENBAND_EINGABE": {**WIZARD_BUTTONS, 1002: "ALL_SECTIONS", 1003: "NO_SECTIONS", 1004: "FIRST_SECTION"},
    "RIEMEN_EINGABE": {2000: "ALL_PLUS", 2002: "POLYURETHANE_PLUS", 2004: "CHLOROPRENE_PLUS", 2006: "T_PLUS",
                       2008: "AT_PLUS", 2010: "ZRP_PLUS", 2012: "ZR_PLUS", 2014: "HTD_PLUS", 2016: "STD_PLUS",
                       2018: "VELTA_PLUS", 2020: "VELTA_HP_PLUS", 2100: "FIRST_BOX", 2030: "OK"},
    "NBORDER": {1000: "N2MAX", 1001: "N2MIN", 1002: "IMIN", 1003: "IPLUS", 1004: "NOTHING_GIVEN", 1005: "N1",
                1006: "N2", 1007: "RATIO", 1008: "RATIO_GIVEN", 1009: "N2_GIVEN", 1010: "N1_GIVEN",
                1011: "LIMITS_MODE", 1012: "TOLERANCES_MODE"},
    "C2_BEDINGUNG": {1000: "SWITCHING", 1001: "IDLERS", 1002: "ARRANGEMENT", 1003: "HORIZONTAL", 1004: "VERTICAL",
                     1005: "TEMPERATURE_EXACT", 1006: "HUMIDITY", 1007: "MEDIA", 1008: "SOLID", 1009: "LIQUID",
                     1010: "GASEOUS", 1018: "OBLIQUE", 1019: "ANGLE", 1020: "TEMPERATURE_RANGE", 1111: "T",
                     1112: "TMIN", 1113: "TMAX", 1114: "HUMIDITY_VALUE", 1115: "SOLID_TEXT", 1116: "LIQUID_TEXT",
                     1117: "GASEOUS_TEXT", 101: "NOTHING", 102: "NOTHING_GIVEN", 10015: "HELP",
                     100: "V_BELT_OK", 4000: "RIBBED_OK"},  # the V-belt or the ribbed-belt program's OK
    "SONDER": {1113: "BELT_TEXT", 1114: "SECOND_BELT_TEXT", 1116: "PULLEY_1_TEXT", 1117: "PULLEY_2_TEXT",
               1121: "BUSH_1_TEXT", 1122: "BUSH_2_TEXT", 1118: "BELT_PRICE", 1119: "PULLEY_1_PRICE",
               1120: "PULLEY_2_PRICE", 1123: "BUSH_1_PRICE", 1124: "BUSH_2_PRICE"},
}
# The grids and the free input, whose layouts have the same names in several files with other ids: by file. The
# 36-button grids number their later rows 1000 + 10 row + column.
WIZARD_GRID = {"C2_EINGABE": {5000: "WIZARD_FIRST_FACTOR", 5024: "WIZARD_PICTURE", 5200: "WIZARD_FREE_INPUT",
                              3001: "BACK"},
               "FREI_EINGABE": {5201: "WIZARD_FREE_EDIT"}}
FILE_IDS = {
    "vwizard.dlg": WIZARD_GRID,
    "ribwizard.dlg": WIZARD_GRID,
    "c2gridv.dlg": {"C2_EINGABE": {1000: "FIRST_FACTOR_24", 1024: "PICTURE_24", 1200: "FREE_INPUT_24"},
                    "FREI_EINGABE": {2000: "FREE_EDIT"}},
    "c2grid.dlg": {"C2_EINGABE": {1011: "FIRST_FACTOR_36", 1001: "PICTURE_36", 1000: "FREE_INPUT_36"},
                   "FREI_EINGABE": {1002: "FREE_EDIT_36"}},
    "c0grid.dlg": {"C0_EINGABE": {1000: "FIRST_FACTOR", 1016: "PICTURE", 1200: "FREE_INPUT"},
                   "FREI_EINGABE": {2000: "FREE_EDIT"}},
}


def write(name, header, lines):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# Dialog templates of {header}, in five languages.\n")
        f.write("# Written by data/generators/plain_dialogs.py; the format is described in platform/ui/template_file.h.\n\n")
        file_ids = FILE_IDS.get(name, {})
        f.write("\n".join(declare(lines, lambda layout: file_ids.get(layout, IDS.get(layout, {})))))


def wizard_chooser():
    """The assistant's section page: the German and Swedish pages have no Magna Flux groups."""
    return (only_languages(chooser(True, flux=False), ["de", "sw"])
            + only_languages(chooser(True, layout="EN_KEILRIEMEN_EINGABE"), ["en", "fr", "es"]))


write("vwizard.dlg", "vwizard: the five pages and the free input of the factor",
      wizard_pages() + wizard_chooser() + grid(24, 5024, 5200, "back", 5000, C2_FREE_CAPTION, C2_FREE_BUTTON)
      + free_input(5201, C2_FREE_CAPTION))
write("vprofile.dlg", "vprofile: the section chooser", chooser(False))
write("c2gridv.dlg", "c2gridv: the C2 grid of 24 buttons and the free input",
      grid(24, 1024, 1200, "", 1000, C2_FREE_CAPTION, C2_FREE_BUTTON) + free_input(2000, C2_FREE_CAPTION))
write("c2grid.dlg", "c2grid: the C2 grid of 36 buttons and the free input",
      grid(36, 1001, 1000, "", 1011, C2_FREE_CAPTION, C2_FREE_BUTTON) + free_input(1002, C2_FREE_CAPTION))
write("c0grid.dlg", "c0grid: the C0 grid and the free input",
      grid("C0", 1016, 1200, "", 1000, C0_FREE_CAPTION, C0_FREE_BUTTON) + free_input(2000, C0_FREE_CAPTION, True))
write("ribwizard.dlg", "ribwizard: the five pages and the free input of the factor",
      rib_pages() + grid(36, 5024, 5200, "", 5000, C2_FREE_CAPTION, C2_FREE_BUTTON, tens_from_row=5)
      + free_input(5201, C2_FREE_CAPTION))
write("speedrange.dlg", "speedrange: the speeds, the ratio and the range of n2", speed_range())
write("tbprofile.dlg", "tbprofile: the timing-belt section chooser", timing_chooser())
write("c2cond.dlg", "c2cond: the special operating conditions of a V-belt drive", conditions(False))
write("c2condrib.dlg", "c2condrib: the special operating conditions of a ribbed-belt drive", conditions(True))
write("vspecial.dlg", "vspecial: the special designs of a V-belt drive", special("SE_", "$"))
write("ribspecial.dlg", "ribspecial: the special designs of a ribbed-belt drive", special("SW_", "EUR"))
