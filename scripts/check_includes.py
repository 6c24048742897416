#!/usr/bin/env python3
"""Checks the direction of every #include in engine/, game/ and frontends/.

- An engine header includes only headers of its own module or of a lower one; the modules and
  their order are the table in engine/README.md, lowest first. engine/Engine.h sits on top.
- An engine source may include any engine header (the engine's services are reached through
  Engine), but nothing outside engine/.
- game/ includes nothing from frontends/ or tests/.

Prints one line per broken rule, naming the file, the line and the include, and exits 1.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_order():
    rows = re.findall(r"^\|\s*`(\w+)/`\s*\|", (ROOT / "engine/README.md").read_text(), re.M)
    if not rows:
        sys.exit("check_includes: engine/README.md lists no modules")
    return {name: rank for rank, name in enumerate(rows)}


def engine_rank(path, ranks):
    """Rank of an engine file's module; Engine.h/.cpp at the top sit above every module."""
    parts = pathlib.PurePosixPath(path).parts  # ("engine", module, file) or ("engine", file)
    if len(parts) == 2:
        return len(ranks)
    return ranks.get(parts[1])


def check(ranks):
    errors = []
    for folder in ("engine", "game", "frontends"):
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix not in (".h", ".inl", ".cpp"):
                continue
            rel = file.relative_to(ROOT).as_posix()
            header = file.suffix != ".cpp"
            for number, line in enumerate(file.read_text().splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                inc = m.group(1)
                where = f"{rel}:{number}: includes \"{inc}\""
                top = inc.split("/")[0]
                if folder == "engine":
                    if top != "engine":
                        errors.append(f"{where}: the engine includes only engine headers")
                        continue
                    own, theirs = engine_rank(rel, ranks), engine_rank(inc, ranks)
                    if own is None:
                        errors.append(f"{rel}: its folder is not a module in engine/README.md")
                        break
                    if theirs is None:
                        errors.append(f"{where}: not in a module listed in engine/README.md")
                    elif header and theirs > own:
                        errors.append(f"{where}: a header includes only its own module or lower ones")
                elif folder == "game" and top in ("frontends", "tests"):
                    errors.append(f"{where}: the game includes nothing from {top}/")
    return errors


def main():
    errors = check(module_order())
    for e in errors:
        print(e)
    if errors:
        return 1
    print("includes: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
