"""Holds the sources to the layer table of docs/architecture.md.

Reads the table under "Layers of the code" in docs/architecture.md (folder | holds |
may include) and every `#include "..."` of the source folders, and fails on
an include that the including folder's row does not allow, naming the file
and the line. The table is the only statement of the rules, so it must stay
readable by this check: a "may include" cell is a comma list of

- folder names: within a platform row a bare name such as `runtime` means
  `platform/runtime`; elsewhere it is a top-level folder (`calendar`);
- `platform`: every platform folder;
- `Qt`, `the standard library`: nothing that is included with quotes;
- `anything`: no limit (the tests).

A folder may always include itself. A source folder without a row fails too,
so a new folder cannot slip past the table.

Usage: check_layers.py [--root DIR]   (DIR: the source tree; default: the
tree this script stands in)
"""

import argparse
import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
# What is not in the source tree but made by the build, next to the sources
# that include it.
GENERATED = re.compile(r"(^|/)(moc_[^/]*|ui_[^/]*|qrc_[^/]*|[^/]*\.moc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Where the table is, from the top of the source tree.
TABLE_FILE = "docs/architecture.md"
NAMES_NO_FOLDER = {"qt", "the standard library"}


class TableError(Exception):
    pass


def folder_name(cell):
    """`platform/runtime` -> platform/runtime, `app/` -> app."""
    return cell.strip().strip("`").strip().rstrip("/")


def read_table(readme):
    """{folder: set of allowed folders, or None for anything}."""
    lines = readme.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index("## Layers of the code")
    except ValueError:
        raise TableError(f"{readme}: no section '## Layers of the code'")
    rows = []
    for number, line in enumerate(lines[start + 1:], start + 2):
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            if rows:
                break
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 3:
            raise TableError(f"{readme}:{number}: a row needs three cells: {line}")
        if cells[0] == "folder" or set(cells[0]) <= set("-: "):
            continue
        rows.append((number, folder_name(cells[0]), cells[2]))
    if not rows:
        raise TableError(f"{readme}: the layer table has no rows")

    folders = {folder for _, folder, _ in rows}
    platform = {f for f in folders if f.startswith("platform/")}
    table = {}
    for number, folder, cell in rows:
        allowed = {folder}
        for item in cell.split(","):
            name = folder_name(item)
            if not name:
                continue
            if name.lower() in NAMES_NO_FOLDER:
                continue
            if name == "anything":
                allowed = None
                break
            if name == "platform":
                allowed |= platform
            elif folder.startswith("platform/") and "platform/" + name in folders:
                allowed.add("platform/" + name)
            elif name in folders:
                allowed.add(name)
            else:
                raise TableError(
                    f"{readme}:{number}: the row of {folder} allows '{name}', "
                    "which is no folder of the table")
        table[folder] = allowed
    return table


def folder_of(path):
    """The table's folder of a path relative to the root."""
    parts = path.parts
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def source_folders(root):
    folders = ["app", "calendar", "tray", "config", "resources", "bench", "fuzz"]
    folders += sorted("platform/" + p.name for p in (root / "platform").iterdir() if p.is_dir())
    return [f for f in folders if (root / f).is_dir()]


def check(root):
    table = read_table(root / TABLE_FILE)
    problems = [f"{folder}/: has a row in the layer table but is not in the tree"
                for folder in sorted(table) if not (root / folder).is_dir()]
    for folder in source_folders(root):
        if folder not in table:
            problems.append(f"{folder}/: has no row in the layer table")
            continue
        allowed = table[folder]
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                where = f"{source.relative_to(root)}:{number}"
                # As the compiler looks: beside the including file, then
                # from the root of the tree (the include path).
                candidates = [source.parent / name, root / name]
                found = next((c for c in candidates if c.is_file()), None)
                if found is None:
                    if not GENERATED.search(name):
                        problems.append(f'{where}: includes "{name}", which is not in the tree')
                    continue
                target = folder_of(found.resolve().relative_to(root.resolve()))
                if allowed is not None and target not in allowed:
                    problems.append(
                        f'{where}: includes "{name}" ({target}), which the layer table '
                        f"does not allow {folder} (may include: "
                        f"{', '.join(sorted(allowed - {folder})) or 'no other folder'})")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[2])
    args = parser.parse_args()
    try:
        problems = check(args.root.resolve())
    except TableError as error:
        print(f"layer table unreadable: {error}")
        return 1
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layer table in {TABLE_FILE}")
        return 1
    print("every include keeps to the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
