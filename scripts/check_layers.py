#!/usr/bin/env python3
"""Checks that includes follow the layers and the game's module directions.

- platform/ includes neither framework/ nor game/; framework/ does not include game/.
- Each game module (a lantrove_module(...) call in game/CMakeLists.txt: its DIR minus its
  EXCLUDE paths) includes only itself and the game modules it links, directly or through
  them: the DEPS lists are the allowed directions, so the build and this check cannot drift.
- The DEPS lists form no cycle, and every file under game/ belongs to a module.
- Code under game/ names the engine's namespace as ::Platform::... (the game has a namespace
  Lantrove::Environment::Network::Platform that would hide an unqualified Platform:: inside it).

Usage: check_layers.py [--fix-namespace] [repository root]. Prints every violation; the exit
status is 1 when there is one. --fix-namespace first rewrites unqualified uses of the engine's
namespace under game/ as ::Platform::... (run clang-format on the files it names afterwards).
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
MODULE_CALL = re.compile(r"lantrove_module\s*\(([^)]*)\)", re.S)
KEYWORDS = ("DIR", "EXCLUDE", "DEPS", "PRIVATE_DEPS")
ENGINE_NAMESPACES = "Core|DI|Engine|Host|Json|Log|Net|Services|Store|Tween"
UNQUALIFIED_ENGINE = re.compile(r"(?<![\w:])Platform::(%s)\b" % ENGINE_NAMESPACES)
NAMESPACE_LINE = re.compile(r"^\s*(namespace\s+Platform\b|}\s*//\s*namespace\s+Platform\b)")
SOURCE_SUFFIXES = (".hpp", ".cpp", ".h")


def parse_modules(cmake_text):
    """The game modules: name -> {dir, exclude, deps}, in declaration order."""
    cmake_text = re.sub(r"#[^\n]*", "", cmake_text)
    modules = {}
    for match in MODULE_CALL.finditer(cmake_text):
        words = match.group(1).split()
        name, fields, current = words[0], {k: [] for k in KEYWORDS}, None
        for word in words[1:]:
            if word in KEYWORDS:
                current = word
            elif current is not None:
                fields[current].append(word)
        if len(fields["DIR"]) != 1:
            raise ValueError("module %s: expected one DIR" % name)
        modules[name] = {
            "dir": fields["DIR"][0].rstrip("/"),
            "exclude": [fields["DIR"][0].rstrip("/") + "/" + e.rstrip("/") for e in fields["EXCLUDE"]],
            "deps": fields["DEPS"] + fields["PRIVATE_DEPS"],
        }
    return modules


def module_of(path, modules):
    """The module whose DIR holds `path` and does not exclude it (the deepest DIR wins). A file
    that its folder's module excludes and no other module takes (a program's main file) is
    held to that module's directions: the program links it."""
    best, fallback = None, None
    for name, m in modules.items():
        if not (path == m["dir"] or path.startswith(m["dir"] + "/")):
            continue
        if fallback is None or len(m["dir"]) > len(modules[fallback]["dir"]):
            fallback = name
        excluded = any(path == e or path.startswith(e + "/") for e in m["exclude"])
        if not excluded and (best is None or len(m["dir"]) > len(modules[best]["dir"])):
            best = name
    return best if best is not None else fallback


def find_cycle(modules):
    """A list of module names forming a cycle through DEPS, or None."""
    state, stack = {}, []

    def visit(name):
        state[name] = "open"
        stack.append(name)
        for dep in modules[name]["deps"]:
            if dep not in modules:
                continue
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        stack.pop()
        state[name] = "done"
        return None

    for name in modules:
        if name not in state:
            found = visit(name)
            if found:
                return found
    return None


def reachable(modules):
    """name -> the set of game modules it may include (itself and everything it links)."""
    result = {}
    for name in modules:
        seen, todo = {name}, [name]
        while todo:
            for dep in modules[todo.pop()]["deps"]:
                if dep in modules and dep not in seen:
                    seen.add(dep)
                    todo.append(dep)
        result[name] = seen
    return result


def source_files(root, top):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def check(root):
    problems = []

    # The three layers.
    forbidden = {"platform": ("framework/", "game/"), "framework": ("game/",)}
    for layer, below in forbidden.items():
        for path in source_files(root, layer):
            for number, inc in includes(root, path):
                if inc.startswith(below):
                    problems.append("%s:%d: the %s layer includes %s" % (path, number, layer, inc))

    # The game's modules.
    with open(os.path.join(root, "game", "CMakeLists.txt"), encoding="utf-8") as f:
        modules = parse_modules(f.read())
    if not modules:
        return ["game/CMakeLists.txt: no lantrove_module(...) found"]
    cycle = find_cycle(modules)
    if cycle:
        problems.append("game/CMakeLists.txt: the modules link in a cycle: " + " -> ".join(cycle))
    allowed = reachable(modules)
    for path in source_files(root, "game"):
        own = module_of(path, modules)
        if own is None:
            problems.append("%s: belongs to no module of game/CMakeLists.txt" % path)
            continue
        for number, inc in includes(root, path):
            if not inc.startswith("game/"):
                continue
            target = module_of(inc, modules)
            if target is None:
                problems.append("%s:%d: includes %s, which belongs to no module" % (path, number, inc))
            elif target not in allowed[own]:
                problems.append(
                    "%s:%d: %s includes %s (%s), which it does not link"
                    % (path, number, own, inc, target)
                )
        with open(os.path.join(root, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if not NAMESPACE_LINE.match(line) and UNQUALIFIED_ENGINE.search(line):
                    problems.append("%s:%d: write the engine's namespace as ::Platform::..." % (path, number))
    return problems


def fix_namespace(root):
    """Qualifies the engine's namespace in every file under game/; answers the files changed."""
    changed = []
    for path in source_files(root, "game"):
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as f:
            lines = f.read().split("\n")
        fixed = [l if NAMESPACE_LINE.match(l) else UNQUALIFIED_ENGINE.sub(r"::Platform::\1", l) for l in lines]
        if fixed != lines:
            with open(full, "w", encoding="utf-8") as f:
                f.write("\n".join(fixed))
            changed.append(path)
    return changed


def main():
    args = sys.argv[1:]
    fix = "--fix-namespace" in args
    args = [a for a in args if a != "--fix-namespace"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    if fix:
        for path in fix_namespace(root):
            print("qualified ::Platform:: in %s" % path)
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(
            "%d layer violation(s). The allowed directions are the links in game/CMakeLists.txt; where"
            " a lower folder needs an upper one, it declares an interface that the upper one implements"
            " (docs/ARCHITECTURE.md, \"Game modules\")." % len(problems)
        )
        return 1
    print("layers ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
