#!/usr/bin/env python3
"""Checks the translation files against the inventory.

    python3 check_l10n.py            # every <lang>.json present
    python3 check_l10n.py fr sl      # only these

For each language: every translatable id present, plural messages with the
number of forms Qt's lrelease expects, placeholders kept, exactly one '&' in
entries that carry a mnemonic, mnemonics unique within each menu or dialog
(Qt's own entries included: from Qt's catalogue for the languages Qt
translates, from the file for the ones the project carries), and the texts
that must repeat another text (the exact-arithmetic entry inside the working,
the About caption) repeated exactly.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Forms lrelease expects (qttools src/linguist/shared/numerus.cpp).
QT_FORMS = {"bg": 2, "ca": 2, "el": 2, "es": 2, "et": 2, "fi": 2, "fr": 2, "ga": 3, "hr": 3,
            "it": 2, "lb": 2, "lt": 3, "lv": 3, "mt": 4, "nl": 2, "pt": 2, "sk": 3, "sl": 4,
            "sv": 2}

# Qt's own field-menu and button texts in qtbase_<lang>.qm (Qt 6.4.2, read from
# /usr/share/qt6/translations on the build machine).
QT_CATALOGUE = {
    "bg": ["&Отмяна", "По&втаряне", "&Изрязване", "&Копиране", "&Поставяне", "&Добре", "&Отказ"],
    "ca": ["&Desfés", "&Refés", "Re&talla", "&Copia", "&Enganxa", "D'ac&ord", "&Cancel·la"],
    "es": ["&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "&Aceptar", "&Cancelar"],
    "fi": ["&Kumoa", "&Tee uudelleen", "L&eikkaa", "K&opioi", "&Liitä", "&OK", "&Peru"],
    "fr": ["&Annuler", "&Rétablir", "Co&uper", "Cop&ier", "Co&ller", "&OK", "&Annuler"],
    "hr": ["&Poništi", "Po&novi", "&Izreži", "&Kopiraj", "&Zalijepi", "&U redu", "&Odustani"],
    "it": ["Ann&ulla", "&Rifai", "&Taglia", "&Copia", "&Incolla", "&OK", "&Annulla"],
    "lv": ["&Atsaukt", "&Atatsaukt", "Izgriez&t", "&Kopēt", "&Ielīmēt", "&Labi", "At&celt"],
    "nl": ["&Ongedaan maken", "Opnie&uw", "Kni&ppen", "&Kopiëren", "P&lakken", "&OK", "&Annuleren"],
    "sk": ["&Späť", "Zn&ovu", "Vys&trihnúť", "&Kopírovať", "V&ložiť", None, None],
}
QT_IDS = ["qt_undo", "qt_redo", "qt_cut", "qt_copy", "qt_paste", "qt_gnome_ok", "qt_gnome_cancel"]
CARRIED = {"el", "et", "ga", "lb", "lt", "mt", "pt", "sl", "sv"}

OWN_MENU = ["menu_exact_arithmetic", "menu_later_currencies", "menu_copy_all", "menu_copy_working"]


def mnemonic(text):
    """The letter after the single '&', lower-cased, or None."""
    if text is None:
        return None
    plain = text.replace("&&", "")
    marks = [i for i, c in enumerate(plain) if c == "&"]
    if len(marks) != 1 or marks[0] + 1 >= len(plain):
        return None
    return plain[marks[0] + 1].lower()


def strip(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def qt_texts(lang, tr):
    if lang in CARRIED or lang == "sk":
        cat = dict(zip(QT_IDS, QT_CATALOGUE.get(lang, [None] * 7)))
        for key in QT_IDS:
            if tr.get(key):
                cat[key] = tr[key]
        return cat
    return dict(zip(QT_IDS, QT_CATALOGUE[lang]))


def check(lang, inventory):
    problems = []
    notes = []
    tr = json.load(open(os.path.join(HERE, lang + ".json"), encoding="utf-8"))
    for entry in inventory["texts"]:
        if not entry["translate"]:
            continue
        key = entry["id"]
        if entry.get("source") == "Qt":
            if lang in CARRIED and key not in tr:
                problems.append("missing Qt text " + key)
            continue
        if key not in tr:
            problems.append("missing " + key)
            continue
        value = tr[key]
        if entry["plural"]:
            if not isinstance(value, list) or len(value) != QT_FORMS[lang]:
                problems.append("%s: %s forms, Qt expects %d" % (key, len(value) if isinstance(value, list) else "no", QT_FORMS[lang]))
            elif not all("%n" in form for form in value):
                problems.append(key + ": a form without %n")
        elif not isinstance(value, str) or not value.strip():
            problems.append(key + ": empty or not a string")
    if "%1" not in tr.get("about_version", ""):
        problems.append("about_version without %1")

    # Mnemonics.
    for key in OWN_MENU + ["menu_about", "chooser_move_up", "chooser_move_down"]:
        if key in tr and mnemonic(tr[key]) is None:
            problems.append(key + ": needs exactly one '&'")
    for key in ["menu_choose_currencies", "about_caption", "about_ok"]:
        if "&" in tr.get(key, "").replace("&&", ""):
            problems.append(key + ": has an '&' the code does not expect")
    qt = qt_texts(lang, tr)
    groups = {
        "field menu (editable)": [qt["qt_undo"], qt["qt_redo"], qt["qt_cut"], qt["qt_copy"], qt["qt_paste"]]
        + [tr.get(k) for k in OWN_MENU + ["menu_about"]],
        "window menu": [tr.get(k) for k in ["menu_about"] + OWN_MENU],
        "currency chooser": [tr.get("chooser_move_up"), tr.get("chooser_move_down"), qt["qt_gnome_ok"], qt["qt_gnome_cancel"]],
    }
    qt_own = set(v for v in qt.values() if v)
    for name, texts in groups.items():
        seen = {}
        for text in texts:
            letter = mnemonic(text)
            if letter is None:
                continue
            if letter in seen:
                if seen[letter] in qt_own and text in qt_own and lang not in CARRIED:
                    notes.append("note (%s, Qt's own catalogue): '%s' in %r and %r" % (name, letter, seen[letter], text))
                else:
                    problems.append("%s: '%s' in %r and %r" % (name, letter, seen[letter], text))
            seen[letter] = text

    # Texts that repeat another.
    exact = strip(tr.get("menu_exact_arithmetic", ""))
    if exact and exact not in tr.get("working_exact_choice", ""):
        problems.append("working_exact_choice does not quote menu_exact_arithmetic %r" % exact)
    if strip(tr.get("menu_about", "")) != tr.get("about_caption"):
        problems.append("about_caption is not menu_about without '&'")
    if not re.search(r"1103/97", tr.get("round_checkbox", "")):
        problems.append("round_checkbox without the citation")
    return problems, notes


def main():
    inventory = json.load(open(os.path.join(HERE, "inventory.json"), encoding="utf-8"))
    langs = sys.argv[1:] or sorted(l for l in QT_FORMS if os.path.exists(os.path.join(HERE, l + ".json")))
    failed = 0
    for lang in langs:
        problems, notes = check(lang, inventory)
        print("%s: %s" % (lang, "ok" if not problems else "%d problem(s)" % len(problems)))
        for p in problems + notes:
            print("   ", p)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
