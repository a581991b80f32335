#!/usr/bin/env python3
"""Checks the translation files (translations/tesserin_*.ts) against the
sources: lupdate, run on copies of them as scripts/update-translations.sh
runs it, must change nothing (no text of the sources is missing from them,
none of theirs is gone from the sources); every entry is finished and none
obsolete or vanished; and every translation keeps its source's %1, %2... (the pieces filled in)
and a line break at its end (the help ends its last line)."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UPDATE = os.path.join(ROOT, "scripts", "update-translations.sh")
TS_FILES = sorted(glob.glob(os.path.join(ROOT, "translations", "tesserin_*.ts")))


def messages(path):
    """(context, source, translation element) of every entry of a .ts file."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


class Translations(unittest.TestCase):
    def test_there_are_translations(self):
        self.assertGreaterEqual(len(TS_FILES), 1, "no translations/tesserin_*.ts")

    def test_lupdate_changes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            copies = []
            for ts in TS_FILES:
                copy = os.path.join(tmp, os.path.basename(ts))
                shutil.copyfile(ts, copy)
                copies.append(copy)
            env = dict(os.environ)
            if os.environ.get("TESSERIN_LUPDATE"):
                env["LUPDATE"] = os.environ["TESSERIN_LUPDATE"]
            subprocess.run(["bash", UPDATE] + copies, check=True, env=env)
            for ts, copy in zip(TS_FILES, copies):
                with self.subTest(os.path.basename(ts)):
                    before = {(c, s): t.text for c, s, t in messages(ts)}
                    after = {(c, s): t.text for c, s, t in messages(copy)}
                    self.assertEqual(sorted(set(after) - set(before)), [],
                                     "texts of the sources missing (run %s)" % UPDATE)
                    self.assertEqual(sorted(set(before) - set(after)), [],
                                     "texts no longer in the sources (run %s)" % UPDATE)
                    with open(ts, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                        self.assertEqual(a.read(), b.read(), "lupdate rewrites %s" % ts)

    def test_every_entry_is_finished(self):
        for ts in TS_FILES:
            for context, source, translation in messages(ts):
                with self.subTest(file=os.path.basename(ts), context=context, source=source):
                    self.assertIsNotNone(translation)
                    self.assertNotIn(translation.get("type"), ("unfinished", "obsolete",
                                                               "vanished"))
                    self.assertTrue(translation.text, "empty translation")

    def test_translations_keep_arguments_and_final_line_break(self):
        for ts in TS_FILES:
            for context, source, translation in messages(ts):
                text = translation.text or ""
                with self.subTest(file=os.path.basename(ts), context=context, source=source):
                    self.assertEqual(sorted(re.findall(r"%\d", source)),
                                     sorted(re.findall(r"%\d", text)))
                    self.assertEqual(source.endswith("\n"), text.endswith("\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
