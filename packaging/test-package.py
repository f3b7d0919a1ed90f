#!/usr/bin/env python3
"""make test-package: builds the Debian package twice, from two clean clones
of the repository in different folders, one after the other and under
different time zones, umasks and locales, then checks it with Debian's own
tools:

    reproducible  both builds give the same .deb and -dbgsym .deb, byte for byte
    lintian       lintian --pedantic --info finds nothing but the overridden
                  French "dont"
    hardening     hardening-check finds PIE, the stack protector, full RELRO
                  and immediate binding; blhc finds every flag of
                  dpkg-buildflags (fortify included) on every compile and link
                  of the build log; no .comment section is left
    manual page   man renders vork.1 without a warning, its whatis entry is
                  right, and it names every option that vork --help gives
    command line  the packaged vork answers --version with the package's
                  version and --help, with no display
    appstream     appstreamcli validate --pedantic and appstream-util validate
                  pass on the installed metainfo, and appstreamcli compose on
                  the installed tree gives the component with its 64 and 128
                  pixel icons, homepage, screenshots, release and rating

The clones hold the committed tree plus any uncommitted change to a tracked
file (git stash create), never an untracked file. Each check prints PASS or
FAIL and what failed; the exit status is 1 if any failed. The packages and
logs stay in the folder printed at the start until the next run.
"""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
APP_ID = "org.example.Vork"

# The two builds: a folder (relative to the work folder) and what differs.
BUILDS = [
    ("a/vork", dict(TZ="UTC", LC_ALL="C.UTF-8"), 0o022),
    ("elsewhere/much/deeper/vork-b", dict(TZ="Pacific/Kiritimati", LC_ALL="C"), 0o002),
]

failures = []


def check(name, problems):
    """Reports one check: PASS, or FAIL with each problem."""
    problems = [p for p in problems if p]
    print(("PASS" if not problems else "FAIL") + f"  {name}")
    for problem in problems:
        print("      " + problem.replace("\n", "\n      "))
    if problems:
        failures.append(name)


def run(command, **options):
    options.setdefault("capture_output", True)
    return subprocess.run(command, text=True, **options)


def snapshot():
    """The commit to build: HEAD, or HEAD with the working tree's changes to
    tracked files."""
    stash = run(["git", "-C", str(ROOT), "stash", "create"], check=True).stdout.strip()
    return stash or run(["git", "-C", str(ROOT), "rev-parse", "HEAD"], check=True).stdout.strip()


def build(work, commit, folder, environment, umask):
    """Clones the repository at commit into work/folder and runs make package
    there; returns the build folder, the log and the seconds it took."""
    source = work / folder
    source.parent.mkdir(parents=True)
    run(["git", "clone", "--quiet", "--no-checkout", str(ROOT), str(source)], check=True)
    run(["git", "-C", str(source), "checkout", "--quiet", "--detach", commit], check=True)
    log = source.parent / (source.name + ".log")
    env = dict(os.environ, **environment)
    start = time.monotonic()
    with open(log, "w") as out:
        result = subprocess.run(["make", "-C", str(source), "package"], stdout=out, stderr=subprocess.STDOUT,
                                env=env, preexec_fn=lambda: os.umask(umask))
    seconds = time.monotonic() - start
    if result.returncode != 0:
        sys.exit(f"make package failed in {source}, see {log}")
    return source / "build-deb", log, seconds


def package_file(folder, pattern):
    found = sorted(folder.glob(pattern))
    if len(found) != 1:
        sys.exit(f"expected one {pattern} in {folder}, found {[f.name for f in found]}")
    return found[0]


def check_reproducible(first, second):
    problems = []
    for pattern in ("vork_*.deb", "vork-dbgsym_*.deb"):
        a, b = package_file(first, pattern), package_file(second, pattern)
        if a.read_bytes() != b.read_bytes():
            problems.append(f"{a} and {b} differ (diffoscope shows where)")
    check("reproducible: two clean builds give the same packages, byte for byte", problems)


def check_lintian(changes):
    result = run(["lintian", "--pedantic", "--info", "--show-overrides", str(changes)])
    tags = [line for line in result.stdout.splitlines() if re.match(r"^[A-MO-Z]: ", line)]
    expected = ["O: vork: spelling-error-in-changelog dont don't [usr/share/doc/vork/changelog.gz]"]
    problems = [f"lintian: {tag}" for tag in tags if tag not in expected]
    problems += [f"override no longer used: {tag}" for tag in expected if tag not in tags]
    if result.returncode != 0:
        problems.append(f"lintian exited {result.returncode}: {result.stderr.strip()}")
    check("lintian --pedantic: nothing on the packages but the French \"dont\", overridden", problems)


def check_hardening(tree, log):
    binary = tree / "usr/bin/vork"
    problems = []
    # Fortify is blhc's to check below: glibc fortifies a call only where the
    # size is known when compiling, and the program has no such call left
    # (hardening-check: "only unprotected functions found"). Control-flow
    # protection is no flag of Debian 12's dpkg-buildflags.
    result = run(["hardening-check", "--nofortify", "--nocfprotection", str(binary)])
    if result.returncode != 0:
        problems.append("hardening-check:\n" + result.stdout.strip())
    for feature in ("Position Independent Executable: yes", "Stack protected: yes", "Read-only relocations: yes",
                    "Immediate binding: yes"):
        if feature not in result.stdout:
            problems.append(f"hardening-check does not say {feature!r}")
    result = run(["blhc", "--debian", "--all", str(log)])
    if result.returncode != 0:
        problems.append("blhc:\n" + (result.stdout + result.stderr).strip())
    sections = run(["readelf", "--section-headers", "--wide", str(binary)], check=True).stdout
    if ".comment" in sections:
        problems.append("the binary still carries a .comment section")
    if ".debug_info" in sections:
        problems.append("the binary is not stripped")
    check("hardening: PIE, stack protector, fortify, full RELRO, immediate binding; stripped", problems)


def check_manual_page(tree):
    page = tree / "usr/share/man/man1/vork.1.gz"
    problems = []
    if not page.is_file():
        check("manual page", [f"{page} is missing"])
        return
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    result = run(["man", "--warnings", "-E", "UTF-8", "-l", str(page)], env=env)
    if result.returncode != 0 or result.stderr.strip():
        problems.append(f"man --warnings (exit {result.returncode}):\n{result.stderr.strip()}")
    text = result.stdout
    whatis = run(["lexgrog", str(page)], env=env).stdout.strip()
    if '"vork - tout ce que vous avez toujours voulu savoir sur le VORK"' not in whatis:
        problems.append(f"whatis entry: {whatis}")
    help_text = run([str(tree / "usr/bin/vork"), "--help"], env=clean_environment()).stdout
    for option in sorted(set(re.findall(r"(?<![\w-])--?[a-z][\w-]*", help_text))):
        if option not in text:
            problems.append(f"vork --help gives {option}, the manual page does not")
    for needed in ("NOM", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FICHIERS",
                   f"/usr/share/applications/{APP_ID}.desktop", "ne lit et n'écrit aucun fichier"):
        if needed not in text:
            problems.append(f"the page does not say {needed!r}")
    check("manual page: installed, rendered by man without a warning, every option in it", problems)


def clean_environment():
    """An environment with no display and no Qt platform."""
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


def check_command_line(tree, deb):
    vork = str(tree / "usr/bin/vork")
    version = run(["dpkg-deb", "--field", str(deb), "Version"], check=True).stdout.strip()
    problems = []
    result = run([vork, "--version"], env=clean_environment(), timeout=10)
    if (result.returncode, result.stdout, result.stderr) != (0, f"vork {version}\n", ""):
        problems.append(f"vork --version: exit {result.returncode}, {result.stdout!r}, {result.stderr!r}")
    result = run([vork, "--help"], env=clean_environment(), timeout=10)
    if result.returncode != 0 or "--version" not in result.stdout:
        problems.append(f"vork --help: exit {result.returncode}, {result.stdout!r}")
    check(f"command line: the packaged vork says it is version {version}, without a display", problems)


def check_appstream(tree, work):
    metainfo = tree / f"usr/share/metainfo/{APP_ID}.metainfo.xml"
    problems = []
    # Debian 12's appstream knows no <developer> yet (an info), and the id
    # is the desktop id the program has always had (pedantic): neither fails.
    result = run(["appstreamcli", "validate", "--pedantic", "--no-net", str(metainfo)])
    if result.returncode != 0 or re.search(r"^[EW]: ", result.stdout, re.M):
        problems.append("appstreamcli validate --pedantic:\n" + result.stdout.strip())
    result = run(["appstream-util", "validate", "--nonet", str(metainfo)])
    if result.returncode != 0:
        problems.append("appstream-util validate:\n" + (result.stdout + result.stderr).strip())

    out, hints = work / "compose", work / "hints"
    result = run(["appstreamcli", "compose", "--no-net", "--origin=vork", f"--result-root={out}",
                  f"--hints-dir={hints}", str(tree)])
    if result.returncode != 0:
        problems.append("appstreamcli compose:\n" + (result.stdout + result.stderr).strip())
    catalogue = out / "usr/share/swcatalog/xml/vork.xml.gz"
    if not catalogue.is_file():
        check("appstream", problems + [f"compose wrote no {catalogue}"])
        return
    text = gzip.decompress(catalogue.read_bytes())
    components = ET.fromstring(text).findall("component") if text.strip() else []
    component = next((c for c in components if c.findtext("id") == APP_ID), None)
    if component is None:
        check("appstream", problems + [f"compose dropped {APP_ID} from the catalogue"])
        return
    for size in (64, 128):
        icon = component.find(f"icon[@type='cached'][@width='{size}']")
        if icon is None:
            problems.append(f"no cached {size}x{size} icon in the component")
        elif not (out / f"usr/share/swcatalog/icons/vork/{size}x{size}" / icon.text).is_file():
            problems.append(f"the {size}x{size} icon file is missing")
    if not (component.findtext("url[@type='homepage']") or "").startswith("https://example.org/"):
        problems.append("no homepage at example.org")
    shots = [i.text for i in component.findall("screenshots/screenshot/image")]
    for name in ("main-window.png", "story-window.png"):
        if not any(s.startswith("https://") and s.endswith("/" + name) for s in shots):
            problems.append(f"no https screenshot of {name}: {shots}")
    if component.find("releases/release[@version='1.0.0.1']") is None:
        problems.append("no release 1.0.0.1")
    rating = {a.get("id"): a.text for a in component.findall("content_rating/content_attribute")}
    if rating.get("language-profanity") in (None, "none"):
        problems.append(f"the content rating hides the crude language: {rating}")
    if not component.findtext("developer_name"):
        problems.append("no developer")
    check("appstream: metainfo valid for both validators; compose keeps the component and its icons", problems)


def main():
    work = Path(tempfile.gettempdir()) / "vork-test-package"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir()
    print(f"Building in {work}")
    commit = snapshot()
    folders, logs = [], []
    for i, (folder, environment, umask) in enumerate(BUILDS):
        if i:
            time.sleep(2)  # a later clock, for whatever would stamp it
        out, log, seconds = build(work, commit, folder, environment, umask)
        print(f"built {package_file(out, 'vork_*.deb')} in {seconds:.0f} s")
        folders.append(out)
        logs.append(log)

    deb = package_file(folders[0], "vork_*.deb")
    tree = work / "installed"
    run(["dpkg-deb", "--extract", str(deb), str(tree)], check=True)

    check_reproducible(*folders)
    check_lintian(package_file(folders[0], "vork_*.changes"))
    check_hardening(tree, logs[0])
    check_manual_page(tree)
    check_command_line(tree, deb)
    check_appstream(tree, work)

    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
