#!/usr/bin/env python3
"""Summarises how far the window fuzzer reaches, from a libFuzzer -print_coverage report.

Usage: fuzz_reach.py REPORT [DETAILS]

Prints one line for the window handlers (the member functions of the window classes and of
the chart in src/*/windows/) and one for all of src/, then the handlers that no input reached; DETAILS,
when given, receives every handler with its covered and total edges. A function that the
report lists more than once (inline copies, the thunks of a second base class) counts with
its best copy.
"""
import re
import sys

line_pattern = re.compile(r"^(?:UN)?COVERED_FUNC: hits: (\d+) edges: (\d+)/(\d+) (.*) (\S+):\d+$")
# Constructors, destructors, assignments and the lambdas that only forward a click are not handlers.
not_handler = re.compile(r"~|\$_|lambda|::(\w+)::\1\(|qt_|staticMetaObject|metaObject|::operator=")


def functions(report):
    best = {}
    with open(report, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = line_pattern.match(line.rstrip("\n"))
            if not match:
                continue
            hits, covered, total, name, path = match.groups()
            # A window's DataExchange handlers are called through the thunk of its second base.
            name = re.sub(r"^(?:non-)?virtual thunk to ", "", name)
            if "/src/" not in path or "/fuzz/" in path:
                continue
            key = (name, path.split("/src/", 1)[1])
            covered, total = int(covered), int(total)
            if key not in best or covered > best[key][0]:
                best[key] = (covered, total, int(hits))
    return best


def is_handler(name, path):
    class_name = re.match(r"grey::(?:\(anonymous namespace\)::)?(\w+Window|ChartPanel)::", name)
    return "/windows/" in "/" + path and class_name is not None and not not_handler.search(name)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    best = functions(sys.argv[1])
    handlers = {key: value for key, value in best.items() if is_handler(*key)}
    reached = [key for key, value in handlers.items() if value[0] > 0]

    def edges(items):
        covered = sum(value[0] for value in items)
        total = sum(value[1] for value in items)
        return covered, total, 100.0 * covered / total if total else 0.0

    print("window handlers reached: %d of %d; their edges: %d of %d (%.1f %%)"
          % ((len(reached), len(handlers)) + edges(handlers.values())))
    print("all of src/: edges %d of %d (%.1f %%)" % edges(best.values()))
    unreached = sorted(name for (name, path), value in handlers.items() if value[0] == 0)
    if unreached:
        print("not reached: " + ", ".join(re.sub(r"^grey::|\(.*$", "", name) for name in unreached))
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w", encoding="utf-8") as details:
            for (name, path), (covered, total, hits) in sorted(handlers.items(), key=lambda item: item[0][1]):
                details.write("%4d/%-4d %6d hits  %s  %s\n" % (covered, total, hits, name, path))


if __name__ == "__main__":
    main()
