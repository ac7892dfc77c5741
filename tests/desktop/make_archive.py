#!/usr/bin/env python3
"""Writes a catalogue archive for desktop tests and benchmarks.

usage: make_archive.py OUT ENTRY... [--ext LINE...]
Each ENTRY is name|folder|file|k0,k1,k2,k3|mainkey[|options] where options is a
comma list of NotRun, NotCopy, Restart, Close, ConfRun, ConfRes, ConfCls,
NotKeys. The LINEs after --ext are written as they are in an [EXTENSIONS]
section after the last entry ("1.Arguments=-x", "2.Front=1").
"make_archive.py OUT --count N" writes N generated entries.
"""
import sys

HEADER = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!"
OPTIONS = ["NotRun", "NotCopy", "Restart", "Close", "ConfRun", "ConfRes", "ConfCls", "NotKeys"]


def block(name, folder, file, keys, main, options=()):
    lines = ["", name, folder, file] + [str(k) for k in keys] + [str(main), "1", "2", "0", ""]
    lines += ["1" if o in options else "0" for o in OPTIONS]
    return lines


def main():
    out = sys.argv[1]
    args = sys.argv[2:]
    extensions = []
    if "--ext" in args:
        extensions = args[args.index("--ext") + 1:]
        args = args[:args.index("--ext")]
    if args[0:1] == ["--count"]:
        count = int(args[1])
        blocks = [block(f"Program {i + 1}", "C:\\Tools\\", f"tool{i + 1}.exe", [1, 5, 0, 0], 0x70 + i % 12)
                  for i in range(count)]
    else:
        blocks = []
        for entry_text in args:
            parts = entry_text.split("|")
            keys = [int(k) for k in parts[3].split(",")]
            options = parts[5].split(",") if len(parts) > 5 and parts[5] else ()
            blocks.append(block(parts[0], parts[1], parts[2], keys, int(parts[4], 0), options))
    lines = [HEADER, "", str(len(blocks))]
    for b in blocks:
        lines += b
    if extensions:
        lines += ["", "[EXTENSIONS]"] + extensions
    with open(out, "wb") as f:
        f.write("\r\n".join(lines).encode("cp1251"))


if __name__ == "__main__":
    main()
