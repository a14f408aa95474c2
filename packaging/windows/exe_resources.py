#!/usr/bin/env python3
"""Reads what a Windows program carries in its resources, straight from
the PE file, and prints it one fact a line:

  version FILE.PRODUCT          the fixed version numbers, as a.b.c.d
  string NAME=VALUE             each string of the version information
  manifest supportedOS GUID     each Windows version the manifest names
  manifest dpiAware VALUE       and its DPI awareness settings
  manifest dpiAwareness VALUE
  manifest dependency NAME      each assembly it depends on
  icon SIZE...                  the sizes of the first icon group

usage: exe_resources.py PROGRAM.exe
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


class PeFile:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from('<I', data, 0x3C)[0]
        if data[pe:pe + 4] != b'PE\0\0':
            raise SystemExit('not a PE file')
        sections, optional_size = struct.unpack_from('<H12xH', data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from('<H', data, optional)[0]
        directories = optional + (112 if magic == 0x20B else 96)
        self.resource_rva = struct.unpack_from('<I', data, directories + 2 * 8)[0]
        self.sections = []
        for i in range(sections):
            entry = optional + optional_size + 40 * i
            size, rva, raw_size, raw = struct.unpack_from('<IIII', data, entry + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise SystemExit(f'address {rva:#x} is in no section')

    def resources(self):
        """Yields (type, name, data) for every resource (names as numbers or texts)."""
        base = self.offset(self.resource_rva)

        def entries(directory):
            named, numbered = struct.unpack_from('<12xHH', self.data, base + directory)
            for i in range(named + numbered):
                key, target = struct.unpack_from('<II', self.data, base + directory + 16 + 8 * i)
                if key & 0x80000000:
                    length = struct.unpack_from('<H', self.data, base + (key & 0x7FFFFFFF))[0]
                    start = base + (key & 0x7FFFFFFF) + 2
                    key = self.data[start:start + 2 * length].decode('utf-16-le')
                yield key, target

        for kind, names in entries(0):
            for name, languages in entries(names & 0x7FFFFFFF):
                for _, leaf in entries(languages & 0x7FFFFFFF):
                    rva, size = struct.unpack_from('<II', self.data, base + leaf)
                    start = self.offset(rva)
                    yield kind, name, self.data[start:start + size]


def version_blocks(data, position=0, end=None):
    """Yields (key, value bytes, value type, children) of each block."""
    end = len(data) if end is None else end
    while position + 6 <= end:
        length, value_length, kind = struct.unpack_from('<HHH', data, position)
        if length == 0:
            break
        key_end = position + 6
        while data[key_end:key_end + 2] != b'\0\0':
            key_end += 2
        key = data[position + 6:key_end].decode('utf-16-le')
        value_start = (key_end + 2 + 3) & ~3
        value_bytes = value_length * 2 if kind == 1 else value_length
        value = data[value_start:value_start + value_bytes]
        children = (value_start + value_bytes + 3) & ~3
        yield key, value, kind, (children, position + length)
        position = (position + length + 3) & ~3


def print_version(data):
    for key, value, _, (start, end) in version_blocks(data):
        if key != 'VS_VERSION_INFO':
            continue
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from('<IIIIII', value, 0)
        if signature != 0xFEEF04BD:
            raise SystemExit('the version information has no fixed part')
        def dotted(ms, ls):
            return f'{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}'
        print(f'version {dotted(file_ms, file_ls)} {dotted(product_ms, product_ls)}')
        for child, _, _, (table_start, table_end) in version_blocks(data, start, end):
            if child != 'StringFileInfo':
                continue
            for _, _, _, (strings_start, strings_end) in version_blocks(data, table_start, table_end):
                for name, text, _, _ in version_blocks(data, strings_start, strings_end):
                    print(f'string {name}={text.decode("utf-16-le").rstrip(chr(0))}')


def print_manifest(data):
    root = ElementTree.fromstring(data)
    for element in root.iter():
        tag = element.tag.split('}')[-1]
        if tag == 'supportedOS':
            print(f'manifest supportedOS {element.get("Id")}')
        elif tag in ('dpiAware', 'dpiAwareness'):
            print(f'manifest {tag} {element.text.strip()}')
        elif tag == 'dependentAssembly':
            for identity in element:
                print(f'manifest dependency {identity.get("name")}')


def print_icon_group(data, icons):
    _, _, count = struct.unpack_from('<HHH', data, 0)
    sizes = []
    for i in range(count):
        width, height, _, _, _, _, _, identifier = struct.unpack_from('<BBBBHHIH', data, 6 + 14 * i)
        if identifier not in icons:
            raise SystemExit(f'the icon group names image {identifier}, which is missing')
        sizes.append(str(width or 256))
    print('icon ' + ' '.join(sizes))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        raise SystemExit('usage: exe_resources.py PROGRAM.exe')
    found = list(PeFile(open(sys.argv[1], 'rb').read()).resources())
    icons = {name for kind, name, _ in found if kind == RT_ICON}
    groups = [data for kind, _, data in found if kind == RT_GROUP_ICON]
    for kind, _, data in found:
        if kind == RT_VERSION:
            print_version(data)
        elif kind == RT_MANIFEST:
            print_manifest(data)
    if groups:
        print_icon_group(groups[0], icons)
