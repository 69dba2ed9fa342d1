#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows release's third-party notices are plain text whatever form Qt's attribution files
give their fields in, and the zip's test (tests/windows/check_zip.py) rejects one that is not.

    check_windows_notices.py SOURCE_DIR

Each row of CASES is one qt_attribution.json entry, in the form of Qt 6.4 (Debian 12: Copyright
as one string, over several lines in some files) or of Qt 6.8 (Debian 13: Copyright as a list),
read by packaging/windows/qt_attributions.py from a scratch source tree and written as a notice
by packaging/windows/notices.py. The same entry's raw fields, as an older record beside a cached
Qt still holds them, must give the same notice. FAULTY holds notices as they came out before
the fields were made into text; the zip's test must find each one's fault.
"""
import json
import os
import sys
import tempfile

source = sys.argv[1]
sys.path[:0] = [os.path.join(source, "packaging", "windows"), os.path.join(source, "tests", "windows")]
import qt_attributions  # noqa: E402
import notices  # noqa: E402
from check_zip import RULE, notice_faults  # noqa: E402

# name: (qt_attribution.json's text, other files beside it, copyright lines, licence line)
CASES = {
    "6.4, one holder": (
        json.dumps({"Id": "zlib", "Name": "Data Compression Library (zlib)", "Version": "1.2.13",
                    "License": "zlib License", "LicenseId": "Zlib", "LicenseFile": "LICENSE",
                    "Copyright": "(C) 1995-2022 Jean-loup Gailly and Mark Adler"}),
        {"LICENSE": "zlib licence text"}, ["(C) 1995-2022 Jean-loup Gailly and Mark Adler"],
        "Licence: zlib License (Zlib)"),
    # Qt's own files are not strict JSON: a string runs over two lines (src/3rdparty/sha1).
    "6.4, holders in one string over lines, no licence id": (
        '{"Id": "sha1", "Name": "Secure Hash Algorithm SHA-1", "License": "Public Domain",\n'
        ' "Copyright": "Copyright (C) Dominik Reichl <dominik.reichl@t-online.de>\n'
        'Copyright (C) 2016 The Qt Company Ltd"}',
        {}, ["Copyright (C) Dominik Reichl <dominik.reichl@t-online.de>",
             "Copyright (C) 2016 The Qt Company Ltd"], "Licence: Public Domain"),
    "6.8, holders as a list": (
        json.dumps([{"Id": "freetype", "Name": "FreeType", "Version": "2.13.2",
                     "License": "Freetype Project License or GNU General Public License v2.0 only",
                     "LicenseId": "FTL OR GPL-2.0-only", "LicenseFiles": ["LICENSE.txt"],
                     "Copyright": ["Copyright (c) 2007-2014 Adobe Systems Incorporated",
                                   "Copyright (c) 2004-2024 Albert Chin-A-Young",
                                   "Copyright (C) 1996-2024 David Turner, Robert Wilhelm, and Werner Lemberg."]}]),
        {"LICENSE.txt": "FreeType licence text"},
        ["Copyright (c) 2007-2014 Adobe Systems Incorporated",
         "Copyright (c) 2004-2024 Albert Chin-A-Young",
         "Copyright (C) 1996-2024 David Turner, Robert Wilhelm, and Werner Lemberg."],
        "Licence: Freetype Project License or GNU General Public License v2.0 only "
        "(FTL OR GPL-2.0-only)"),
    "6.8, one holder in a list": (
        json.dumps({"Id": "siphash", "Name": "SipHash Algorithm", "License": "Creative Commons Zero v1.0 Universal",
                    "LicenseId": "CC0-1.0", "Copyright": ["Copyright (c) 2012-2016 Jean-Philippe Aumasson"]}),
        {}, ["Copyright (c) 2012-2016 Jean-Philippe Aumasson"],
        "Licence: Creative Commons Zero v1.0 Universal (CC0-1.0)"),
    "holders in a copyright file": (
        json.dumps({"Id": "libjpeg", "Name": "LibJPEG-turbo", "License": "IJG License",
                    "LicenseId": "IJG", "CopyrightFile": "COPYRIGHT.txt"}),
        {"COPYRIGHT.txt": "Copyright (C) 2009-2020 D. R. Commander\n\nCopyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding\n"},
        ["Copyright (C) 2009-2020 D. R. Commander",
         "Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding"], "Licence: IJG License (IJG)"),
    "no copyright given": (
        json.dumps({"Id": "forkfd", "Name": "forkfd", "License": "MIT License", "LicenseId": "MIT"}),
        {}, [], "Licence: MIT License (MIT)"),
}

# Notices as the writer made them before its fields were made into text.
FAULTY = {
    "a list": "HarfBuzz-NG 8.5.0\nLicence: MIT License (MIT)\n"
              "Copyright: ['Copyright (C) 2012 Grigori Goronzy', 'Copyright © 2018 Google, Inc.']\n",
    "a list of one": "SipHash\nLicence: CC0 (CC0-1.0)\nCopyright: ['Copyright (c) 2012 J.-P. Aumasson']\n",
    "an empty licence id": "Secure Hash Algorithm SHA-1\nLicence: Public Domain ()\n",
    "an absent value": "zlib\nLicence: zlib License (Zlib)\nCopyright: None\n",
    "an empty field": "zlib\nHomepage: \nLicence: zlib License (Zlib)\n",
}

failures = []
through = ["lib/libQt6Core.a(qsha1.cpp.obj)"]
for name, (attribution, files, holders, licence_line) in CASES.items():
    with tempfile.TemporaryDirectory() as tree:
        folder = os.path.join(tree, "src", "3rdparty", "piece")
        os.makedirs(folder)
        for file, content in {"qt_attribution.json": attribution, **files}.items():
            with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
                f.write(content)
        component, = qt_attributions.read_components(tree)
    raw = json.loads(attribution, strict=False)
    raw = raw[0] if isinstance(raw, list) else raw
    older = dict(component, copyright=raw.get("Copyright", component["copyright"]))
    for form, piece in (("recorded now", component), ("recorded before", older)):
        lines = notices.piece_notice(piece, through)
        copyright = [line[len("Copyright: "):] for line in lines
                     if line.startswith("Copyright: ") or line.startswith(" " * len("Copyright: "))]
        if copyright != holders:
            failures.append(f"{name} ({form}): the copyright lines are {copyright}, not {holders}")
        if licence_line not in lines:
            failures.append(f"{name} ({form}): no line {licence_line!r} in {lines}")
        faults = notice_faults("\n".join(lines) + "\n")
        if faults:
            failures.append(f"{name} ({form}): the zip's test rejects the notice: {faults}")

for name, notice in FAULTY.items():
    if not notice_faults(RULE + notice + "\nlicence text [with brackets] and \"quotes\"\n"):
        failures.append(f"the zip's test lets through a notice with {name}: {notice!r}")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(CASES)} attribution forms written as plain notices, {len(FAULTY)} faulty notices caught")
sys.exit(1 if failures else 0)
