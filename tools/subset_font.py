#!/usr/bin/python3
"""Makes the UI font: the characters the program can show, in one small TrueType file.

Kept: printable ASCII, the 3755 common Chinese characters (GB2312 level 1) and
every other character of the given UTF-8 text files (the translation table and
the UI sources). The Chinese font of the set has no Latin letters, so the
characters below the CJK blocks come from a Latin font, scaled to the Chinese
font's units, and the two subsets are merged under a family name of our own.
The file is left untouched when its content would not change.
"""

import argparse
import io
import sys

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

from build_files import write_if_changed

FIRST_CJK = 0x2E80  # from here on, characters come from the Chinese font
DROPPED_TABLES = ["MATH", "vhea", "vmtx", "FFTM"]  # tables only one of the two fonts has


def gb2312_level1():
    chars = set()
    for high in range(0xB0, 0xD8):
        for low in range(0xA1, 0xFF):
            try:
                chars.add(ord(bytes([high, low]).decode("gb2312")))
            except UnicodeDecodeError:
                pass  # row 0xD7 ends at 0xF9
    return chars


def characters_of(paths):
    chars = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(ord(c) for c in f.read() if ord(c) > 0x7E and c.isprintable())
    return chars


def cut(path, unicodes, units_per_em):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.glyph_names = False
    options.drop_tables += DROPPED_TABLES
    font = TTFont(path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    if font["head"].unitsPerEm != units_per_em:
        scale_upem(font, units_per_em)
    data = io.BytesIO()
    font.save(data)
    data.seek(0)
    return data


def name_of(font, name_id):
    record = font["name"].getName(name_id, 3, 1, 0x409)
    return record.toUnicode() if record else ""


def rename(font, family, latin, cjk):
    """Our family name; the copyright and licence notices of both sources."""
    notices = {
        0: "\n".join([name_of(latin, 0), name_of(cjk, 0)]),
        13: "\n\n".join([name_of(latin, 13), name_of(cjk, 13)]),
    }
    table = font["name"]
    table.names = []
    names = {
        1: family,
        2: "Regular",
        3: family + " Regular",
        4: family + " Regular",
        5: "Version 1.0",
        6: family.replace(" ", "") + "-Regular",
        **notices,
    }
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cjk", required=True, help="TrueType font with the Chinese characters")
    parser.add_argument("--latin", required=True, help="TrueType font with the Latin characters")
    parser.add_argument("--family", required=True, help="family name of the result")
    parser.add_argument("--out", required=True, help="the font to write")
    parser.add_argument("texts", nargs="*", help="UTF-8 files whose characters are kept")
    args = parser.parse_args()

    wanted = set(range(0x20, 0x7F)) | gb2312_level1() | characters_of(args.texts)
    latin = TTFont(args.latin, lazy=True)
    cjk = TTFont(args.cjk, lazy=True)
    from_latin = {c for c in wanted if c < FIRST_CJK and c in latin.getBestCmap()}
    from_cjk = {c for c in wanted - from_latin if c in cjk.getBestCmap()}
    missing = wanted - from_latin - from_cjk
    if missing:
        print("subset_font: in neither font: " + "".join(chr(c) for c in sorted(missing)), file=sys.stderr)

    units = cjk["head"].unitsPerEm
    merged = Merger().merge([cut(args.latin, sorted(from_latin), units), cut(args.cjk, sorted(from_cjk), units)])
    merged.recalcTimestamp = False
    for stamp in ("created", "modified"):  # from the sources, not the clock, so that builds repeat
        setattr(merged["head"], stamp, max(getattr(latin["head"], stamp), getattr(cjk["head"], stamp)))
    rename(merged, args.family, latin, cjk)
    data = io.BytesIO()
    merged.save(data)
    write_if_changed(args.out, data.getvalue())


if __name__ == "__main__":
    main()
