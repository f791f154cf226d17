#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations against the program's texts.

lupdate reads the sources into copies of translations/*.ts (the committed
files stay as they are), so that a text added to the program without
`scripts/update-translations` counts as untranslated too. Then, for Simplified
and Traditional Chinese, Spanish and German, every text must have a finished
translation that keeps its places (%1, %2 ...), its line breaks and, where the
text has an accelerator (&F), one of its own. English translates the texts
that are not English (Chinese, full-width punctuation) and nothing else.

Usage: check_translations.py LUPDATE SOURCE_DIR
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FULL = ("zh_CN", "zh_TW", "es", "de")
PLACE = re.compile(r"%(\d)")
# An accelerator: "&" before a character other than "&" or a space.
ACCEL = re.compile(r"&([^&\s])")
NOT_ENGLISH = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")


def messages(ts_path):
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            yield name, message.findtext("source") or "", translation


def problems_of(code, ts_path):
    found = []
    for context, source, translation in messages(ts_path):
        where = f"{code} {context} {source!r}"
        unfinished = translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete")
        text = "" if translation is None else (translation.text or "")
        if code == "en":
            if NOT_ENGLISH.search(source):
                if unfinished or not text:
                    found.append(f"{where}: no English text")
                elif NOT_ENGLISH.search(text):
                    found.append(f"{where}: the English text {text!r} is not English")
            elif not unfinished and text and text != source:
                found.append(f"{where}: an English text is translated into {text!r}")
            if unfinished or not text:
                continue
        elif unfinished or not text:
            found.append(f"{where}: not translated")
            continue
        if sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
            found.append(f"{where}: {text!r} does not keep the places {sorted(set(PLACE.findall(source)))}")
        if source.count("\n") != text.count("\n"):
            found.append(f"{where}: {text!r} does not keep the line breaks")
        if ACCEL.search(source) and len(ACCEL.findall(text)) != 1:
            found.append(f"{where}: {text!r} needs exactly one accelerator (&)")
        if not ACCEL.search(source) and ACCEL.search(text):
            found.append(f"{where}: {text!r} adds an accelerator")
    return found


def main():
    lupdate, source_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    translations = source_dir / "translations"
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for code in ("en",) + FULL:
            copy = pathlib.Path(scratch) / f"tarvex_{code}.ts"
            shutil.copy(translations / f"tarvex_{code}.ts", copy)
            copies.append((code, copy))
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", str(source_dir / "src"),
                        "-ts"] + [str(c) for _, c in copies], check=True)
        for code, copy in copies:
            problems += problems_of(code, copy)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems; after scripts/update-translations, translate the texts "
              "in translations/*.ts (Qt Linguist or by hand)")
        return 1
    print("every text is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
