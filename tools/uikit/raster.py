"""A tiny RGBA canvas with anti-aliased shapes drawn from signed distances, and a PNG writer.
Pure standard library, so the menu's pictures build anywhere Python does."""
import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(c, k):
    return tuple(clamp(x * k) for x in c)


class Canvas:
    """Pixels as floats, straight alpha; (0, 0) is the top-left corner, y grows down."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, rgb, a):
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (rgb[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def shape(self, sdf, bbox, paint, alpha=1.0):
        """Fills where sdf(x, y) < 0, softened over one pixel. paint is a colour or f(x, y) -> colour."""
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        solid = not callable(paint)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                cov = clamp(0.5 - sdf(cx, cy))
                if cov <= 0:
                    continue
                self.blend(x, y, paint if solid else paint(cx, cy), cov * alpha)

    # Shapes in pixel units.
    def circle(self, cx, cy, r, paint, alpha=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), paint, alpha)

    def ellipse(self, cx, cy, rx, ry, paint, alpha=1.0):
        k = min(rx, ry)

        def sdf(x, y):
            nx, ny = (x - cx) / rx, (y - cy) / ry
            return (math.hypot(nx, ny) - 1) * k
        self.shape(sdf, (cx - rx, cy - ry, cx + rx, cy + ry), paint, alpha)

    def rrect(self, x0, y0, x1, y1, r, paint, alpha=1.0):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2, (y1 - y0) / 2
        r = min(r, hx, hy)
        self.shape(lambda x, y: rrect_sdf(x - cx, y - cy, hx, hy, r), (x0, y0, x1, y1), paint, alpha)

    def ring_rrect(self, x0, y0, x1, y1, r, width, paint, alpha=1.0):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2, (y1 - y0) / 2
        r = min(r, hx, hy)
        self.shape(lambda x, y: abs(rrect_sdf(x - cx, y - cy, hx - width / 2, hy - width / 2, max(0, r - width / 2))) - width / 2,
                   (x0, y0, x1, y1), paint, alpha)

    def polygon(self, pts, paint, alpha=1.0):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shape(lambda x, y: polygon_sdf(x, y, pts), (min(xs), min(ys), max(xs), max(ys)), paint, alpha)

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw += bytes(int(round(clamp(v) * 255)) for v in p)
        return png_bytes(self.w, self.h, bytes(raw))


def rrect_sdf(px, py, hx, hy, r):
    qx, qy = abs(px) - (hx - r), abs(py) - (hy - r)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def polygon_sdf(x, y, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey or 1))
        d = min(d, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
            inside = not inside
    return -d if inside else d


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def png_bytes(w, h, raw):
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
