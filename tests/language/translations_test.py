#!/usr/bin/python3
"""translations_test.py LUPDATE LRELEASE TS SOURCES [--complete] [-- LUPDATE OPTIONS...]

Reads the source texts of SOURCES into a copy of TS with lupdate, so that a text added
without running lupdate counts too, then checks each English text against its source:
the same %1..%9 and the same line ends at its start and end. With --complete, lrelease must
also report that every source text has a finished translation."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def full_text(element):
    """The text of a source or translation, with the control characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ''
    text = element.text or ''
    for child in element:
        if child.tag == 'byte':
            text += chr(int(child.get('value').lstrip('x'), 16))
        text += child.tail or ''
    return text


arguments = sys.argv[1:]
options = arguments[arguments.index('--') + 1:] if '--' in arguments else []
arguments = arguments[:arguments.index('--')] if '--' in arguments else arguments
complete = '--complete' in arguments
lupdate, lrelease, ts, sources = [a for a in arguments if a != '--complete']

failures = []
with tempfile.TemporaryDirectory() as scratch:
    copy = scratch + '/greylab_en.ts'
    shutil.copy(ts, copy)
    subprocess.run([lupdate, *options, sources, '-ts', copy], check=True, capture_output=True)

    unfinished = []
    for context in ET.parse(copy).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = full_text(message.find('source'))
            translation = message.find('translation')
            text = full_text(translation)
            where = f'{name}: {source!r}'
            if translation.get('type') == 'unfinished' or not text:
                unfinished.append(where)
                continue
            if sorted(re.findall(r'%[1-9]', source)) != sorted(re.findall(r'%[1-9]', text)):
                failures.append(f'{where} -> {text!r}: not the same %1..%9')
            # Blanks may differ (pieces joined to numbers need them in English); line ends not.
            for end, test in (('leading', lambda s: re.match(r'[\r\n \u3000]*', s).group()),
                              ('trailing', lambda s: re.search(r'[\r\n \u3000]*$', s).group())):
                if re.sub('[ \u3000]', '', test(source)) != re.sub('[ \u3000]', '', test(text)):
                    failures.append(f'{where} -> {text!r}: not the same {end} line ends')
    if complete:
        released = subprocess.run([lrelease, copy, '-qm', scratch + '/greylab_en.qm'], capture_output=True, text=True)
        report = released.stdout + released.stderr
        print(report.strip())
        if released.returncode != 0 or not re.search(r'\b0 unfinished\b', report) or 'untranslated' in report:
            failures.append('lrelease reports unfinished translations')
        failures += [f'no English text: {where}' for where in unfinished]
    elif unfinished:
        print(f'{len(unfinished)} source texts without an English text yet')

for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
