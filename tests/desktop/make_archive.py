#!/usr/bin/env python3
"""Writes a catalogue archive for desktop tests and benchmarks.

usage: make_archive.py OUT [--code-page CP] ENTRY... [--ext LINE...]
Each ENTRY is name|folder|file|k0,k1,k2,k3|mainkey[|options] where options is a
comma list of NotRun, NotCopy, Restart, Close, ConfRun, ConfRes, ConfCls,
NotKeys. The LINEs after --ext are written as they are in an [EXTENSIONS]
section after the last entry ("1.Arguments=-x", "2.Front=1").
"make_archive.py OUT --count N" writes N generated entries.
Texts are written in the code page CP (default cp1251), as the program writes
them: a name, folder, file, arguments or start-in folder that does not fit is
written with '?' for each character that does not, and gets its UTF-8 twin
("k.PathU8=<FNV-1a of the written bytes>:<text>") in [EXTENSIONS].
"""
import sys

HEADER = "!!!  VANTOR ARCHIVE - TO NOT EDIT  !!!"
OPTIONS = ["NotRun", "NotCopy", "Restart", "Close", "ConfRun", "ConfRes", "ConfCls", "NotKeys"]
TWIN_FIELDS = ("Arguments", "StartIn")


def fnv1a(data):
    value = 0x811C9DC5
    for byte in data:
        value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return "%08x" % value


class Writer:
    def __init__(self, code_page):
        self.code_page = code_page
        self.twins = []

    def text(self, entry, field, text):
        try:
            return text.encode(self.code_page)
        except UnicodeEncodeError:
            written = text.encode(self.code_page, errors="replace")
            self.twins.append(("%d.%sU8=%s:" % (entry, field, fnv1a(written))).encode("ascii") + text.encode("utf-8"))
            return written

    def block(self, entry, name, folder, file, keys, main, options=()):
        texts = [self.text(entry, "Name", name), self.text(entry, "Path", folder), self.text(entry, "FileName", file)]
        rest = [str(k) for k in keys] + [str(main), "1", "2", "0", ""]
        rest += ["1" if o in options else "0" for o in OPTIONS]
        return [b""] + texts + [line.encode("ascii") for line in rest]

    def extension(self, line):
        key, _, value = line.partition("=")
        number, _, field = key.partition(".")
        if field in TWIN_FIELDS and number.isdigit():
            return key.encode("ascii") + b"=" + self.text(int(number), field, value)
        return line.encode(self.code_page)


def main():
    out = sys.argv[1]
    args = sys.argv[2:]
    code_page = "cp1251"
    if args[0:1] == ["--code-page"]:
        code_page, args = args[1], args[2:]
    writer = Writer(code_page)
    extensions = []
    if "--ext" in args:
        extensions = args[args.index("--ext") + 1:]
        args = args[:args.index("--ext")]
    if args[0:1] == ["--count"]:
        count = int(args[1])
        blocks = [writer.block(i + 1, f"Program {i + 1}", "C:\\Tools\\", f"tool{i + 1}.exe", [1, 5, 0, 0],
                               0x70 + i % 12) for i in range(count)]
    else:
        blocks = []
        for number, entry_text in enumerate(args, 1):
            parts = entry_text.split("|")
            keys = [int(k) for k in parts[3].split(",")]
            options = parts[5].split(",") if len(parts) > 5 and parts[5] else ()
            blocks.append(writer.block(number, parts[0], parts[1], parts[2], keys, int(parts[4], 0), options))
    lines = [HEADER.encode("ascii"), b"", str(len(blocks)).encode("ascii")]
    for b in blocks:
        lines += b
    extension_lines = [writer.extension(line) for line in extensions] + writer.twins
    if extension_lines:
        lines += [b"", b"[EXTENSIONS]"] + extension_lines
    with open(out, "wb") as f:
        f.write(b"\r\n".join(lines))


if __name__ == "__main__":
    main()
