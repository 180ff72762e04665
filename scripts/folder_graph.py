#!/usr/bin/env python3
"""Lists which folders of src/ each folder builds on, as the CMake targets declare it, and fails
when the folders link each other in a cycle or a file includes a header from a folder that its own
folder's library does not link (directly or through another).

    scripts/folder_graph.py BUILD/folder_graph.txt src

BUILD/folder_graph.txt is written when CMake configures: one line per library, giving its name,
its folder and the targets it links.
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_graph(path):
    """{folder: set of folders it links}, keeping only the links to other noted libraries."""
    folder_of, links = {}, {}
    for line in pathlib.Path(path).read_text().splitlines():
        if not line.strip():
            continue
        name, folder, *deps = line.split()
        folder_of[name] = folder
        links[name] = deps
    return {folder_of[n]: {folder_of[d] for d in deps if d in folder_of} for n, deps in links.items()}


def find_cycle(graph):
    """One cycle as a list of folders (first repeated at the end), or None."""
    state, path = {}, []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for dep in sorted(graph[folder]):
            if state.get(dep) == "open":
                return path[path.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        path.pop()
        state[folder] = "done"
        return None

    for folder in sorted(graph):
        if folder not in state:
            found = visit(folder)
            if found:
                return found
    return None


def layers(graph):
    """{folder: layer}: 0 for a folder that links no other folder, else one above its highest."""
    layer = {}

    def of(folder):
        if folder not in layer:
            layer[folder] = 1 + max((of(dep) for dep in graph[folder]), default=-1)
        return layer[folder]

    for folder in graph:
        of(folder)
    return layer


def reachable(graph, folder):
    seen, todo = set(), [folder]
    while todo:
        for dep in graph[todo.pop()]:
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def owner(graph, relative_path):
    """The deepest noted folder that holds the path, or None."""
    parts = pathlib.PurePosixPath(relative_path).parts[:-1]
    for n in range(len(parts), 0, -1):
        folder = "/".join(parts[:n])
        if folder in graph:
            return folder
    return None


def stray_includes(graph, src):
    """Includes that reach a folder the including folder's library does not link."""
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        relative = file.relative_to(src).as_posix()
        folder = owner(graph, relative)
        if folder is None:
            continue
        allowed = reachable(graph, folder) | {folder}
        for header in INCLUDE.findall(file.read_text()):
            target = owner(graph, header)
            if target is not None and target not in allowed:
                found.append(f"src/{relative} includes {header}, but {folder} does not link {target}")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    graph = read_graph(argv[1])
    cycle = find_cycle(graph)
    if cycle:
        print("folders link each other in a cycle: " + " -> ".join(cycle), file=sys.stderr)
        return 1
    layer = layers(graph)
    width = max(len(f) for f in graph)
    for folder in sorted(graph, key=lambda f: (layer[f], f)):
        deps = " ".join(sorted(graph[folder], key=lambda f: (layer[f], f)))
        print(f"{layer[folder]:>2}  {folder:<{width}}  {deps or '-'}")
    stray = stray_includes(graph, pathlib.Path(argv[2]))
    for line in stray:
        print(line, file=sys.stderr)
    return 1 if stray else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
