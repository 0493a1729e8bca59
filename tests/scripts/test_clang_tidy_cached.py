#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The clang-tidy cache may save work but never a finding.

Each case builds a small checkout in a scratch folder (a source that includes a header of ours, a
compile database and a .clang-tidy with one check) and runs scripts/clang_tidy_cached.py on it as
the test command does, with a cache folder of its own.
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "clang_tidy_cached.py"

CONFIG = """Checks: '-*,modernize-use-nullptr,clang-analyzer-core.DivideZero'
WarningsAsErrors: '*'
HeaderFilterRegex: '.*/(common|tests)/'
"""
CLEAN_HEADER = "#pragma once\ninline int* Start() { return nullptr; }\n"
# The header's finding, silenced where it stands.
SILENCED_HEADER = "#pragma once\ninline int* Start() { return 0; }  // NOLINT\n"
FINDING_HEADER = "#pragma once\ninline int* Start() { return 0; }\n"
SOURCE = '#include "common/start.h"\nint* Begin() { return Start(); }\n'
# Divides by zero: a finding of the static analyzer alone.
ANALYZER_SOURCE = "int Ratio(int a) {\n  int zero = 0;\n  return a / zero;\n}\n"


class Checkout:
    """A scratch checkout with common/start.h, common/begin.cpp and its compile database."""

    def __init__(self, folder, header=CLEAN_HEADER):
        self.root = pathlib.Path(folder)
        (self.root / "common").mkdir(parents=True)
        (self.root / "build").mkdir()
        (self.root / ".clang-tidy").write_text(CONFIG)
        self.write("common/start.h", header)
        self.add_source("common/begin.cpp", SOURCE)

    def write(self, relative, text):
        (self.root / relative).write_text(text)

    def add_source(self, relative, text):
        (self.root / relative).parent.mkdir(parents=True, exist_ok=True)
        self.write(relative, text)
        database = self.root / "build" / "compile_commands.json"
        entries = json.loads(database.read_text()) if database.exists() else []
        entries.append({
            "directory": str(self.root / "build"),
            "command": f"/usr/bin/c++ -I{self.root} -std=c++20 -o x.o -c {self.root / relative}",
            "file": str(self.root / relative),
        })
        database.write_text(json.dumps(entries))

    def tidy(self, cache):
        environment = dict(os.environ, TRELVANE_TIDY_CACHE=str(cache))
        run = subprocess.run(
            [sys.executable, str(SCRIPT), str(self.root / "build"), "2", str(self.root)],
            capture_output=True, text=True, env=environment, check=False)
        return run.returncode, run.stdout.strip().splitlines()[-1], run.stdout


class ClangTidyCache(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp()
        self.cache = pathlib.Path(self.scratch) / "cache"
        self.checkout = Checkout(pathlib.Path(self.scratch) / "first")

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def assertVerdict(self, status, analysed, with_findings, checkout=None):
        code, summary, output = (checkout or self.checkout).tidy(self.cache)
        self.assertEqual(code, status, output)
        self.assertIn(f"{analysed} analysed, {with_findings} with findings", summary)
        return output

    def test_a_clean_file_is_analysed_once(self):
        self.assertVerdict(0, analysed=1, with_findings=0)
        self.assertVerdict(0, analysed=0, with_findings=0)

    def test_a_changed_include_is_analysed_again_and_its_finding_fails(self):
        self.assertVerdict(0, analysed=1, with_findings=0)
        self.checkout.write("common/start.h", FINDING_HEADER)
        output = self.assertVerdict(1, analysed=1, with_findings=1)
        self.assertIn("modernize-use-nullptr", output)
        # A file with findings is never remembered: the next run fails the same way.
        self.assertVerdict(1, analysed=1, with_findings=1)

    def test_a_removed_suppression_comment_is_a_change(self):
        self.checkout.write("common/start.h", SILENCED_HEADER)
        self.assertVerdict(0, analysed=1, with_findings=0)
        self.checkout.write("common/start.h", FINDING_HEADER)
        self.assertVerdict(1, analysed=1, with_findings=1)

    def test_changed_checks_are_a_change(self):
        self.checkout.write("common/start.h", SILENCED_HEADER)
        self.assertVerdict(0, analysed=1, with_findings=0)
        self.checkout.write(".clang-tidy", CONFIG + "UseColor: false\n")
        self.assertVerdict(0, analysed=1, with_findings=0)

    def test_damaged_entries_only_cost_time(self):
        self.assertVerdict(0, analysed=1, with_findings=0)
        entries = [path for path in self.cache.rglob("*") if path.is_file()]
        self.assertEqual(len(entries), 1)
        entries[0].write_text("clean but not as written\n")
        self.assertVerdict(0, analysed=1, with_findings=0)
        self.assertVerdict(0, analysed=0, with_findings=0)
        entries[0].write_bytes(b"\xff\xfe")
        self.assertVerdict(0, analysed=1, with_findings=0)

    def test_a_second_checkout_of_the_same_code_uses_the_first_ones_verdicts(self):
        self.assertVerdict(0, analysed=1, with_findings=0)
        second = Checkout(pathlib.Path(self.scratch) / "second")
        self.assertVerdict(0, analysed=0, with_findings=0, checkout=second)
        second.write("common/start.h", FINDING_HEADER)
        self.assertVerdict(1, analysed=1, with_findings=1, checkout=second)

    def test_the_analyzer_checks_the_program_and_skips_tests(self):
        self.checkout.add_source("common/ratio.cpp", ANALYZER_SOURCE)
        self.checkout.add_source("tests/ratio_test.cpp", ANALYZER_SOURCE)
        output = self.assertVerdict(1, analysed=3, with_findings=1)
        self.assertIn("common/ratio.cpp", output)
        self.assertNotIn("tests/ratio_test.cpp", output)


if __name__ == "__main__":
    unittest.main()
