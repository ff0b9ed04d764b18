"""`cmake --install` into a fresh prefix: the tools are found on PATH, the
guide's steps by hand work from there, and pascal-run uses the installed
tools and data, never the build tree.

    test_install.py --cmake CMAKE --build BUILD_DIR
"""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

ARGS = None
HELLO = b'VAR n: INTEGER;\nBEGIN\n  n := 6 * 7;\n  WRITELN("The answer is ", n);\nEND.\n'


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.directory.name, "prefix")
        subprocess.run([ARGS.cmake, "--install", ARGS.build, "--prefix", cls.prefix],
                       check=True, capture_output=True, timeout=120)
        cls.work = os.path.join(cls.directory.name, "lesson")
        os.mkdir(cls.work)
        # Only the prefix and the system: a build tree that moved away must not matter.
        cls.env = dict(os.environ, PATH=os.path.join(cls.prefix, "bin") + ":/usr/bin:/bin",
                       BUILD_DIR=os.path.join(cls.directory.name, "no-build"))

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def shell(self, command, **kwargs):
        return subprocess.run(["sh", "-c", command], cwd=self.work, env=self.env, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=60, **kwargs)

    def test_everything_is_installed(self):
        names = sorted(os.listdir(os.path.join(self.prefix, "bin")))
        self.assertEqual(names, ["compiler", "compiler-dos", "dosasm", "dosrun", "pascal-run"])
        data = sorted(os.listdir(os.path.join(self.prefix, "share", "teaching-compiler")))
        self.assertEqual(data, ["LANGUAGE.md", "explain-diagnostic", "hints.json", "hints.py"])

    def test_the_steps_by_hand_work_from_path(self):
        with open(os.path.join(self.work, "hello.pas"), "wb") as f:
            f.write(HELLO)
        steps = ("echo hello.pas | compiler >/dev/null && dosasm ExitAsm.asm -o hello.exe >/dev/null"
                 " && dosrun hello.exe")
        result = self.shell(steps)
        self.assertEqual((result.returncode, result.stdout), (0, b"The answer is 42\r\n"), result.stderr)

    def test_pascal_run_runs_and_explains_with_the_installed_data(self):
        with open(os.path.join(self.work, "typo.pas"), "wb") as f:
            f.write(b"VAR a: INTEGER;\nBEGN\n  a := 1;\nEND.\n")
        with open(os.path.join(self.work, "ok.pas"), "wb") as f:
            f.write(HELLO)
        self.assertEqual(self.shell("pascal-run ok.pas").stdout, b"The answer is 42\r\n")
        result = self.shell("pascal-run typo.pas")
        self.assertEqual(result.returncode, 1)
        shown = result.stderr.decode("utf-8").split("\n")
        self.assertEqual(shown[0], "typo.pas:3:3: ОТСУТСТВУЕТ СИМВОЛ ',' ИЛИ ':' (',' or ':' missing), "
                                   "found `a`")
        self.assertEqual(shown[3], "hint: `BEGN` is not a word of the language: did you mean BEGIN?")
        self.assertIn("pascal-run [--work DIR]", self.shell("pascal-run --help").stdout.decode())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
