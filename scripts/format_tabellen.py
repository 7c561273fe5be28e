#!/usr/bin/env python3
"""Puts `// clang-format off` / `// clang-format on` around the hand-laid tables
that clang-format would reflow, then formats each file whole.

A table is a braced list (an initializer or an enum's body) over several lines
whose entries stand several to a line or in columns padded with spaces, or
one braced row a line: the layout carries meaning there (rows of a matrix, a
palette by groups, names beside their numbers, one row per command), and
clang-format would put one entry on each line, pack them anew or break the
longer rows. Such a list is left as it is, whole, from its statement's first
line to its closing line; everything else takes clang-format's layout.

A list is guarded only where clang-format would change it, so that a second
run finds nothing to do: the guards are in place and the rest is formatted.

    scripts/format_tabellen.py [--pruefen] [--liste] DATEI...

--pruefen changes nothing and exits with 1 when a file would change; --liste
names every guarded table.
"""

import argparse
import difflib
import re
import subprocess
import sys

AUS = "// clang-format off"
AN = "// clang-format on"


def code_maske(text):
    """The text with comments blanked out and the insides of strings and
    characters filled (newlines kept), so that braces, commas, semicolons and
    runs of blanks are found only in code.
    Also the state at the start of each line: True where the line starts in
    code (not inside a block comment or a raw string)."""
    aus = list(text)
    zeilen_start_code = [True]
    i, n = 0, len(text)

    def leeren(a, b, zeichen=" "):
        for k in range(a, b):
            if aus[k] != "\n":
                aus[k] = zeichen

    def zeilen_bis(a, b, im_code):
        for k in range(a, b):
            if text[k] == "\n":
                zeilen_start_code.append(im_code)

    while i < n:
        c = text[i]
        if c == "\n":
            zeilen_start_code.append(True)
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            leeren(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            zeilen_bis(i, j, False)
            leeren(i, j)
            i = j
        elif c == "R" and text.startswith('"', i + 1) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            klammer = text.find("(", i + 2)
            ende = ")" + text[i + 2:klammer] + '"'
            j = text.find(ende, klammer)
            j = n if j < 0 else j + len(ende)
            zeilen_bis(i, j, False)
            leeren(i + 1, j, "x")
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A quote after a digit or letter is a digit separator (1'000) or
            # part of a prefix handled with the string itself.
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            leeren(i + 1, j - 1, "x")
            i = j
        else:
            i += 1
    return "".join(aus), zeilen_start_code


class Datei:
    def __init__(self, text):
        self.text = text
        self.maske, self.start_code = code_maske(text)
        self.zeilen = text.split("\n")
        self.mzeilen = self.maske.split("\n")
        # Offset of each line's start.
        self.anfang = [0]
        for z in self.zeilen:
            self.anfang.append(self.anfang[-1] + len(z) + 1)

    def zeile_von(self, pos):
        lo, hi = 0, len(self.zeilen) - 1
        while lo < hi:
            mitte = (lo + hi + 1) // 2
            if self.anfang[mitte] <= pos:
                lo = mitte
            else:
                hi = mitte - 1
        return lo

    def klammern(self):
        """Every pair of braces as (open, close) offsets."""
        paare, stapel = [], []
        for i, c in enumerate(self.maske):
            if c == "{":
                stapel.append(i)
            elif c == "}" and stapel:
                paare.append((stapel.pop(), i))
        return paare


KOERPER = ("namespace", "struct", "class", "union", "extern", "else", "do", "try")


def ist_liste(d, auf, zu):
    """A braced list holds no statement (no semicolon at its own level) and
    is no body: its brace follows '=', '(', ',', '{', '[', a range-for's ':'
    or a type ("Fall{", "enum Farbe {"), not a parameter list, a namespace's
    or a class's name."""
    k = auf - 1
    while k >= 0 and d.maske[k] in " \t\n":
        k -= 1
    vorher = d.maske[k] if k >= 0 else ""
    if vorher == ")" or vorher == "" or vorher == ";" or vorher == "}":
        return False
    if vorher not in "=(,{[:":
        kopf = d.maske[anweisung_beginn(d, auf):auf]
        woerter = re.findall(r"[A-Za-z_]\w*", kopf)
        if ")" in kopf or not woerter or woerter[0] in KOERPER:
            return False
    tiefe = 0
    for c in d.maske[auf + 1:zu]:
        if c in "{([":
            tiefe += 1
        elif c in "})]":
            tiefe -= 1
        elif c == ";" and tiefe == 0:
            return False
    return True


def ist_tabelle(d, auf, zu):
    """Several entries on a line, or entries padded into columns, on at least
    two of the list's lines."""
    erste, letzte = d.zeile_von(auf), d.zeile_von(zu)
    mehrere = spalten = 0
    tiefe = 0
    for z in range(erste, letzte + 1):
        von, bis = max(auf + 1, d.anfang[z]), min(d.anfang[z + 1] - 1, zu)
        teil = d.maske[von:bis]
        neben = False  # a comma at the list's own level with an entry after it
        komma = False
        for c in teil:
            if c in "{([":
                tiefe += 1
            elif c in "})]":
                tiefe -= 1
            elif c == "," and tiefe == 0:
                komma = True
                continue
            if komma and c not in " \t":
                neben = True
        if neben:
            mehrere += 1
        if re.search(r"\S {2,}\S", teil):
            spalten += 1
    # Over two lines, entries side by side are as likely a packed list as a
    # table: only columns count there.
    if letzte - erste == 1:
        return spalten >= 2
    return mehrere >= 2 or spalten >= 2


def ist_zeilentabelle(d, auf, zu):
    """One braced row a line, on at least three lines: clang-format would
    break the long rows and leave the short ones, and the rows would no
    longer read down as one table."""
    erste, letzte = d.zeile_von(auf), d.zeile_von(zu)
    reihen = 0
    for z in range(erste + 1, letzte):
        code = d.mzeilen[z].strip()
        if code.startswith("{") and code.rstrip(",").endswith("}") and code.count("{") == code.count("}"):
            reihen += 1
    return reihen >= 3


def anweisung_beginn(d, auf, mit_grund=False):
    """Offset of the first code of the statement that holds the brace at auf;
    with mit_grund also what ends the search before it: '(' or '[' when the
    brace stands inside parentheses (an argument, a range-for), '{' inside an
    enclosing brace, '' otherwise."""
    tiefe = 0
    grund = ""
    k = auf - 1
    while k >= 0:
        c = d.maske[k]
        if c == ")" or c == "]":
            tiefe += 1
        elif c == "(" or c == "[":
            if tiefe == 0:
                grund = c
                break
            tiefe -= 1
        elif c == "}":
            # A closing brace that ends its line closes an earlier
            # statement; one followed by more code belongs to this one
            # ("} faelle[] = {").
            rest = d.maske[k + 1:d.anfang[d.zeile_von(k) + 1]].strip()
            if tiefe == 0 and rest in ("", ";"):
                break
            tiefe += 1
        elif c == "{":
            if tiefe == 0:
                grund = c
                break
            tiefe -= 1
        elif c == ";" and tiefe == 0:
            break
        elif c == ":" and tiefe == 0 and d.maske[k - 1:k + 1] != "::" and d.maske[k:k + 2] != "::":
            if d.maske[k + 1:d.anfang[d.zeile_von(k) + 1]].strip() == "":
                break
        elif c == "\n":
            # A preprocessor line ends the search too.
            vorige = d.zeile_von(k)
            if d.zeilen[vorige].lstrip().startswith("#"):
                break
        k -= 1
    k += 1
    while k < auf and d.maske[k] in " \n\t":
        k += 1
    return (k, grund) if mit_grund else k


def geaenderte_zeilen(alt, neu):
    """Original line numbers clang-format touches (0-based, as ranges), each
    with whether lines are broken or joined there (rather than blanks moved
    within lines)."""
    bereiche = []
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, alt, neu, autojunk=False).get_opcodes():
        if op == "equal":
            continue
        umbruch = i2 - i1 != j2 - j1 or any(a.split() != b.split() for a, b in zip(alt[i1:i2], neu[j1:j2]))
        if i1 == i2:  # lines put in between i1-1 and i1
            bereiche.append((max(i1 - 1, 0), i1, umbruch))
        else:
            bereiche.append((i1, i2 - 1, umbruch))
    return bereiche


def clang_format(text, name):
    return subprocess.run(["clang-format", "--style=file", "--assume-filename=" + name],
                          input=text.encode(), capture_output=True, check=True).stdout.decode()


def schuetzen(text, name):
    """The text with guards around the tables clang-format would change, the
    names of those tables, and the text formatted when it needs no guard."""
    d = Datei(text)
    alt = text.split("\n")
    formatiert = clang_format(text, name)
    aenderungen = geaenderte_zeilen(alt, formatiert.split("\n"))
    if not aenderungen:
        return text, [], text
    bestehend = []  # regions already off
    offen = None
    for nr, z in enumerate(alt):
        if z.strip() == AUS:
            offen = nr
        elif z.strip() == AN and offen is not None:
            bestehend.append((offen, nr))
            offen = None

    bereiche = []
    for auf, zu in d.klammern():
        erste, letzte = d.zeile_von(auf), d.zeile_von(zu)
        if letzte == erste:
            continue
        beruehrt = [u for a, b, u in aenderungen if a <= letzte and b >= erste]
        if not beruehrt or not ist_liste(d, auf, zu):
            continue
        if not ist_tabelle(d, auf, zu) and not (any(beruehrt) and ist_zeilentabelle(d, auf, zu)):
            continue
        # Guards stand between whole statements (or whole entries of an
        # outer list), never inside parentheses nor between a for's head
        # and its body.
        beginn, grund = anweisung_beginn(d, auf, mit_grund=True)
        rest = d.maske[zu + 1:d.anfang[letzte + 1]].strip()
        if grund in ("(", "[") or rest not in (("", ";", ",") if grund == "{" else ("", ";")):
            continue
        if d.maske[d.anfang[d.zeile_von(beginn)]:beginn].strip():
            continue
        beginn = d.zeile_von(beginn)
        ende = letzte
        # The statement's semicolon, if it stands on a line of its own.
        while ende + 1 < len(alt) and d.mzeilen[ende + 1].strip() == ";":
            ende += 1
        bereiche.append((beginn, ende))

    # Outer tables take in the inner ones; tables that touch become one.
    bereiche.sort()
    vereint = []
    for b in bereiche:
        if vereint and b[0] <= vereint[-1][1] + 1:
            vereint[-1] = (vereint[-1][0], max(vereint[-1][1], b[1]))
        else:
            vereint.append(b)

    gut = []
    for a, b in vereint:
        # Never inside a macro (a line comment would end it), a block comment
        # or a raw string, nor across guards that are there already.
        if not d.start_code[a] or (b + 1 < len(alt) and not d.start_code[b + 1]):
            continue
        if any(alt[z].rstrip().endswith("\\") for z in range(max(a - 1, 0), b + 1)):
            continue
        if any(x <= b and y >= a for x, y in bestehend):
            continue
        gut.append((a, b))

    if not gut:
        return text, [], formatiert
    neu = list(alt)
    for a, b in reversed(gut):
        einzug = alt[a][:len(alt[a]) - len(alt[a].lstrip())]
        neu.insert(b + 1, einzug + AN)
        neu.insert(a, einzug + AUS)
    namen = ["%s:%d-%d %s" % (name, a + 1, b + 1, alt[a].strip()[:60]) for a, b in gut]
    return "\n".join(neu), namen, None


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pruefen", action="store_true")
    p.add_argument("--liste", action="store_true")
    p.add_argument("dateien", nargs="+")
    args = p.parse_args()
    geaendert = 0
    for name in args.dateien:
        with open(name, encoding="utf-8", newline="") as f:
            alt = f.read()
        text, namen, formatiert = schuetzen(alt, name)
        text = formatiert if formatiert is not None else clang_format(text, name)
        if args.liste:
            for n in namen:
                print("Tabelle:", n)
        if text != alt:
            geaendert += 1
            if args.pruefen:
                print("würde geändert:", name)
            else:
                with open(name + ".format_neu", "w", encoding="utf-8", newline="") as f:
                    f.write(text)
                subprocess.run(["mv", name + ".format_neu", name], check=True)
    if args.pruefen and geaendert:
        sys.exit(1)


if __name__ == "__main__":
    main()
