"""The layer check on small trees of its own: that it reads the table's
cells as docs/architecture.md explains them, and that it names file and line."""

import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TABLE = """\
    # Tesserin

    ## Layers of the code

    | folder | holds | may include |
    | --- | --- | --- |
    | `platform/runtime` | dates | Qt, the standard library |
    | `platform/shell` | handles | runtime |
    | `platform/controls` | widgets | runtime, shell |
    | `calendar/` | the calendar | platform |
    | `app/` | the forms | platform, calendar |
    | `bench/` | benchmarks | app, `platform/runtime` |
    | `tests/` | tests | anything |

    ## Run every test
    """


class LayerCheck(unittest.TestCase):
    def tree(self, files, table=TABLE):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        table_file = root / check_layers.TABLE_FILE
        table_file.parent.mkdir(parents=True, exist_ok=True)
        table_file.write_text(textwrap.dedent(table))
        for name in ["platform/runtime", "platform/shell", "platform/controls", "calendar",
                     "app", "bench", "tests"]:
            (root / name).mkdir(parents=True, exist_ok=True)
        for name, text in files.items():
            (root / name).write_text(text)
        return root

    def test_what_the_table_allows_passes(self):
        cases = {
            "own folder": {"platform/runtime/A.h": "", "platform/runtime/B.cpp": '#include "platform/runtime/A.h"\n'},
            "beside the file": {"platform/runtime/A.h": "", "platform/runtime/B.cpp": '#include "A.h"\n'},
            "bare platform name": {"platform/runtime/A.h": "", "platform/shell/S.cpp": '#include "platform/runtime/A.h"\n'},
            "every platform folder": {"platform/shell/S.h": "", "calendar/C.cpp": '#include "platform/shell/S.h"\n'},
            "a folder named in full": {"platform/runtime/A.h": "", "bench/b.cpp": '#include "platform/runtime/A.h"\n'},
            "angle brackets are not looked at": {"platform/runtime/A.cpp": "#include <app/Main.h>\n"},
            "anything": {"app/M.h": "", "tests/T.cpp": '#include "app/M.h"\n'},
            "generated": {"app/M.cpp": '#include "M.moc"\n'},
        }
        for name, files in cases.items():
            with self.subTest(name):
                self.assertEqual(check_layers.check(self.tree(files)), [])

    def test_an_include_the_table_does_not_allow_names_file_and_line(self):
        cases = {
            "platform up into the program": (
                {"app/Unit.h": "", "platform/runtime/Clock.cpp": '// the clock\n\n#include "app/Unit.h"\n'},
                "platform/runtime/Clock.cpp:3:", '"app/Unit.h" (app)'),
            "sideways between platform folders": (
                {"platform/controls/Icon.h": "", "platform/shell/Tray.cpp": '#include "platform/controls/Icon.h"\n'},
                "platform/shell/Tray.cpp:1:", "(platform/controls)"),
            "a bare name is not another platform folder": (
                {"platform/shell/S.h": "", "bench/b.cpp": '#include "platform/shell/S.h"\n'},
                "bench/b.cpp:1:", "(platform/shell)"),
            "a file not in the tree": (
                {"app/M.cpp": '#include "app/Missing.h"\n'}, "app/M.cpp:1:", "not in the tree"),
        }
        for name, (files, where, what) in cases.items():
            with self.subTest(name):
                problems = check_layers.check(self.tree(files))
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(where), problems[0])
                self.assertIn(what, problems[0])

    def test_the_table_must_cover_the_tree_and_be_readable(self):
        root = self.tree({})
        (root / "platform/session").mkdir()
        self.assertEqual(check_layers.check(root),
                         ["platform/session/: has no row in the layer table"])
        root = self.tree({}, TABLE.replace("| runtime, shell |", "| runtime; shell's icons |"))
        with self.assertRaisesRegex(check_layers.TableError, r"architecture.md:9: .*'runtime; shell's icons'"):
            check_layers.check(root)
        root = self.tree({}, TABLE.replace("    | `bench/` | benchmarks | app, `platform/runtime` |\n", ""))
        self.assertEqual(check_layers.check(root), ["bench/: has no row in the layer table"])
        root = self.tree({}, TABLE.replace("| `calendar/` |", "| `calender/` |"))
        with self.assertRaisesRegex(check_layers.TableError, r"the row of app allows 'calendar'"):
            check_layers.check(root)


if __name__ == "__main__":
    unittest.main()
