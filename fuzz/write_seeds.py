#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets, one file a named case, into
fuzz/corpus/<target>/ (the folder is emptied first).

  python3 fuzz/write_seeds.py            write them
  python3 fuzz/write_seeds.py --check    exit 1 when the folders differ

The inputs, as the targets read them:
  read_typed_number  one byte (bit 0 set: "," is the separator, else "."),
                     then the typed text
  number_field       the double (8 bytes, little-endian), the width + 64 in
                     the next byte and a half (bit 0 of byte 9 is bit 8),
                     the decimal count in byte 10 (bit 1 of byte 9 is bit 8)
  calculation_run    the target and the tolerance, two little-endian doubles
"""
import argparse
import pathlib
import struct
import sys

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

COMMA, POINT = 1, 0

# name: (separator, typed text)
TYPED_NUMBERS = {
    "default_target": (COMMA, "1,618033989"),
    "default_tolerance": (COMMA, "0,001"),
    "exponent_under_a_point": (POINT, "1e-3"),
    "plus_sign_inside_blanks": (COMMA, "  +5  "),
    "sign_and_separator_alone": (COMMA, "-,"),
    "separator_alone_before_an_exponent": (COMMA, ",E3"),
    "separator_last_before_an_exponent": (COMMA, "5,E3"),
    "exponent_without_digits": (COMMA, "1E"),
    "exponent_sign_without_digits": (COMMA, "1e-"),
    "beyond_the_double_range": (COMMA, "1E309"),
    "beyond_the_extended_range": (COMMA, "1,2E4932"),
    "exponent_of_5000": (COMMA, "1E5000"),
    "zero_with_exponent_4999": (COMMA, "0E4999"),
    "exponent_minus_4999": (COMMA, "1E-4999"),
    "largest_double": (COMMA, "1,7976931348623158E308"),
    "comma_under_a_point": (POINT, "1,5"),
    "grouping_before_the_separator": (POINT, "1.000,5"),
    "blank_after_the_sign": (COMMA, "- 5"),
    "tab_in_front": (COMMA, "\t5"),
    "empty": (COMMA, ""),
    "blanks_only": (COMMA, "   "),
    "4933_nines": (COMMA, "9" * 4933),
}

# name: double
FIELD_VALUES = {
    "default_target": 1.618033989,
    "negative_default_target": -1.618033989,
    "default_tolerance": 0.001,
    "half": 0.5,
    "two_and_a_half": 2.5,
    "eighth": 0.125,
    "stored_below_1.005": 1.005,
    "small_negative": -0.0001,
    "negative_zero": -0.0,
    "rounds_up_to_ten": 9.9999999999,
    "seven_integer_digits": 1234567.891,
    "one_tenth": 0.1,
    "1e-20": 1e-20,
    "1e-300": 1e-300,
    "1e36_fixed_form": 1e36,
    "1.33e36_exponent_form": 1.33e36,
    "1e40": 1e40,
    "minus_1e40": -1e40,
    "1.1e38": 1.1e38,
    "rounds_up_in_the_exponent_form": 9.99996e40,
    "1e300": 1e300,
    "largest_double": sys.float_info.max,
    "nan": float("nan"),
    "infinity": float("inf"),
    "minus_infinity": float("-inf"),
    "smallest_denormal": 5e-324,
    "two_to_the_120": 2.0**120,
    "minus_two_to_the_120": -(2.0**120),
}

# name: (width, decimals)
FIELD_SHAPES = {
    "width13_decimals9": (13, 9),
    "width12_decimals9": (12, 9),
    "width13_decimals0": (13, 0),
    "width13_decimals216": (13, 216),
    "width13_decimals300": (13, 300),
    "width0_decimals25": (0, 25),
}

# name: (target, tolerance)
RUNS = {
    "default_inputs": (1.618033989, 0.001),
    "negative_default_target": (-1.618033989, 0.001),
    "nine_terms": (1.2, 0.01),
    "target_zero": (0.0, 0.001),
    "tolerance_one": (1.0, 1.0),
    "target_beyond_the_sum_of_all_positive_terms": (1000.0, 0.001),
    "negative_zero_target": (-0.0, 0.001),
    "tolerance_zero": (1.0, 0.0),
    "negative_tolerance": (1.0, -0.001),
    "nan_target": (float("nan"), 0.001),
    "infinite_tolerance": (1.0, float("inf")),
    "tolerance_1e-4": (0.5, 0.0001),
    "tolerance_five": (1.618033989, 5.0),
    "target_ten_tolerance_half": (10.0, 0.5),
}


def number_field_input(value, width, decimals):
    stored_width, stored_decimals = width + 64, decimals
    high_bits = (stored_width >> 8) & 1 | ((stored_decimals >> 8) & 1) << 1
    return struct.pack("<dBBB", value, stored_width & 0xFF, high_bits, stored_decimals & 0xFF)


def seeds():
    """Every seed: {target: {file name: bytes}}."""
    return {
        "read_typed_number": {name: bytes([separator]) + text.encode() for name, (separator, text) in TYPED_NUMBERS.items()},
        "number_field": {
            f"{value_name}.{shape_name}": number_field_input(value, *shape)
            for value_name, value in FIELD_VALUES.items()
            for shape_name, shape in FIELD_SHAPES.items()
        },
        "calculation_run": {name: struct.pack("<dd", *run) for name, run in RUNS.items()},
    }


def differences(expected):
    found = []
    for target, files in expected.items():
        folder = CORPUS / target
        present = {path.name: path.read_bytes() for path in folder.iterdir()} if folder.is_dir() else {}
        found += [f"{target}/{name}: missing or different" for name in files if present.get(name) != files[name]]
        found += [f"{target}/{name}: not a seed of this script" for name in present if name not in files]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with fuzz/corpus instead of writing it")
    arguments = parser.parse_args()
    expected = seeds()
    if arguments.check:
        found = differences(expected)
        for line in found:
            print(line, file=sys.stderr)
        return 1 if found else 0
    for target, files in expected.items():
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            old.unlink()
        for name, content in files.items():
            (folder / name).write_bytes(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
