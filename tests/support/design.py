# SPDX-License-Identifier: MIT
"""The program as designed, for the Python tests: the KEY=VALUE lines of design.env beside this
file (typed there once, from the window's design), and the same reading for the facts the build
writes out for scripts (<build>/program_facts.env, printed from the program's headers)."""

import os
import re

LINE = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)=(?:'([^'\"\\]*)'|([^ '\"\\]*))$")


def read(path=os.path.join(os.path.dirname(os.path.abspath(__file__)), "design.env")):
    """The values of a KEY=VALUE file, by key, without their quotes."""
    values = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            match = LINE.match(line)
            if not match:
                raise ValueError(f"{path}: not a line KEY=VALUE or KEY='VALUE': {line}")
            values[match.group(1)] = match.group(2) if match.group(2) is not None else match.group(3)
    return values


DESIGN = read()


def numbers(key, values=DESIGN):
    """The whole numbers of a value, in order."""
    return [int(word) for word in values[key].split()]


def size(key, values=DESIGN):
    """A width and a height."""
    width, height = numbers(key, values)
    return width, height


def takes(band, code):
    """Whether band `band` (1 to 4) takes colour `code`."""
    return code in numbers(f"BAND_{band}_CODES")
