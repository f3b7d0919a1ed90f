#!/usr/bin/env python3
"""The packaging tests: each reads back what the build made with the tool
that will read it on the user's machine.

    checks.py icon ICO
        icotool lists exactly the three images of the program's icon.
    checks.py version-record WINDRES RC
        windres compiles the resource script, and the fields it decompiles
        from the compiled resource are the version record's, to the letter.
    checks.py silent COMMAND [ARG...]
        the command succeeds and prints nothing (desktop-file-validate
        prints its errors and still exits 0).
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

ICON_IMAGES = [
    "--icon --index=1 --width=32 --height=32 --bit-depth=1 --palette-size=2",
    "--icon --index=2 --width=32 --height=32 --bit-depth=4 --palette-size=16",
    "--icon --index=3 --width=16 --height=16 --bit-depth=4 --palette-size=16",
]

# The version record, to the letter.
VERSION_STRINGS = {
    "Comments": "Il est frais mon VORK, il est frais !",
    "CompanyName": "Le VORK",
    "FileDescription": "Euh...",
    "FileVersion": "1.00.0001",
    "InternalName": "vork",
    "LegalCopyright": "© 1998 Le VORK",
    "LegalTrademarks": "C'est quoi ça, Marques Légales ?",
    "OriginalFilename": "vork.exe",
    "ProductName": "Ben, voir titre...",
    "ProductVersion": "1.00.0001",
}
VERSION_FIXED = {
    "FILEVERSION": "1, 0, 0, 1",
    "PRODUCTVERSION": "1, 0, 0, 1",
    "FILEOS": "0x40004",  # VOS_NT_WINDOWS32
    "FILETYPE": "0x1",  # VFT_APP
}
# (width, height, colours, bits per pixel) of each image of IDI_ICON1
GROUP_ICON = [(32, 32, 2, 1), (32, 32, 16, 4), (16, 16, 16, 4)]

MINGW_INCLUDE = "/usr/x86_64-w64-mingw32/include"


def start(command, **options):
    try:
        return subprocess.run(command, text=True, **options)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is missing: make deps installs it")


def run(command):
    result = start(command, capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def unescape(text):
    """A C string literal's body as windres writes it: octal and hex escapes
    stand for the characters of the UTF-16 string."""
    def replace(match):
        escape = match.group(1)
        if escape[0] in "01234567":
            return chr(int(escape, 8))
        if escape[0] == "x":
            return chr(int(escape[1:], 16))
        return {"n": "\n", "t": "\t", "r": "\r"}.get(escape, escape)

    return re.sub(r'\\([0-7]{1,3}|x[0-9a-fA-F]+|.)', replace, text)


def check_icon(ico):
    listed = run(["icotool", "-l", ico]).splitlines()
    if listed != ICON_IMAGES:
        sys.exit("icotool lists:\n  " + "\n  ".join(listed) + "\ninstead of:\n  " +
                 "\n  ".join(ICON_IMAGES))


def check_version_record(windres, rc):
    with tempfile.TemporaryDirectory() as tmp:
        res = str(Path(tmp) / "vork.res")
        run([windres, "--preprocessor=cpp", "--preprocessor-arg=-xc",
             "--preprocessor-arg=-DRC_INVOKED", "--preprocessor-arg=-D_WIN32",
             "-I" + MINGW_INCLUDE, "-i", rc, "-O", "res", "-o", res])
        script = run([windres, "-J", "res", "-O", "rc", "-i", res])

    faults = []

    def expect(what, found, wanted):
        if found != wanted:
            faults.append(f"{what}: {found!r} instead of {wanted!r}")

    # Every resource in French (LANG_FRENCH, SUBLANG_FRENCH).
    expect("languages", sorted(set(re.findall(r"^LANGUAGE (.*)$", script, re.M))), ["12, 1"])

    version = script[script.find("VERSIONINFO"):]
    for field, wanted in VERSION_FIXED.items():
        found = re.search(rf"^\s*{field} (.*)$", version, re.M)
        expect(field, found and found.group(1).strip(), wanted)
    expect("FILEFLAGS", re.search(r"^\s*FILEFLAGS ", version, re.M), None)
    expect("string blocks", re.findall(r'BLOCK "([0-9A-Fa-f]{8})"', version), ["040C04B0"])
    strings = {name: unescape(value) for name, value in
               re.findall(r'^\s*VALUE "(\w+)", L?"((?:[^"\\]|\\.)*)"\s*$', version, re.M)}
    for name in sorted(set(strings) | set(VERSION_STRINGS)):
        expect(name, strings.get(name), VERSION_STRINGS.get(name))
    translation = re.search(r'VALUE "Translation", (.*)$', version, re.M)
    expect("Translation", translation and translation.group(1).strip(), "0x40c, 1200")

    group = re.search(r'^"IDI_ICON1" 14 /\* RT_GROUP_ICON \*/.*?^END', script, re.M | re.S)
    images = []
    if group:
        for size, planes, bits in re.findall(r'^\s*"((?:\\[0-7]{3}){4})", (\d+), (\d+),', group.group(0), re.M):
            width, height, colours, _ = (ord(c) for c in unescape(size))
            images.append((width, height, colours or 256, int(bits)))
    expect("images of IDI_ICON1", images, GROUP_ICON)

    if faults:
        sys.exit("the compiled version record is wrong:\n  " + "\n  ".join(faults))


def check_silent(command):
    result = start(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0 or result.stdout:
        sys.exit(f"{' '.join(command)} exited {result.returncode} and said:\n{result.stdout}")


def main(argv):
    if len(argv) == 3 and argv[1] == "icon":
        check_icon(argv[2])
    elif len(argv) == 4 and argv[1] == "version-record":
        check_version_record(argv[2], argv[3])
    elif len(argv) >= 3 and argv[1] == "silent":
        check_silent(argv[2:])
    else:
        sys.exit(__doc__.strip())


if __name__ == "__main__":
    main(sys.argv)
