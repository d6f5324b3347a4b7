#!/usr/bin/env python3
"""Cuts the fuzz seeds in fuzz/corpus/ from the bundled sample data of a build.

Usage: fuzz/seeds.py [BUILD_BIN]   (default build/bin, written by the sample_data target)

Record files keep their count and title records, the first municipality's record with a few of
its items, and the next municipality's record, with the count rewritten to match. Map layers keep
their first few features, packed as the shapefile fuzzer reads them. Formula seeds are written
here as text. The committed seeds came from this script; rerun it only to refresh them.
"""
import os
import struct
import sys

RECORD = 2580
FIELD = 129
HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def key(record):
    return record[1:1 + min(record[0], 128)]


def field_bytes(text):
    return bytes([len(text)]) + text + b" " * (128 - len(text))


def cut_record_file(path, items):
    data = open(path, "rb").read()
    records = [data[i:i + RECORD] for i in range(0, len(data) - RECORD + 1, RECORD)]
    first = next(i for i in range(2, len(records)) if b"010101" in key(records[i]))
    block = [records[first]]
    following = first + 1
    while following < len(records) and b"MUNICIPIO" not in key(records[following]):
        if len(block) <= items:
            block.append(records[following])
        following += 1
    if following < len(records):
        block.append(records[following])
    count = 2 + len(block)
    head = field_bytes(str(count).encode()) + records[0][FIELD:]
    return head + records[1] + b"".join(block)


def cut_shapefile(stem, features):
    shp = open(stem + ".shp", "rb").read()
    shx = open(stem + ".shx", "rb").read()
    dbf = open(stem + ".dbf", "rb").read()
    total = (len(shx) - 100) // 8
    k = min(features, total)
    if k < total:
        end = struct.unpack(">i", shx[100 + 8 * k:104 + 8 * k])[0] * 2
    else:
        end = len(shp)
    shp = shp[:24] + struct.pack(">i", end // 2) + shp[28:end]
    shx_end = 100 + 8 * k
    shx = shx[:24] + struct.pack(">i", shx_end // 2) + shx[28:shx_end]
    header_size, record_size = struct.unpack("<HH", dbf[8:12])
    dbf = dbf[:4] + struct.pack("<I", k) + dbf[8:header_size + k * record_size] + b"\x1a"
    return shp, shx, dbf


def pack_shapefile(shp, shx, dbf, code_page):
    return bytes([1 if code_page else 0]) + struct.pack("<II", len(shp), len(shx)) + shp + shx + dbf


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


FORMULAS = {
    "head_count_total": "=B5+C5+D5+E5+B7+C7+D7+E7\n12\n3.5\n-4\n1500.25\n",
    "sum_ranges": "=SUM(B1:D2)\n1\n2\n3\n4\n5\n6\n=SUM(A1;B1,2)*(3-+4)\n",
    "chain_and_cycle": "=B1\n=C1\n=D1\n=A1\n=A1+1\n=$A$1*2\n",
    "errors": "=1/0\n=FOO(1)\n=A1:B2\n=Z999+1\n=AAA1\n=(1\ntexto\n=B2+1\n",
    "numbers": "1e308\n-0.004\n.5\n5.\n+7\n--1\n1,5\n=A1*A1\n",
    "deep_nesting": "=" + "(" * 300 + "1" + ")" * 300 + "\n=" + "-" * 300 + "1\n",
}


def main():
    bases = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build/bin", "bases")
    for name in ("agricola", "carne", "ganado", "ejecucion", "alcaldes"):
        write("record_file", name + ".verid", cut_record_file(os.path.join(bases, name + ".verid"), 5))
    for name, features in (("municipios", 2), ("caminos", 3), ("poblaciones", 12), ("capitalesdep", 9)):
        parts = cut_shapefile(os.path.join(bases, name), features)
        write("shapefile", name + ".bin", pack_shapefile(*parts, code_page=True))
    parts = cut_shapefile(os.path.join(bases, "rios_menores"), 2)
    write("shapefile", "rios_menores_no_cpg.bin", pack_shapefile(*parts, code_page=False))
    for name, text in FORMULAS.items():
        write("sheet_formula", name + ".txt", text.encode())


if __name__ == "__main__":
    main()
