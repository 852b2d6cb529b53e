#!/usr/bin/env python3
"""Makes the seed corpora of the fuzz targets from the window scenarios.

fuzz/seeds/windows/   the scenario files as they stand (the window fuzzer reads scenarios)
fuzz/seeds/readers/   the texts typed into boxes, behind eight bytes choosing reader and counts
fuzz/seeds/numbers/   the texts typed and answered, one per file
fuzz/seeds/data_files/ the scenarios' data files behind a byte choosing .csv, .tsv or .xlsx
fuzz/seeds/sample_file/ the bundled sample data sets (samples/*.json) as they stand
Run it again after scenarios are added or changed; files are named by their content's hash,
and the window seeds of scenarios that changed are removed (the hand-made seeds, named
reach-*, stay).
"""
import hashlib
import pathlib
import re

root = pathlib.Path(__file__).resolve().parent.parent
seeds = root / "fuzz" / "seeds"
string = re.compile(r'"((?:[^"\\]|\\.)*)"')


def unescape(text):
    return re.sub(r'\\u([0-9a-fA-F]{4})|\\(.)',
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else
                  {"r": "\r", "n": "\n", "t": "\t"}.get(m.group(2), m.group(2)), text)


def write(folder, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


typed, answered = set(), set()
window_seeds = set()
for scenario in sorted((root / "tests" / "scenarios").rglob("*.scenario")):
    data = scenario.read_bytes()
    write(seeds / "windows", data)
    window_seeds.add(hashlib.sha1(data).hexdigest()[:16])
    for line in data.decode("utf-8", "replace").splitlines():
        words = line.split()
        if not words:
            continue
        strings = [unescape(s) for s in string.findall(line)]
        if words[0] == "type" and strings:
            typed.add(strings[-1])
        elif words[0] == "ask" and len(strings) >= 2 and line.rstrip().endswith('"') and "->" in line:
            answered.add(strings[-1])

for index, text in enumerate(sorted(typed)):
    write(seeds / "readers", bytes([index % 3, 7, 3, index % 4, 1, 5, 9, 2]) + text.encode())
for text in sorted(typed | answered):
    if len(text) <= 200:
        write(seeds / "numbers", text.encode())

kinds = {".csv": 0, ".tsv": 1, ".txt": 1, ".xlsx": 2}
for data_file in sorted((root / "tests" / "scenarios").rglob("data/*")):
    if data_file.suffix in kinds and data_file.stat().st_size <= 64 * 1024:
        write(seeds / "data_files", bytes([kinds[data_file.suffix]]) + data_file.read_bytes())

for sample in sorted((root / "samples").glob("*.json")):
    write(seeds / "sample_file", sample.read_bytes())

for old in (seeds / "windows").iterdir():
    if re.fullmatch(r"[0-9a-f]{16}", old.name) and old.name not in window_seeds:
        old.unlink()
