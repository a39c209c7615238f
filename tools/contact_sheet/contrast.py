#!/usr/bin/python3
"""Reads how well the texts of the pictures stand out, which brinehold-drive --contrast writes beside each
picture, and prints those that stand out too little, the worst first, with the worst of every picture.

    contrast.py SHOTS

A text needs 4.5 to 1 against what lies behind it, or 3 to 1 when it is large. Exits 1 if one has less.
"""

import sys
from pathlib import Path


def measurements(shots):
    for report in sorted(shots.glob("*.contrast.tsv")):
        screen = report.name.removesuffix(".contrast.tsv")
        for line in report.read_text(encoding="utf-8").splitlines():
            ratio, needed, text = line.split("\t", 2)
            yield screen, float(ratio), float(needed), text


def main():
    shots = Path(sys.argv[1])
    found = list(measurements(shots))
    worst_of = {}
    for screen, ratio, needed, text in found:
        if screen not in worst_of or ratio - needed < worst_of[screen][0] - worst_of[screen][1]:
            worst_of[screen] = (ratio, needed, text)
    print("The worst text of each picture:")
    for screen, (ratio, needed, text) in sorted(worst_of.items(), key=lambda item: item[1][0] - item[1][1]):
        print(f"  {ratio:5.2f} of {needed:.1f}  {screen}: {text}")
    failing = sorted((m for m in found if m[1] < m[2]), key=lambda m: m[1] - m[2])
    if failing:
        print(f"{len(failing)} texts stand out too little:")
        for screen, ratio, needed, text in failing:
            print(f"  {ratio:5.2f} of {needed:.1f}  {screen}: {text}")
        return 1
    print(f"All {len(found)} texts stand out enough.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
