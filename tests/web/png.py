"""Reads 8-bit RGB and RGBA PNG files (what browsers and SDL write) with the standard library."""
import struct
import zlib


def read_png(data):
    """Returns (width, height, channels, rows): rows of bytes, `channels` bytes a pixel."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour})")
    n = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), width * n, [], bytearray(width * n)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = row[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(row)
        prev = row
    return width, height, n, rows


def block_means(image, columns, lines):
    """The mean RGB of each cell of a columns x lines grid, row by row from the top."""
    width, height, n, rows = image
    out = []
    for j in range(lines):
        for i in range(columns):
            x0, x1 = i * width // columns, (i + 1) * width // columns
            y0, y1 = j * height // lines, (j + 1) * height // lines
            total, count = [0, 0, 0], 0
            # Every fourth pixel each way is plenty for a cell's mean.
            for y in range(y0, y1, 4):
                row = rows[y]
                for x in range(x0, x1, 4):
                    for k in range(3):
                        total[k] += row[x * n + k]
                    count += 1
            out.append(tuple(t / max(1, count) for t in total))
    return out
