#!/usr/bin/env python3
"""Checks that the libraries stay in layers.

One folder is one library; a library may include headers of, and link, only the folders below
it in LAYERS. Tests in tests/<folder>/ may use what their folder may use. The lower libraries
(platform .. slicer) include no Qt Widgets or OpenGL header; model/ may use libQGLViewer's
frame math. No CMakeLists.txt builds a source of another folder.

Usage: check-layering.py [ROOT]. Prints one line per violation ("path:line: ...") and exits 1
when there is any.
"""

import os
import re
import sys

LAYERS = ["platform", "base", "model", "engine", "gcode", "profiles", "slicer",
          "widgets", "scene", "analysis", "printers", "settingsui", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
HEADLESS = set(LAYERS[:LAYERS.index("slicer") + 1])

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINKED = re.compile(r"\bvelta_([a-z]+)\b")
# Headers that need a display or a GL context.
GUI_HEADER = re.compile(
    r"^(QtWidgets/|QtOpenGL/|GL/|QOpenGL|QGL(?!Viewer/)|QWidget|QDialog|QMainWindow|"
    r"QApplication|QMessageBox|QAbstractButton|QPushButton|QLabel|QLayout|QMenu|QAction)")
FRAME_MATH = {"QGLViewer/frame.h", "QGLViewer/quaternion.h", "QGLViewer/vec.h"}
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def folder_of(path):
    """The layer folder whose rules a file follows, or None."""
    parts = path.split(os.sep)
    if parts[0] == "tests" and len(parts) > 2 and parts[1] in RANK:
        return parts[1]
    if parts[0] in RANK:
        return parts[0]
    return None


def check_includes(root, rel, folder, problems):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quote, header = m.groups()
            if quote == '"':
                parts = header.split("/")
                used = parts[1] if parts[0] == "tests" and len(parts) > 2 else parts[0]
                if used in RANK and RANK[used] > RANK[folder]:
                    problems.append(f"{rel}:{number}: includes {header} of {used}/, which lies "
                                    f"above {folder}/")
            elif folder in HEADLESS:
                if header.startswith("QGLViewer/"):
                    if folder != "model" or header not in FRAME_MATH:
                        problems.append(f"{rel}:{number}: {folder}/ includes <{header}>; only "
                                        f"model/ may use the frame math of libQGLViewer")
                elif GUI_HEADER.match(header):
                    problems.append(f"{rel}:{number}: {folder}/ is headless but includes "
                                    f"<{header}>")


def check_cmake(root, rel, folder, problems):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            code = line.split("#", 1)[0]
            if re.search(r"\.\./[A-Za-z_]+/[^ )]*\.(cpp|cc|h)\b", code):
                problems.append(f"{rel}:{number}: builds a source of another folder")
            for name in LINKED.findall(code):
                if name in RANK and RANK[name] > RANK[folder]:
                    problems.append(f"{rel}:{number}: links velta_{name}, which lies above "
                                    f"{folder}/")


def check(root):
    problems = []
    for top in LAYERS + ["tests"]:
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for directory, _, files in os.walk(base):
            for name in sorted(files):
                rel = os.path.relpath(os.path.join(directory, name), root)
                folder = folder_of(rel)
                if folder is None:
                    continue
                if name.endswith(SOURCE_ENDINGS):
                    check_includes(root, rel, folder, problems)
                elif name == "CMakeLists.txt":
                    check_cmake(root, rel, folder, problems)
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"layering: {len(problems)} violation(s)")
        return 1
    print("layering: every include and link points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
