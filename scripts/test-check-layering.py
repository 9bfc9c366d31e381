#!/usr/bin/env python3
"""Tests of check-layering.py on small trees made for the purpose."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layering.py")


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class LayeringCheck(unittest.TestCase):
    def test_downward_tree_passes(self):
        code, out = run_on({
            "base/polygon.h": '#include "platform/file_io.h"\n',
            "slicer/run.cpp": '#include "engine/stage.h"\n#include "profiles/p.h"\n',
            "app/main.cpp": '#include <QApplication>\n#include "slicer/run.h"\n',
            "model/vbo.h": "#include <QGLViewer/frame.h>\n",
            "tests/engine/stage_test.cpp": '#include "tests/model/fixture.h"\n',
            "engine/CMakeLists.txt": "velta_library(velta_engine PUBLIC_DEPS velta_model)\n",
        })
        self.assertEqual(code, 0, out)

    def test_violations_are_named_with_file_and_line(self):
        cases = [
            ({"base/polygon.cpp": '#include <vector>\n#include "slicer/zelk_fff_processor.h"\n'},
             "base/polygon.cpp:2: includes slicer/zelk_fff_processor.h"),
            ({"tests/engine/a_test.cpp": '#include "tests/slicer/fixture.h"\n'},
             "tests/engine/a_test.cpp:1: includes tests/slicer/fixture.h"),
            ({"engine/CMakeLists.txt": "velta_library(velta_engine\n  PUBLIC_DEPS velta_gcode)\n"},
             "engine/CMakeLists.txt:2: links velta_gcode"),
            ({"tests/model/CMakeLists.txt": "velta_tests(t DEPS velta_scene)\n"},
             "tests/model/CMakeLists.txt:1: links velta_scene"),
            ({"model/CMakeLists.txt": "velta_library(velta_model SOURCES ../scene/x.cpp)\n"},
             "model/CMakeLists.txt:1: builds a source of another folder"),
            ({"gcode/emitter.cpp": "#include <QOpenGLBuffer>\n"},
             "gcode/emitter.cpp:1: gcode/ is headless but includes <QOpenGLBuffer>"),
            ({"profiles/dialog.cpp": "#include <QtWidgets/QDialog>\n"},
             "profiles/dialog.cpp:1: profiles/ is headless"),
            ({"engine/view.cpp": "#include <QGLViewer/qglviewer.h>\n"},
             "engine/view.cpp:1: engine/ includes <QGLViewer/qglviewer.h>"),
        ]
        for files, expected in cases:
            with self.subTest(expected=expected):
                code, out = run_on(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_project_tree_passes(self):
        root = os.path.join(os.path.dirname(CHECK), "..")
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
