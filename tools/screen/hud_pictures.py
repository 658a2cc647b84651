"""The play screen's pictures: white shapes that an Image's colour tints (raised buttons, round
buttons, cards, pills, bubbles, rings, stars, arrows), a few coloured ones (coin, clock) and the
loading backdrop. Each is made at the size it is shown at, so edges stay crisp; a picture is
written once however often it is used."""
import math

from uikit import raster
from uikit import shapes
from uikit.pictures import PictureSet
from uikit.raster import hex_rgb, mix, shade

WHITE = (1, 1, 1)


class Canvas(raster.Canvas):
    """A canvas whose shapes keep a clear border of `pad` pixels: textures repeat, so a shape
    touching one edge would bleed a thin line onto the opposite edge when filtered. Shapes are
    given in the full w x h frame and shrunk into the padded one."""

    def __init__(self, w, h, pad=2):
        super().__init__(w, h, fill=(1, 1, 1, 0))  # clear white: filtering blends edges toward white, not black
        self.pad, self.sx, self.sy = pad, (w - 2 * pad) / w, (h - 2 * pad) / h

    def shape(self, sdf, bbox, paint, alpha=1.0):
        p, sx, sy = self.pad, self.sx, self.sy
        k = min(sx, sy)

        def to(x, y):
            return (x - p) / sx, (y - p) / sy

        def padded_sdf(x, y):
            return sdf(*to(x, y)) * k
        paint2 = (lambda x, y: paint(*to(x, y))) if callable(paint) else paint
        x0, y0, x1, y1 = bbox
        super().shape(padded_sdf, (x0 * sx + p, y0 * sy + p, x1 * sx + p, y1 * sy + p), paint2, alpha)


_pictures = PictureSet(Canvas)
_register = _pictures.register
write_all = _pictures.write_all


def button(w, h, r=None):
    """A raised button: a lit face over a darker lip, with a soft shine across the top."""
    return _pictures.drawn("hud_btn_%dx%d" % (w, h), w, h, lambda c: shapes.raised_button(c, w, h, r, 0.62, 0.88, (0.05, 0.95, 0.36)))


def round_button(d):
    """A raised round button for the thumb controls."""
    def make():
        c = Canvas(d, d)
        lip = max(6, round(d * 0.07))
        c.circle(d / 2, d / 2, d / 2, (0.62, 0.62, 0.62))
        c.circle(d / 2, d / 2 - lip / 2, d / 2 - lip / 2, lambda x, y: mix(WHITE, (0.86, 0.86, 0.86), y / d))
        c.ellipse(d / 2, d * 0.3, d * 0.3, d * 0.14, WHITE, 0.35)
        return c.png()
    return _register("hud_round_%d" % d, make)


def disc(d):
    def make():
        c = Canvas(d, d)
        c.circle(d / 2, d / 2, d / 2, WHITE)
        return c.png()
    return _register("hud_disc_%d" % d, make)


def ring(d, width):
    def make():
        c = Canvas(d, d)
        c.shape(lambda x, y: abs(math.hypot(x - d / 2, y - d / 2) - (d - width) / 2) - width / 2, (0, 0, d, d), WHITE)
        return c.png()
    return _register("hud_ring_%d_%d" % (d, width), make)


def stick_base(d):
    """The joystick's well: a see-through disc with a firm rim and four direction marks."""
    def make():
        c = Canvas(d, d)
        m = d / 2
        c.circle(m, m, m, WHITE, 0.35)
        c.shape(lambda x, y: abs(math.hypot(x - m, y - m) - (m - 5)) - 4, (0, 0, d, d), WHITE, 0.95)
        s = d * 0.06
        e = d * 0.07
        for pts in ([(m, e), (m - s, e + s), (m + s, e + s)], [(m, d - e), (m - s, d - e - s), (m + s, d - e - s)],
                    [(e, m), (e + s, m - s), (e + s, m + s)], [(d - e, m), (d - e - s, m - s), (d - e - s, m + s)]):
            c.polygon(pts, WHITE, 0.95)
        return c.png()
    return _register("hud_stick_%d" % d, make)


def knob(d):
    """The joystick's knob: a domed cap."""
    def make():
        c = Canvas(d, d)
        m = d / 2
        c.circle(m, m, m, (0.7, 0.7, 0.7))
        c.circle(m, m - d * 0.03, m * 0.92, lambda x, y: mix(WHITE, (0.86, 0.86, 0.86), y / d))
        c.shape(lambda x, y: abs(math.hypot(x - m, y - m + d * 0.03) - m * 0.55) - 3, (0, 0, d, d), (0.8, 0.8, 0.8))
        c.ellipse(m, d * 0.3, m * 0.55, d * 0.12, WHITE, 0.5)
        return c.png()
    return _register("hud_knob_%d" % d, make)


def card(w, h, r=44, border=8):
    """A panel card: a plain face with a darker rim along the bottom, like a thick sheet."""
    def make():
        c = Canvas(w, h)
        c.rrect(0, 0, w, h, r, (0.78, 0.78, 0.78))
        c.rrect(border, border, w - border, h - border * 2.2, r - border / 2, WHITE)
        return c.png()
    return _register("hud_card_%dx%d" % (w, h), make)


def flat(w, h, r=None):
    """A plain rounded rectangle (pills, badges, strips)."""
    r = h / 2 if r is None else r
    return _pictures.drawn("hud_flat_%dx%d_%d" % (w, h, r), w, h, lambda c: shapes.flat(c, w, h, r))


def ribbon(w, h):
    """A title ribbon: a band with folded tails behind both ends."""
    def make():
        c = Canvas(w, h)
        tail, fold = h * 0.55, h * 0.22
        dark = (0.62, 0.62, 0.62)
        for side in (0, 1):
            x0 = 0 if side == 0 else w - tail * 1.6
            x1 = x0 + tail * 1.6
            notch = x0 + tail * 0.45 if side == 0 else x1 - tail * 0.45
            edge, inner = (x0, x1) if side == 0 else (x1, x0)
            c.polygon([(edge, fold), (inner, fold), (inner, h), (edge, h), (notch, (fold + h) / 2)], dark)
        c.rrect(tail * 0.9, 0, w - tail * 0.9, h - fold, h * 0.16, WHITE)
        c.polygon([(tail * 0.9, h - fold), (tail * 1.6, h - fold), (tail * 1.6, h)], (0.45, 0.45, 0.45))
        c.polygon([(w - tail * 0.9, h - fold), (w - tail * 1.6, h - fold), (w - tail * 1.6, h)], (0.45, 0.45, 0.45))
        c.rrect(tail * 1.1, h * 0.08, w - tail * 1.1, h * 0.3, h * 0.1, WHITE, 0.3)
        return c.png()
    return _register("hud_ribbon_%dx%d" % (w, h), make)


def bubble(w, h, tip):
    """A speech bubble with a pointer on one side ("down", "up", "left", "right")."""
    return _pictures.drawn("hud_bubble_%dx%d_%s" % (w, h, tip), w, h, lambda c: shapes.bubble(c, w, h, tip))


def bubble_tip(w, h):
    """A bubble's pointer on its own, pointing down: for a bubble whose pointer shows only at times."""
    return _pictures.drawn("hud_bubble_tip_%dx%d" % (w, h), w, h, lambda c: c.polygon([(0, 0), (w, 0), (w / 2, h)], WHITE))


def star(d):
    return _pictures.drawn("hud_star_%d" % d, d, d, lambda c: shapes.star(c, d))


def burst(d, rays=16):
    """Soft rays around a centre, behind praise and rewards."""
    def make():
        c = Canvas(d, d)
        m = d / 2
        for i in range(rays):
            a0 = math.radians(i * 360 / rays)
            a1 = a0 + math.radians(360 / rays * 0.45)
            pts = [(m, m), (m + m * math.cos(a0), m + m * math.sin(a0)), (m + m * math.cos(a1), m + m * math.sin(a1))]
            c.polygon(pts, WHITE, 0.55)
        c.circle(m, m, m * 0.35, WHITE, 0.5)
        return c.png()
    return _register("hud_burst_%d" % d, make)


def arrow(w, h, both=False):
    """An upward arrow (or an up-and-down one) for the hints."""
    def make():
        c = Canvas(w, h)
        head = w * 0.9
        shaft = w * 0.34
        c.polygon([(w / 2, 0), (w, head), (0, head)], WHITE)
        end = h - head if both else h
        c.rrect(w / 2 - shaft / 2, head * 0.8, w / 2 + shaft / 2, end + (head * 0.2 if both else 0), shaft / 2, WHITE)
        if both:
            c.polygon([(w / 2, h), (w, h - head), (0, h - head)], WHITE)
        return c.png()
    return _register("hud_arrow_%dx%d%s" % (w, h, "_both" if both else ""), make)


def _capsule(ax, ay, bx, by, r):
    def sdf(x, y):
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
        return math.hypot(x - ax - ex * t, y - ay - ey * t) - r
    return sdf, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)


def hand_icon(d):
    """An open hand reaching to take something (white, tinted by its Image)."""
    def make():
        c = Canvas(d, d)
        u = d / 100
        c.rrect(30 * u, 44 * u, 76 * u, 92 * u, 16 * u, WHITE)
        for x, top in ((36, 14), (48, 8), (60, 11), (71, 20)):
            sdf, box = _capsule(x * u, top * u, x * u, 56 * u, 5.6 * u)
            c.shape(sdf, box, WHITE)
        sdf, box = _capsule(31 * u, 72 * u, 14 * u, 48 * u, 6.5 * u)
        c.shape(sdf, box, WHITE)
        return c.png()
    return _register("hud_hand_%d" % d, make)


def door_icon(d):
    """A door standing open in its frame (white, tinted by its Image)."""
    def make():
        c = Canvas(d, d)
        u = d / 100
        c.ring_rrect(24 * u, 8 * u, 76 * u, 94 * u, 4 * u, 7 * u, WHITE)
        c.rrect(24 * u, 8 * u, 76 * u, 94 * u, 4 * u, WHITE, 0.25)
        c.polygon([(27 * u, 11 * u), (58 * u, 20 * u), (58 * u, 97 * u), (27 * u, 91 * u)], WHITE)
        return c.png()
    return _register("hud_door_%d" % d, make)


def coin(d):
    """A gold coin with a star in its face (coloured, shown with a white Image)."""
    return _pictures.drawn("hud_coin_%d" % d, d, d, lambda c: shapes.coin(c, d))


def clock(d):
    """An alarm clock (coloured): the respawn offer's picture."""
    def make():
        c = Canvas(d, d)
        m = d / 2
        red, face, ink = hex_rgb("#EF4B4B"), hex_rgb("#FFF8EC"), hex_rgb("#4A2A1A")
        for sx in (-1, 1):
            c.circle(m + sx * d * 0.3, d * 0.16, d * 0.13, shade(red, 0.85))
        c.circle(m, m + d * 0.04, d * 0.43, red)
        c.circle(m, m + d * 0.04, d * 0.34, face)
        for i in range(12):
            a = math.radians(i * 30)
            r0, r1 = d * 0.27, d * (0.31 if i % 3 else 0.32)
            x0, y0 = m + r0 * math.sin(a), m + d * 0.04 - r0 * math.cos(a)
            x1, y1 = m + r1 * math.sin(a), m + d * 0.04 - r1 * math.cos(a)
            c.circle((x0 + x1) / 2, (y0 + y1) / 2, d * (0.018 if i % 3 else 0.026), ink)
        cy = m + d * 0.04
        c.rrect(m - d * 0.022, cy - d * 0.22, m + d * 0.022, cy + d * 0.02, d * 0.02, ink)
        c.polygon([(m - d * 0.02, cy - d * 0.015), (m + d * 0.02, cy + d * 0.015), (m + d * 0.17, cy + d * 0.1),
                   (m + d * 0.15, cy + d * 0.13)], ink)
        c.circle(m, cy, d * 0.04, red)
        return c.png()
    return _register("hud_clock_%d" % d, make)


def backdrop(w=960, h=540):
    """The loading screen's sky: a warm morning gradient, soft hills and the family's house."""
    def make():
        top, low = hex_rgb("#6EC6F5"), hex_rgb("#FFE2B8")
        # Full bleed: it covers the screen in its own shape, so a 4:3 window shows only its middle
        # three quarters across and a 21:9 one its middle three quarters down; the sun, the hills
        # and the house stand inside both.
        c = raster.Canvas(w, h)
        c.shape(lambda x, y: -1, (0, 0, w, h), lambda x, y: mix(top, low, y / h))
        c.circle(w * 0.24, h * 0.22, h * 0.09, hex_rgb("#FFE27A"))
        c.circle(w * 0.2, h * 1.49, h * 0.72, hex_rgb("#8FD27A"))
        c.circle(w * 0.79, h * 1.56, h * 0.78, hex_rgb("#6FBE5C"))
        hx, hy, s = w * 0.79, h * 0.79, h * 0.1  # the house stands on the right hill
        c.polygon([(hx - s * 1.25, hy - s * 0.95), (hx, hy - s * 2.0), (hx + s * 1.25, hy - s * 0.95)], hex_rgb("#EF5B4B"))
        c.rrect(hx - s, hy - s, hx + s, hy + s * 0.2, 2, hex_rgb("#FFF4DC"))
        c.rrect(hx - s * 0.22, hy - s * 0.45, hx + s * 0.22, hy + s * 0.2, 2, hex_rgb("#9A6236"))
        for wx in (hx - s * 0.62, hx + s * 0.62):
            c.rrect(wx - s * 0.2, hy - s * 0.72, wx + s * 0.2, hy - s * 0.35, 1, hex_rgb("#8FD3F5"))
        return c.png()
    return _register("hud_backdrop", make)
