#!/usr/bin/env python3
"""The registration window's reach, measured the same way before and after a change.

Prints:
  - routines and values a holder of `frm_reg_Registras&` reaches: the public
    methods and data members of the window, of its public bases and of its
    public members of the window's own structs, the toolkit's form and the
    design class of controls left out (the controls are counted on their own);
  - the controls of the design class;
  - the files that include registration/registration_window.h directly;
  - the step views that carry a lookup of controls by name;
  - the call loops between the registration folder's object files (a file
    that calls into another that calls back), from the built objects;
  - the tests of tests/registration that run a kind's rule without a window:
    a test whose fixture is no RegistrationWindow and whose body names a kind
    of registration/kind_numbers.h.

Usage: scripts/registration-figures.py [--src DIR] [--objects DIR]
  --src      the sources measured (default: this checkout's src/); their
             tests are the tests/ beside it
  --objects  the registration folder's object files (default:
             build/src/CMakeFiles/velmora_system.dir/registration); without
             them the loops are not counted
"""

import os
import re
import subprocess
import sys
import tempfile

import argparse

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
_args = argparse.ArgumentParser()
_args.add_argument("--src", default=os.path.join(root, "src"))
_args.add_argument("--objects",
                   default=os.path.join(root, "build", "src", "CMakeFiles", "velmora_system.dir", "registration"))
args = _args.parse_args()
src = os.path.abspath(args.src)

# The toolkit's form and the controls' design are counted apart.
LEFT_OUT = {"velmora::ui::Form", "velmora::RegistrationControls"}


def ast_of(name):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write('#include "registration/registration_window.h"\n')
        tu = f.name
    try:
        out = subprocess.run(
            ["clang++", "-std=c++20", "-I" + src, "-fsyntax-only", "-Xclang", "-ast-dump",
             "-Xclang", "-ast-dump-filter=" + name, tu],
            capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(tu)
    return out


def record(qualified):
    """The direct declarations of a class: (bases, members) with their access."""
    text = ast_of(qualified.split("::")[-1])
    blocks = text.split("Dumping ")
    for b in blocks:
        if not b.startswith(qualified + ":"):
            continue
        lines = b.splitlines()
        head = lines[1]
        if " definition" not in head:
            continue
        access = "private" if re.search(r"\bclass \w+ definition", head) else "public"
        bases, members = [], []
        for line in lines[2:]:
            m = re.match(r"^[|`]-(\S+)(.*)$", line)
            if not m:
                continue
            kind, rest = m.groups()
            if kind in ("public", "protected", "private"):
                base = re.findall(r"'([^']+)'", rest)[-1]
                bases.append((kind, base))
            elif kind == "AccessSpecDecl":
                access = rest.split()[-1]
            elif kind in ("CXXMethodDecl", "FieldDecl", "VarDecl"):
                if " implicit " in rest:
                    continue
                name = re.search(r" (\w+) '", rest)
                typ = re.findall(r"'([^']+)'", rest)
                members.append((kind, access, name.group(1) if name else "?", typ[-1] if typ else ""))
        return bases, members
    return [], []


def reach(qualified, seen):
    routines, values = set(), set()
    if qualified in seen or qualified in LEFT_OUT:
        return routines, values
    seen.add(qualified)
    bases, members = record(qualified)
    for access, base in bases:
        if access == "public":
            r, v = reach(base, seen)
            routines |= r
            values |= v
    for kind, access, name, typ in members:
        if access != "public":
            continue
        if kind == "CXXMethodDecl":
            routines.add((qualified, name))
        else:
            values.add((qualified, name))
            inner = typ.replace("struct ", "").replace("class ", "").strip()
            if inner.startswith("velmora::registration::") and inner.endswith("_values"):
                r, v = reach(inner, seen)
                routines |= r
                values |= v
    return routines, values


def call_loops():
    objs = args.objects
    if not os.path.isdir(objs):
        return None
    defined, used = {}, {}
    for d, _, files in os.walk(objs):
        for f in files:
            if not f.endswith(".o"):
                continue
            path = os.path.join(d, f)
            rel = os.path.relpath(path, objs)[: -len(".o")]
            out = subprocess.run(["nm", "-C", path], capture_output=True, text=True).stdout
            used[rel] = set()
            for line in out.splitlines():
                parts = line.split(None, 2) if not line.startswith(" ") else ["", *line.split(None, 1)]
                if len(parts) < 3:
                    continue
                _, t, sym = parts
                if t in ("T", "t") and "velmora" in sym:
                    defined.setdefault(sym, set()).add(rel)
                elif t == "U" and "velmora" in sym:
                    used[rel].add(sym)
    edges = {f: set() for f in used}
    for f, syms in used.items():
        for s in syms:
            for g in defined.get(s, ()):
                if g != f:
                    edges[f].add(g)
    loops = set()
    for a in edges:
        for b in edges[a]:
            if a in edges.get(b, ()):
                loops.add(tuple(sorted((a, b))))
    return sorted(loops)


def kind_tests_without_window():
    folder = os.path.join(os.path.dirname(src), "tests", "registration")
    kinds = re.findall(r"constexpr std::int32_t (k\w+) =",
                       open(os.path.join(src, "registration", "kind_numbers.h"), encoding="utf-8").read())
    kinds.append("kRegistru_tipai")
    named = re.compile(r"\b(?:" + "|".join(kinds) + r")\b")
    sources = {}
    for f in sorted(os.listdir(folder)):
        if f.endswith((".cpp", ".h")):
            sources[f] = open(os.path.join(folder, f), encoding="utf-8").read()
    # The fixtures that are (or derive from) the window's fixture.
    bases = {}
    for text in sources.values():
        for name, parents in re.findall(r"^struct (\w+)\s*:\s*([^{]+)\{", text, re.M):
            bases[name] = re.findall(r"\w+", parents)

    def window(fixture, seen=()):
        if fixture == "RegistrationWindow":
            return True
        return any(window(b, seen + (fixture,)) for b in bases.get(fixture, []) if b not in seen)

    count = 0
    for text in sources.values():
        heads = list(re.finditer(r"^TEST(?:_F|_P)?\((\w+),\s*(\w+)\)", text, re.M))
        for i, h in enumerate(heads):
            body = text[h.end():heads[i + 1].start() if i + 1 < len(heads) else len(text)]
            if not window(h.group(1)) and named.search(body):
                count += 1
    return count


def main():
    routines, values = reach("velmora::frm_reg_Registras", set())
    _, controls = record("velmora::RegistrationControls")
    controls = [m for m in controls if m[0] != "CXXMethodDecl" and m[1] == "public"]
    print(f"routines reachable through frm_reg_Registras&: {len(routines)}")
    print(f"values reachable through frm_reg_Registras&:   {len(values)}")
    print(f"controls of the design class:                  {len(controls)}")
    includers = subprocess.run(["grep", "-rl", '#include "registration/registration_window.h"', src],
                               capture_output=True, text=True).stdout.split()
    print(f"files of src/ including the window's header directly: {len(includers)}")
    # A view's member that looks controls up by name (`Control_lookup control_by_key;`).
    views = []
    for d, _, files in os.walk(os.path.join(src, "registration")):
        for f in files:
            if f.endswith((".h", ".cpp")):
                text = open(os.path.join(d, f), encoding="utf-8").read()
                if re.search(r"^\s+(?:registration::)?Control_lookup\s+\w+;", text, re.M):
                    views.append(os.path.relpath(os.path.join(d, f), src))
    print(f"views with a lookup by name: {len(views)} {' '.join(sorted(views))}")
    print(f"tests running a kind's rule without a window: {kind_tests_without_window()}")
    loops = call_loops()
    if loops is None:
        print("call loops between registration/ files: (no objects built)")
    else:
        print(f"call loops between registration/ files: {len(loops)}")
        for a, b in loops:
            print(f"  {a} <-> {b}")


main()
