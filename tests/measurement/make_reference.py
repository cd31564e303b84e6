#!/usr/bin/python3
# Reference figures for the Touchstone reader's test, worked out by another
# program: scikit-rf reads each test file in data/ and prints, at every point,
# the frequency, the S-parameters and the impedance at port 1 with port 2 in
# its reference (Z = R(1 + S11)/(1 - S11)). Run once by hand; its output is
# committed as data/reference.csv, which the test compares the reader with:
#   python3 tests/measurement/make_reference.py > tests/measurement/data/reference.csv
# scikit-rf reads S files itself (skrf.Network); for Z and Y files its reader
# gives the values as written, which this script turns into S with
# scikit-rf's z2s and y2s: values normalised to R in version 1, in ohms and
# siemens in version 2. Two things this scikit-rf does not know are taken
# out of its copy of a file, since it does what they say anyway: a UTF-8
# byte-order mark, and the line "[Two-Port Data Order] 21_12" (the order it
# assumes). The files it still cannot read are listed in the output's
# header and left to the test's figures worked by hand.
import glob
import os
import re
import sys
import tempfile
import warnings

import numpy

# Debian's scikit-rf 0.15 still names the aliases that numpy 1.24 dropped
for alias, kind in (("complex", complex), ("float", float), ("int", int)):
    if alias not in numpy.__dict__:
        setattr(numpy, alias, kind)

# it prints a word about matplotlib on being imported: not into the figures
stdout, sys.stdout = sys.stdout, sys.stderr
import skrf
from skrf.io.touchstone import Touchstone
sys.stdout = stdout

warnings.simplefilter("ignore")
here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")


def read(path):
    touchstone = Touchstone(path)
    parameter = touchstone.get_format().split()[1]
    references = numpy.array([float(r) for r in touchstone.reference])
    if parameter == "s":
        network = skrf.Network(path)
        return network.f, network.s, references
    frequencies, values = touchstone.get_sparameter_arrays()
    normalised = touchstone.version != "2.0"
    r = float(touchstone.resistance)
    if parameter == "z":
        s = skrf.network.z2s(values * r if normalised else values, z0=references)
    elif parameter == "y":
        s = skrf.network.y2s(values / r if normalised else values, z0=references)
    else:
        raise ValueError("parameter " + parameter)
    return frequencies, s, references


rows, unread = [], []
copies = tempfile.mkdtemp()
for original in sorted(glob.glob(os.path.join(here, "*.s[12]p"))):
    name = os.path.basename(original)
    with open(original, encoding="utf-8-sig", newline="") as file:
        text = file.read()
    text = re.sub(r"(?im)^[ \t]*\[two-port data order\][ \t]*21_12[ \t]*\r?\n", "", text)
    path = os.path.join(copies, name)
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write(text)
    try:
        with open(os.devnull, "w") as quiet:
            stdout, sys.stdout = sys.stdout, quiet
            try:
                frequencies, s, references = read(path)
            finally:
                sys.stdout = stdout
    except Exception as error:
        print(name + ": " + repr(error), file=sys.stderr)
        unread.append(name)
        continue
    z = skrf.network.s2z(s[:, :1, :1], z0=references[0])[:, 0, 0]
    for point in range(len(frequencies)):
        m = s[point]
        ports = m.shape[0]
        values = [m[0, 0], m[1, 0], m[0, 1], m[1, 1]] if ports == 2 else [m[0, 0], 0, 0, 0]
        fields = [name, str(point), repr(float(frequencies[point]))]
        for value in values + [z[point]]:
            fields += [repr(float(numpy.real(value))), repr(float(numpy.imag(value)))]
        rows.append(",".join(fields))

print("# made by tests/measurement/make_reference.py with scikit-rf " + skrf.__version__ +
      " (Debian python3-scikit-rf), numpy " + numpy.__version__)
print("# not read by this scikit-rf, checked by hand-worked figures only: " + " ".join(unread))
print("# s21 s12 s22 are 0 for a one-port; z is the impedance at port 1 in ohms")
print("file,point,frequency_hz,s11_re,s11_im,s21_re,s21_im,s12_re,s12_im,s22_re,s22_im,z_re,z_im")
for row in rows:
    print(row)
for name in os.listdir(copies):
    os.remove(os.path.join(copies, name))
os.rmdir(copies)
