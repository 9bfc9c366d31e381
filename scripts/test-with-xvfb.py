#!/usr/bin/env python3
"""Tests of with-xvfb.sh with a stand-in Xvfb on PATH: a server that dies at start is replaced by
a new one, and when every one dies the last one's log is shown and the command is not run."""

import os
import stat
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "with-xvfb.sh")

# The stand-in counts its starts in a file. The first `deaths` starts print a numbered log line
# and exit at once, as an Xvfb whose keyboard map fails to compile does; a later start writes a
# display number (90 + its start number) to the descriptor given with -displayfd and waits to be
# killed, as a started server does. Its wait and the handler that ends the wait are in place
# before it writes the number, since the script may stop it at once after, and the wait holds
# none of the script's output pipes: one left behind would keep the run from ending.
STAND_IN = textwrap.dedent("""\
    #!/bin/sh
    starts=$(cat "$STAND_IN_DIR/starts" 2>/dev/null || echo 0)
    starts=$((starts + 1))
    echo "$starts" >"$STAND_IN_DIR/starts"
    if [ "$starts" -le "$STAND_IN_DEATHS" ]; then
      echo "XKB: Failed to compile keymap (start $starts)" >&2
      echo "Fatal server error: Failed to activate virtual core keyboard (start $starts)" >&2
      exit 1
    fi
    [ "$1" = "-displayfd" ] || exit 2
    sleep 600 </dev/null >/dev/null 2>&1 3>&- &
    nap=$!
    trap 'kill $nap 2>/dev/null; echo killed >"$STAND_IN_DIR/killed"; exit 0' TERM
    echo "$((90 + starts))" >&"$2"
    wait $nap
""")


class WithXvfb(unittest.TestCase):
    def run_with(self, deaths, tries=None, fonts=None, command='echo "ran on $DISPLAY"'):
        """Runs with-xvfb.sh on a shell command (by default one that prints its DISPLAY), with a
        stand-in Xvfb that dies at its first `deaths` starts and FONTCONFIG_FILE set to `fonts`
        (unset when None). Returns (exit status, stdout, stderr, starts, killed)."""
        with tempfile.TemporaryDirectory() as work:
            bin_dir = os.path.join(work, "bin")
            os.mkdir(bin_dir)
            stand_in = os.path.join(bin_dir, "Xvfb")
            with open(stand_in, "w", encoding="utf-8") as f:
                f.write(STAND_IN)
            os.chmod(stand_in, os.stat(stand_in).st_mode | stat.S_IXUSR)
            env = dict(os.environ)
            env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
            env["STAND_IN_DIR"] = work
            env["STAND_IN_DEATHS"] = str(deaths)
            env.pop("VELTA_XVFB_TRIES", None)
            if tries is not None:
                env["VELTA_XVFB_TRIES"] = str(tries)
            env.pop("FONTCONFIG_FILE", None)
            if fonts is not None:
                env["FONTCONFIG_FILE"] = fonts
            done = subprocess.run(["bash", SCRIPT, "sh", "-c", command],
                                  capture_output=True, text=True, env=env, timeout=120)
            with open(os.path.join(work, "starts"), encoding="utf-8") as f:
                starts = int(f.read())
            killed = os.path.exists(os.path.join(work, "killed"))
            return done.returncode, done.stdout, done.stderr, starts, killed

    def test_a_server_that_starts_runs_the_command_once(self):
        code, out, err, starts, killed = self.run_with(deaths=0)
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "ran on :91\n")
        self.assertEqual(starts, 1)
        self.assertEqual(err, "")
        self.assertTrue(killed, "the server is stopped after the command")

    def test_servers_that_die_at_start_are_replaced(self):
        code, out, err, starts, killed = self.run_with(deaths=2)
        self.assertEqual(code, 0, err)
        self.assertEqual(starts, 3)
        # The command runs once, on the display of the server that started.
        self.assertEqual(out, "ran on :93\n")
        self.assertIn("Xvfb died at start (exit status 1), starting a new one (try 2 of 4)", err)
        self.assertIn("(try 3 of 4)", err)
        self.assertNotIn("try 4", err)
        self.assertTrue(killed)

    def test_when_every_server_dies_the_last_log_is_shown_and_nothing_runs(self):
        for tries in (None, 2):
            with self.subTest(tries=tries):
                code, out, err, starts, _ = self.run_with(deaths=10, tries=tries)
                count = tries or 4
                self.assertEqual(code, 1)
                self.assertEqual(out, "", "the command must not run without a display")
                self.assertEqual(starts, count)
                self.assertIn("Xvfb died at start %d times; the last one's log:" % count, err)
                self.assertIn("Failed to compile keymap (start %d)" % count, err)
                self.assertIn("virtual core keyboard (start %d)" % count, err)
                # Only the last server's log, not the earlier ones'.
                self.assertNotIn("(start %d)" % (count - 1), err)

    def test_the_command_sees_the_readme_fonts_unless_another_set_is_named(self):
        readme = os.path.join(os.path.dirname(SCRIPT), "fonts", "readme.conf")
        self.assertTrue(os.path.isfile(readme))
        for fonts, seen in ((None, readme), ("/elsewhere/noto.conf", "/elsewhere/noto.conf")):
            with self.subTest(fonts=fonts):
                code, out, err, _, _ = self.run_with(deaths=0, fonts=fonts,
                                                     command='echo "$FONTCONFIG_FILE"')
                self.assertEqual(code, 0, err)
                self.assertEqual(out, seen + "\n")

    def test_the_command_exit_status_is_passed_on(self):
        with tempfile.TemporaryDirectory() as work:
            bin_dir = os.path.join(work, "bin")
            os.mkdir(bin_dir)
            stand_in = os.path.join(bin_dir, "Xvfb")
            with open(stand_in, "w", encoding="utf-8") as f:
                f.write(STAND_IN)
            os.chmod(stand_in, os.stat(stand_in).st_mode | stat.S_IXUSR)
            env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""),
                       STAND_IN_DIR=work, STAND_IN_DEATHS="1")
            done = subprocess.run(["bash", SCRIPT, "sh", "-c", "exit 7"], capture_output=True,
                                  text=True, env=env, timeout=120)
            self.assertEqual(done.returncode, 7, done.stderr)


if __name__ == "__main__":
    unittest.main()
