#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy over the project's own sources, remembering which files it found clean.

A file's verdict is keyed on everything that can change it: the text clang-tidy's own compiler
front end sees after preprocessing (comments kept, so a removed NOLINT counts), the file's compile
flags, every .clang-tidy from its folder up to the checkout's, the checks asked for and
clang-tidy's version. Paths below the checkout are written relative to it before hashing, so a
second checkout of the same code finds the first one's verdicts. Only clean verdicts are kept: a file with findings is analysed again on
every run, and an entry that is missing, unreadable or not exactly what this script writes counts
as never seen, so the cache can cost time but never hide a finding.

Usage: clang_tidy_cached.py BUILD_DIR JOBS [CHECKOUT]
(CHECKOUT, the folder whose sources are checked, is this script's checkout unless given.)
The program's sources (common, project_one, project_two, shell, tools) get every check of
.clang-tidy; tests and benchmarks get every check but the static analyzer's path checks
(clang-analyzer-*), the expensive part, whose findings in code we ship matter most.
The cache lives in $TRELVANE_TIDY_CACHE, else $XDG_CACHE_HOME/trelvane/clang-tidy, else
~/.cache/trelvane/clang-tidy. Exits 1 when any file has a finding, printing them all.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# Bump when what goes into a key or an entry changes, so old entries are never read as new ones.
CACHE_FORMAT = "trelvane-clang-tidy-cache 1"
PROGRAM_DIRS = ("common", "project_one", "project_two", "shell", "tools")
TEST_DIRS = ("tests", "bench")
WITHOUT_ANALYZER = "-clang-analyzer-*"


def cache_dir():
    if os.environ.get("TRELVANE_TIDY_CACHE"):
        return os.environ["TRELVANE_TIDY_CACHE"]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "trelvane", "clang-tidy")


def checks_for(root, path):
    """The extra --checks argument for a source ("" for every check), or None if it is not ours."""
    relative = os.path.relpath(path, root)
    top = relative.split(os.sep, 1)[0]
    if top in PROGRAM_DIRS:
        return ""
    if top in TEST_DIRS:
        return WITHOUT_ANALYZER
    return None


def sources(root, build_dir):
    """Our .cpp files in the compile database, once each, with their compile arguments."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    seen = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if not path.endswith(".cpp") or path in seen:
            continue
        if os.path.commonpath([path, os.path.realpath(build_dir)]) == os.path.realpath(build_dir):
            continue  # generated (moc), not ours to check
        checks = checks_for(root, path)
        if checks is None:
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        seen[path] = (entry["directory"], arguments, checks)
    return seen


def preprocessing_arguments(clang, arguments):
    """The compile turned into a preprocessing run of clang, keeping comments, to standard output."""
    result = [clang]
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
            continue
        if argument == "-o":
            skip = True
            continue
        if argument == "-c":
            continue
        result.append(argument)
    # Our warnings-as-errors flags are the compiler's business; a preprocessing run must not fail
    # on a flag only GCC knows.
    return result + ["-E", "-C", "-Wno-unknown-warning-option", "-Wno-error"]


def normalised(text, root):
    return text.replace(root, "<checkout>")


def configurations(root, path):
    """Every .clang-tidy clang-tidy may read for a source: in its folder and each one above."""
    texts = []
    folder = os.path.dirname(path)
    while True:
        try:
            with open(os.path.join(folder, ".clang-tidy"), "rb") as f:
                texts.append(f.read())
        except OSError:
            texts.append(b"")
        if folder == root or os.path.dirname(folder) == folder:
            return b"\0".join(texts)
        folder = os.path.dirname(folder)


def key_of(root, path, directory, arguments, checks, clang, common):
    run = subprocess.run(preprocessing_arguments(clang, arguments), cwd=directory,
                         capture_output=True, check=False)
    if run.returncode != 0:
        return None  # analysed without the cache; clang-tidy reports what is wrong
    digest = hashlib.sha256()
    digest.update(common)
    digest.update(configurations(root, path) + b"\0")
    digest.update(normalised(" ".join(arguments), root).encode())
    digest.update(b"\0" + checks.encode() + b"\0")
    digest.update(normalised(run.stdout.decode("utf-8", "surrogateescape"), root).encode(
        "utf-8", "surrogateescape"))
    return digest.hexdigest()


def entry_path(key):
    return os.path.join(cache_dir(), key[:2], key)


def entry_text(key):
    return f"{CACHE_FORMAT}\nclean {key}\n"


def known_clean(key):
    try:
        with open(entry_path(key), encoding="utf-8") as f:
            return f.read() == entry_text(key)
    except (OSError, UnicodeDecodeError):
        return False


def remember_clean(key):
    folder = os.path.dirname(entry_path(key))
    try:
        os.makedirs(folder, exist_ok=True)
        with tempfile.NamedTemporaryFile("w", dir=folder, delete=False, encoding="utf-8") as f:
            f.write(entry_text(key))
            temporary = f.name
        os.replace(temporary, entry_path(key))
    except OSError:
        pass  # a cache that cannot be written only costs time next run


def check(root, build_dir, path, directory, arguments, checks, clang, common):
    key = key_of(root, path, directory, arguments, checks, clang, common)
    if key is not None and known_clean(key):
        return path, True, True, ""
    command = ["clang-tidy", "-p", build_dir, "--quiet"]
    if checks:
        command.append("--checks=" + checks)
    run = subprocess.run(command + [path], capture_output=True, check=False)
    output = (run.stdout + run.stderr).decode("utf-8", "replace")
    clean = run.returncode == 0 and not re.search(r"\b(warning|error):", output)
    if clean and key is not None:
        remember_clean(key)
    return path, clean, False, output


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    build_dir = os.path.realpath(sys.argv[1])
    jobs = int(sys.argv[2])
    root = os.path.realpath(sys.argv[3] if len(sys.argv) == 4 else
                            os.path.join(os.path.dirname(__file__), ".."))
    tidy = shutil.which("clang-tidy")
    if tidy is None:
        sys.exit("clang-tidy is not installed")
    # clang++ of the same LLVM as clang-tidy, so the key is the text clang-tidy itself parses.
    clang = os.path.join(os.path.dirname(os.path.realpath(tidy)), "clang++")
    version = subprocess.run([tidy, "--version"], capture_output=True, check=True).stdout
    common = b"\0".join([CACHE_FORMAT.encode(), version]) + b"\0"

    files = sources(root, build_dir)
    failed = 0
    cached = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(check, root, build_dir, path, *details, clang, common)
                   for path, details in sorted(files.items())]
        for future in concurrent.futures.as_completed(futures):
            path, clean, from_cache, output = future.result()
            cached += from_cache
            if not clean:
                failed += 1
                print(f"== {os.path.relpath(path, root)}\n{output}", flush=True)
    print(f"clang-tidy: {len(files)} files, {cached} clean from the cache, "
          f"{len(files) - cached} analysed, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
