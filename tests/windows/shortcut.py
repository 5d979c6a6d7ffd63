#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads what a Windows shortcut (.lnk) starts, as the shell does, from the file's own bytes.

    shortcut.py target <file.lnk>        the program the shortcut starts, as a Windows path
    shortcut.py working-dir <file.lnk>   the folder it starts the program in

The target is the local path of the shortcut's LinkInfo structure (the Shell Link Binary
File Format, MS-SHLLINK), which the shell follows; the working folder comes from its string
data. A shortcut without either makes the script fail.
"""

import struct
import sys

HEADER_SIZE = 0x4C
HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The optional strings in the order they follow LinkInfo, by the flag that says each is there.
STRING_FLAGS = (
    ("name", 0x04),
    ("relative path", 0x08),
    ("working dir", 0x10),
    ("arguments", 0x20),
    ("icon location", 0x40),
)
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


class ShortcutError(Exception):
    pass


def c_string(data, offset, unicode):
    """The NUL-terminated string at offset: UTF-16 or the ANSI code page."""
    if unicode:
        end = offset
        while data[end : end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    end = data.index(b"\0", offset)
    return data[offset:end].decode("cp1252")


def read(path):
    """{field: value} of the shortcut: "target" and the strings present."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data)[0] != HEADER_SIZE:
        raise ShortcutError("%s is not a shortcut" % path)
    flags = struct.unpack_from("<I", data, 0x14)[0]
    pos = HEADER_SIZE
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    fields = {}
    if flags & HAS_LINK_INFO:
        info = data[pos:]
        size, header_size, info_flags = struct.unpack_from("<III", info)
        if info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
            base_offset, _, suffix_offset = struct.unpack_from("<III", info, 16)
            base, suffix = c_string(info, base_offset, False), c_string(info, suffix_offset, False)
            if header_size >= 0x24:
                base_w, suffix_w = struct.unpack_from("<II", info, 28)
                base, suffix = c_string(info, base_w, True), c_string(info, suffix_w, True)
            fields["target"] = base + suffix
        pos += size
    unicode = bool(flags & IS_UNICODE)
    for name, flag in STRING_FLAGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, pos)[0]
            pos += 2
            width = 2 if unicode else 1
            raw = data[pos : pos + count * width]
            # Wine counts the terminating NUL in, which Windows leaves out.
            fields[name] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            pos += count * width
    return fields


def main(argv):
    wanted = {"target": "target", "working-dir": "working dir"}
    if len(argv) != 3 or argv[1] not in wanted:
        sys.stderr.write(__doc__)
        return 2
    try:
        fields = read(argv[2])
    except (OSError, ShortcutError, struct.error, ValueError) as e:
        sys.stderr.write("shortcut.py: %s\n" % e)
        return 1
    field = wanted[argv[1]]
    if not fields.get(field):
        sys.stderr.write("shortcut.py: %s holds no %s\n" % (argv[2], field))
        return 1
    print(fields[field])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
