#!/usr/bin/env python3
"""Converts the CMU Pronouncing Dictionary into the app's pronouncing dictionary resource.

Source: the public CMU Pronouncing Dictionary, https://github.com/cmusphinx/cmudict, file
cmudict.dict (commit 0f8072f814306c5ee4fbf992ed853601b12c01f9 of 2024-12-17 for the committed
resource). Copyright (C) 1993-2015 Carnegie Mellon University; redistributed under its BSD-style
licence, kept beside the resource as resources/dictionary/cmudict.LICENSE.

Output: UTF-8 text, one entry per line separated by LF: the word in lower case, one space, the
ARPAbet phone string (phones separated by single spaces); variants keep their numbered suffix,
record(2). Trailing comments ("# place, danish") are dropped. The text is compressed with zstd at
its highest level.

    scripts/convert-cmudict.py path/to/cmudict.dict resources/dictionary/cmudict.zst
"""
import subprocess
import sys


def convert(source_text):
    lines = []
    for raw in source_text.split("\n"):
        entry = raw.split("#", 1)[0].strip()
        if not entry:
            continue
        word, _, phones = entry.partition(" ")
        phones = " ".join(phones.split())
        if not word or not phones:
            continue
        lines.append(word.lower() + " " + phones)
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        text = convert(source.read())
    data = text.encode("utf-8")
    # The frame records the text's size, so the app decompresses it in one step.
    compressed = subprocess.run(["zstd", "-19", "--no-progress", "-c", "--stream-size=%d" % len(data)], input=data,
                                stdout=subprocess.PIPE, check=True).stdout
    with open(sys.argv[2], "wb") as target:
        target.write(compressed)


if __name__ == "__main__":
    main()
