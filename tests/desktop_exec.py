#!/usr/bin/python3
"""Prints the program that a desktop entry's Exec key runs, unquoted the way
desktop launchers unquote it: first the key file's string escapes, then
the double quotes of the Exec key, then %% for a literal percent sign. Fails
if Exec is missing, malformed, or names more than the program.

Usage: desktop_exec.py FILE
"""
import sys

STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
RESERVED = set(" \t\n\"'\\><~|&;$*?#()`")


def exec_value(path):
    group = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and line.startswith("Exec="):
                return line[len("Exec="):]
    sys.exit(f"FAIL: {path} has no Exec")


def unescape_string(value):
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in STRING_ESCAPES:
            out.append(STRING_ESCAPES[value[i + 1]])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def split_arguments(value):
    args, current, i, started = [], [], 0, False
    while i < len(value):
        c = value[i]
        if c == '"':
            started = True
            i += 1
            while i < len(value) and value[i] != '"':
                if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in '"`$\\':
                    i += 1
                current.append(value[i])
                i += 1
            if i == len(value):
                sys.exit(f"FAIL: unterminated quote in Exec {value!r}")
            i += 1
        elif c == " ":
            if started:
                args.append("".join(current))
            current, started = [], False
            i += 1
        elif c in RESERVED:
            sys.exit(f"FAIL: reserved character {c!r} outside quotes in Exec {value!r}")
        else:
            started = True
            current.append(c)
            i += 1
    if started:
        args.append("".join(current))
    return args


def field_codes(arg):
    out, i = [], 0
    while i < len(arg):
        if arg[i] == "%":
            if arg[i + 1:i + 2] != "%":
                sys.exit(f"FAIL: field code in {arg!r}")
            i += 1
        out.append(arg[i])
        i += 1
    return "".join(out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    args = [field_codes(a) for a in split_arguments(unescape_string(exec_value(sys.argv[1])))]
    if len(args) != 1:
        sys.exit(f"FAIL: Exec runs {args!r}, not one program")
    print(args[0])


if __name__ == "__main__":
    main()
