"""Tests of the benchmark command's own bookkeeping: the ratios it judges the
compiler by, and the output digests it records and compares later runs with.
(bench_quick runs the whole command once on the smallest program.)"""

import os
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_PATH = os.path.join(HERE, "run")
run = types.ModuleType("bench_run")  # the command has no .py name to import it by
run.__file__ = RUN_PATH
with open(RUN_PATH) as _f:
    exec(compile(_f.read(), RUN_PATH, "exec"), run.__dict__)


def size(lines, wall, floor, source_bytes=1000000, peak=4000000, digest="0" * 64):
    return {"body_lines": lines, "lines": lines + 40, "source_bytes": source_bytes,
            "token_bytes": 1, "output_bytes": 1, "output_sha256": digest, "runs": 3,
            "wall": wall, "wall_min": wall, "wall_max": wall, "cpu": wall, "peak": peak,
            "floor": floor}


class Ratios(unittest.TestCase):
    def test_each_target_is_judged_on_the_right_figures(self):
        results = {10000: size(10000, 0.01, 0.004),
                   1000000: size(1000000, 1.30, 0.25, source_bytes=30000000,
                                 peak=70000000)}
        fpc = {"lines": 10000, "ratio": 29.0}
        checks = {name.split(" at ")[0].split(",")[0]: (value, met)
                  for name, value, _, met in run.ratios(results, fpc)}
        per_line = (1.30 / 1000040) / (0.01 / 10040)
        self.assertAlmostEqual(checks["time per line"][0], per_line)
        self.assertFalse(checks["time per line"][1])           # 1.31x > 1.2x
        self.assertAlmostEqual(checks["compiler vs I/O floor"][0], 1.30 / 0.25)
        self.assertFalse(checks["compiler vs I/O floor"][1])   # 5.2x > 4x
        self.assertFalse(checks["fpc -s vs compiler"][1])      # 29x < 30x
        # Memory: the worst size against 2 x its source + 16 MB.
        limit = 2 * 30000000 + 16 * 1024 * 1024
        memory = [c for c in checks if c.startswith("peak memory")][0]
        self.assertAlmostEqual(checks[memory][0], 70000000 / limit)
        self.assertTrue(checks[memory][1])


class Digests(unittest.TestCase):
    def test_a_recorded_run_is_read_back_compared_and_keeps_its_notes(self):
        results = {1000: size(1000, 0.005, 0.002, digest="a" * 64),
                   10000: size(10000, 0.02, 0.005, digest="b" * 64)}
        info = {"cores": 2, "cpu": "test", "date": "today", "commit": "abc",
                "load_start": 0.5, "load_end": 0.7, "file_system": "ext4"}
        args = types.SimpleNamespace(quick=False, seed=3, compare=None)
        header, rows = run.size_rows(results)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "RESULTS.md")
            run.write_markdown(path, info, args, header, rows, None, None,
                               run.ratios(results, None), results)
            tag, seed, digests = run.recorded_digests(path)
            self.assertEqual((tag, seed), (run.generator_tag(), 3))
            self.assertEqual(digests, {1000: "a" * 64, 10000: "b" * 64})

            with open(path, "a") as f:
                f.write("\n## Notes\n\nWritten by hand.\n")
            run.write_markdown(path, info, args, header, rows, None, None, [], results)
            with open(path) as f:
                self.assertTrue(f.read().endswith("\n## Notes\n\nWritten by hand.\n"))

            args.compare = path
            self.assertIn("identical at 1 000, 10 000 lines", run.compare_digests(args, results))
            results[10000]["output_sha256"] = "c" * 64
            self.assertIn("DIFFERENT at 10 000 lines", run.compare_digests(args, results))
            args.seed = 4
            self.assertIn("another generator or seed", run.compare_digests(args, results))


class Outcome(unittest.TestCase):
    EXIT = (b"CoolJmp9:\r\n                   div  BX\r\nEndPrg:           \r\n"
            b"                  mov  AX,4C00h\r\n                  int  21h\r\n"
            b"                  ret\r\n")
    PROMPT = "Input file name\r\n"

    def test_only_success_and_a_program_too_large_for_its_segment_are_accepted(self):
        too_large = self.PROMPT + "(1404): " + run.OUT_OF_LIMITS + " \r\n"
        cases = [
            ("compiled", 0, self.PROMPT, self.EXIT + b"end Begin", run.COMPILED),
            ("too large", 1, too_large, self.EXIT, run.TOO_LARGE),
            # Diagnostic 27 inside the body (a number above 65535): not the size.
            ("27 before the exit", 1, too_large, b"                  mov  AX,5\r\n", None),
            ("other diagnostic", 1,
             self.PROMPT + "(3): \u041d\u0415\u0418\u0417\u0412\u0415\u0421\u0422\u041d\u0410\u042f "
             "\u041f\u0415\u0420\u0415\u041c\u0415\u041d\u041d\u0410\u042f\r\n", self.EXIT, None),
            ("I/O error", 2, self.PROMPT, self.EXIT, None),
            ("killed", -1, too_large, self.EXIT, None),
        ]
        for name, status, text, tail, expected in cases:
            with self.subTest(name):
                self.assertEqual(run.compile_outcome(status, text, tail), expected)


if __name__ == "__main__":
    unittest.main()
