"""The menu's pictures: white shapes that an Image's colour tints (buttons with a bevel, panels,
frames, bubbles, stars), a few coloured icons, and the sky backdrop. Each is made at the size it
is shown at, so corners stay round; a picture is written once however often it is used."""
import math

from uikit import shapes
from uikit.pictures import PictureSet
from uikit.raster import Canvas, hex_rgb, mix

_pictures = PictureSet(Canvas)
_register = _pictures.register
write_all = _pictures.write_all


def button(w, h, r=None):
    """A raised button: a lit face over a darker lip along the bottom edge."""
    return _pictures.drawn("menu_btn_%dx%d" % (w, h), w, h, lambda c: shapes.raised_button(c, w, h, r, 0.66, 0.9, (0.04, 0.96, 0.34)))


def panel(w, h, r=36, border=6):
    """A card: a plain face with a slightly darker rim."""
    def make():
        c = Canvas(w, h)
        c.rrect(0, 0, w, h, r, (0.8, 0.8, 0.8))
        c.rrect(border, border, w - border, h - border, r - border / 2, (1, 1, 1))
        return c.png()
    return _register("menu_panel_%dx%d" % (w, h), make)


def flat(w, h, r=None):
    """A plain rounded rectangle (pills, badges, strips)."""
    r = h / 2 if r is None else r
    return _pictures.drawn("menu_flat_%dx%d_%d" % (w, h, r), w, h, lambda c: shapes.flat(c, w, h, r))


def frame(w, h, r, width):
    """A rounded outline, clear inside: the current-level marker."""
    def make():
        c = Canvas(w, h)
        c.ring_rrect(0, 0, w, h, r, width, (1, 1, 1))
        return c.png()
    return _register("menu_frame_%dx%d" % (w, h), make)


def circle(d):
    def make():
        c = Canvas(d, d)
        lip = max(6, round(d * 0.08))
        c.circle(d / 2, d / 2, d / 2, (0.66, 0.66, 0.66))
        c.circle(d / 2, d / 2 - lip / 2, d / 2 - lip / 2, (1, 1, 1))
        return c.png()
    return _register("menu_circle_%d" % d, make)


def bubble(w, h, tip):
    """A speech bubble with a pointer on one side ("down", "up", "left", "right")."""
    return _pictures.drawn("menu_bubble_%dx%d_%s" % (w, h, tip), w, h, lambda c: shapes.bubble(c, w, h, tip, pad=2))


def star(d):
    return _pictures.drawn("menu_star_%d" % d, d, d, lambda c: shapes.star(c, d))


def coin(d):
    """A gold coin with a star in its face (coloured, shown with a white Image)."""
    return _pictures.drawn("menu_coin_%d" % d, d, d, lambda c: shapes.coin(c, d))


def padlock(d):
    """A padlock (white, tinted by its Image)."""
    def make():
        c = Canvas(d, d)
        c.ring_rrect(d * 0.26, d * 0.06, d * 0.74, d * 0.6, d * 0.24, d * 0.1, (0.85, 0.85, 0.85))
        c.rrect(d * 0.14, d * 0.4, d * 0.86, d * 0.96, d * 0.12, (1, 1, 1))
        c.circle(d / 2, d * 0.63, d * 0.08, (0.55, 0.55, 0.55))
        c.rrect(d * 0.46, d * 0.64, d * 0.54, d * 0.82, d * 0.03, (0.55, 0.55, 0.55))
        return c.png()
    return _register("menu_lock_%d" % d, make)


def house_icon(d):
    def make():
        c = Canvas(d, d)
        c.polygon([(d * 0.5, d * 0.06), (d * 0.96, d * 0.46), (d * 0.04, d * 0.46)], (1, 1, 1))
        c.rrect(d * 0.14, d * 0.4, d * 0.86, d * 0.94, d * 0.04, (1, 1, 1))
        c.rrect(d * 0.42, d * 0.6, d * 0.58, d * 0.94, d * 0.03, (0.72, 0.72, 0.72))
        c.rrect(d * 0.22, d * 0.52, d * 0.36, d * 0.66, d * 0.02, (0.72, 0.72, 0.72))
        c.rrect(d * 0.64, d * 0.52, d * 0.78, d * 0.66, d * 0.02, (0.72, 0.72, 0.72))
        return c.png()
    return _register("menu_house_%d" % d, make)


def backdrop(w=960, h=540):
    """A sunny sky over green hills with a little house: behind every panel."""
    def make():
        c = Canvas(w, h)
        top, low = hex_rgb("#6EC6F0"), hex_rgb("#D9F3FF")
        for y in range(h):
            col = mix(top, low, min(1, y / (h * 0.75)))
            for x in range(w):
                c.px[y * w + x] = [col[0], col[1], col[2], 1.0]
        c.circle(w * 0.84, h * 0.2, 70, hex_rgb("#FFF3B0"), 0.5)
        c.circle(w * 0.84, h * 0.2, 48, hex_rgb("#FFE066"))
        for cx, cy, s in ((w * 0.09, h * 0.36, 0.9), (w * 0.5, h * 0.05, 0.6), (w * 0.93, h * 0.44, 0.7)):
            for dx, dy, r in ((-40, 8, 30), (0, 0, 40), (42, 10, 28), (-10, 18, 30), (20, 18, 30)):
                c.circle(cx + dx * s, cy + dy * s, r * s, (1, 1, 1), 0.95)
        far, near = hex_rgb("#8FD17A"), hex_rgb("#5DB95A")
        c.shape(lambda x, y: (h * 0.66 + 28 * math.sin(x / w * 5.5 + 0.7)) - y, (0, h * 0.55, w, h), far)
        hx, hy = w * 0.72, h * 0.6
        c.rrect(hx - 58, hy - 30, hx + 58, hy + 52, 6, hex_rgb("#FFF4E0"))
        c.polygon([(hx - 74, hy - 26), (hx + 74, hy - 26), (hx, hy - 86)], hex_rgb("#E4574B"))
        c.rrect(hx - 14, hy + 8, hx + 14, hy + 52, 4, hex_rgb("#A0623A"))
        c.rrect(hx - 46, hy - 10, hx - 24, hy + 12, 3, hex_rgb("#8ED3F5"))
        c.rrect(hx + 24, hy - 10, hx + 46, hy + 12, 3, hex_rgb("#8ED3F5"))
        c.shape(lambda x, y: (h * 0.76 + 22 * math.sin(x / w * 4.0 + 2.4)) - y, (0, h * 0.6, w, h), near)
        for tx in (w * 0.08, w * 0.3, w * 0.93):
            ty = h * 0.74 + 22 * math.sin(tx / w * 4.0 + 2.4)
            c.rrect(tx - 6, ty - 30, tx + 6, ty + 6, 3, hex_rgb("#8A5A36"))
            c.circle(tx, ty - 46, 30, hex_rgb("#3F9A4A"))
        return c.png()
    return _register("menu_backdrop", make)
