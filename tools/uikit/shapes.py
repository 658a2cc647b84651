"""Shapes both screens draw the same way, onto whichever canvas the screen's pictures use; they
are white (an Image's colour tints them) unless they say otherwise."""
from uikit.raster import hex_rgb, mix, shade, star_points

WHITE = (1, 1, 1)


def raised_button(c, w, h, r, lip_grey, face_low, shine):
    """A lit face over a darker lip along the bottom edge, with a shine across the top; `shine`
    is its (left, right, lower) edges as fractions of the button. `r` None: rounded to at most
    40 pixels."""
    r = min(h / 2, 40) if r is None else r
    lip = max(8, round(h * 0.09))
    c.rrect(0, 0, w, h, r, (lip_grey,) * 3)
    c.rrect(0, 0, w, h - lip, r, lambda x, y: mix(WHITE, (face_low,) * 3, y / h))
    c.rrect(w * shine[0], h * 0.1, w * shine[1], h * shine[2], r * 0.5, WHITE, 0.35)


def flat(c, w, h, r):
    """A plain rounded plate."""
    c.rrect(0, 0, w, h, r, WHITE)


def bubble(c, w, h, tip, pad=0):
    """A speech bubble with a pointer on one side ("down", "up", "left", "right"), `pad` pixels
    clear of each edge (a canvas that does not keep a border itself: textures repeat, so paint on
    one edge bleeds onto the opposite one)."""
    t = 34
    x0, y0, x1, y1 = pad, pad, w - pad, h - pad
    box = {"down": (x0, y0, x1, y1 - t), "up": (x0, y0 + t, x1, y1), "left": (x0 + t, y0, x1, y1),
           "right": (x0, y0, x1 - t, y1)}[tip]
    c.rrect(*box, 30, WHITE)
    cx, cy = w / 2, h / 2
    pts = {"down": [(cx - 30, y1 - t - 2), (cx + 30, y1 - t - 2), (cx, y1)],
           "up": [(cx - 30, y0 + t + 2), (cx + 30, y0 + t + 2), (cx, y0)],
           "left": [(x0 + t + 2, cy - 30), (x0 + t + 2, cy + 30), (x0, cy)],
           "right": [(x1 - t - 2, cy - 30), (x1 - t - 2, cy + 30), (x1, cy)]}[tip]
    c.polygon(pts, WHITE)


def star(c, d):
    c.polygon(star_points(d / 2, d * 0.53, d * 0.5, d * 0.22), WHITE)


def coin(c, d):
    """A gold coin with a star in its face (coloured, shown with a white Image)."""
    gold, dark = hex_rgb("#FFC933"), hex_rgb("#D98E04")
    c.circle(d / 2, d / 2, d / 2, dark)
    c.circle(d / 2, d / 2 - d * 0.03, d * 0.46, gold)
    c.circle(d / 2, d / 2 - d * 0.03, d * 0.34, shade(gold, 0.92))
    c.polygon(star_points(d / 2, d / 2 - d * 0.02, d * 0.22, d * 0.1), hex_rgb("#FFF2B0"))
