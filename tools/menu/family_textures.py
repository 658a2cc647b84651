"""The three families' texture sets (eight tiling textures each, put onto the shared family
materials by the menu) and the portrait each family slot of the menu shows. Every family has
its own skin tone, hair and clothes colours and patterns."""
import math

from uikit.raster import Canvas, clamp, hex_rgb, mix, polygon_sdf, shade, star_points

SIZE = 128  # texture side in pixels; each texture tiles

# The roles, in the order of the Family_Texture record, with the texture name suffix.
ROLES = [
    ("Father_Texture_home", "father_home"),
    ("Father_Texture_Bussiness", "father_business"),
    ("Daughter_Texture_home", "daughter_home"),
    ("Daughter_Texture_school", "daughter_school"),
    ("Mother_Texture", "mother"),
    ("Mother_Arm_Texture", "mother_arm"),
    ("Baby_Texture", "baby"),
    ("Baby__Hair_Texture", "baby_hair"),
]


def texture_name(family, suffix):
    return "family%d_%s" % (family, suffix)


# --- tiling patterns on u, v in 0..1; px is one pixel in u units, for soft edges ---------------

def hash01(i, j, seed):
    h = (i * 374761393 + j * 668265263 + seed * 2246822519) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    return ((h ^ (h >> 16)) & 0xffffff) / float(0xffffff)


def noise(u, v, cells, seed):
    x, y = u * cells, v * cells
    x0, y0 = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - x0, y - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return hash01(i % cells, j % cells, seed)
    a, b, c, d = at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)
    top, bottom = a + (b - a) * fx, c + (d - c) * fx
    return top + (bottom - top) * fy


def weave(u, v):
    """A fine plain weave that keeps cloth from looking like paint."""
    n = 32
    x, y = u * n, v * n
    over = (int(x) + int(y)) % 2 == 0
    across = (y % 1) if over else (x % 1)
    return 0.93 + 0.07 * math.sin(across * math.pi)


def band(t, centre, half, px):
    """Coverage of a band of half-width `half` around `centre` on a repeating 0..1 axis."""
    d = abs(((t - centre + 0.5) % 1.0) - 0.5) - half
    return clamp(0.5 - d / px)


def plaid(base, c1, c2, n=4):
    def f(u, v, px):
        k1 = max(band(u * n % 1, 0.25, 0.09, px * n), band(v * n % 1, 0.25, 0.09, px * n))
        k2 = max(band(u * n % 1, 0.7, 0.03, px * n), band(v * n % 1, 0.7, 0.03, px * n))
        both = band(u * n % 1, 0.25, 0.09, px * n) * band(v * n % 1, 0.25, 0.09, px * n)
        c = mix(base, c1, k1 * 0.75)
        c = mix(c, shade(c1, 0.7), both * 0.6)
        return mix(c, c2, k2)
    return f


def stripes(base, stripe, n=6, half=0.22, vertical=False):
    def f(u, v, px):
        t = u if vertical else v
        return mix(base, stripe, band(t * n % 1, 0.5, half, px * n))
    return f


def pinstripe(base, line, n=10):
    def f(u, v, px):
        k = band(u * n % 1, 0.5, 0.04, px * n)
        return mix(shade(base, 0.96 + 0.04 * noise(u, v, 16, 3)), line, k * 0.8)
    return f


def tweed(base, fleck1, fleck2):
    def f(u, v, px):
        x, y = int(u * SIZE), int(v * SIZE)
        r = hash01(x, y, 11)
        c = shade(base, 0.88 + 0.18 * noise(u, v, 8, 5))
        if r > 0.93:
            c = mix(c, fleck1, 0.7)
        elif r < 0.05:
            c = mix(c, fleck2, 0.6)
        herring = band((u * 8 + (v * 16 % 1 if int(v * 16) % 2 else 1 - v * 16 % 1) * 0.5) % 1, 0.5, 0.15, px * 8)
        return shade(c, 0.94 + 0.08 * herring)
    return f


def tartan(base, c1, c2, n=3):
    def f(u, v, px):
        a = max(band(u * n % 1, 0.3, 0.12, px * n), band(v * n % 1, 0.3, 0.12, px * n))
        b = max(band(u * n % 1, 0.75, 0.025, px * n), band(v * n % 1, 0.75, 0.025, px * n))
        cross = band(u * n % 1, 0.3, 0.12, px * n) * band(v * n % 1, 0.3, 0.12, px * n)
        c = mix(base, c1, a * 0.55)
        c = mix(c, shade(c1, 0.6), cross * 0.5)
        return mix(c, c2, b * 0.9)
    return f


def polka(base, dot, n=6, r=0.2, offset=True):
    def f(u, v, px):
        y = v * n
        row = int(math.floor(y))
        x = u * n + (0.5 if offset and row % 2 else 0)
        d = math.hypot(x % 1 - 0.5, y % 1 - 0.5) - r
        return mix(base, dot, clamp(0.5 - d / (px * n)))
    return f


def floral(base, petal, centre, n=4):
    def f(u, v, px):
        y = v * n
        row = int(math.floor(y))
        x = u * n + (0.5 if row % 2 else 0)
        cx, cy = x % 1 - 0.5, y % 1 - 0.5
        s = px * n
        k = 0.0
        for i in range(5):
            a = i * 2 * math.pi / 5 - math.pi / 2
            k = max(k, clamp(0.5 - (math.hypot(cx - 0.16 * math.cos(a), cy - 0.16 * math.sin(a)) - 0.11) / s))
        c = mix(base, petal, k)
        return mix(c, centre, clamp(0.5 - (math.hypot(cx, cy) - 0.07) / s))
    return f


def starry(base, star, n=4):
    pts = star_points(0.5, 0.5, 0.3, 0.13)

    def f(u, v, px):
        y = v * n
        row = int(math.floor(y))
        x = u * n + (0.5 if row % 2 else 0)
        d = polygon_sdf(x % 1, y % 1, pts)
        return mix(base, star, clamp(0.5 - d / (px * n)))
    return f


def skin(tone):
    def f(u, v, px):
        return shade(tone, 0.95 + 0.06 * noise(u, v, 6, 9) + 0.02 * noise(u, v, 24, 4))
    return f


def hair(base, shine):
    def f(u, v, px):
        wave = math.sin((u * 12 + 0.6 * math.sin(v * 2 * math.pi)) * 2 * math.pi)
        strand = noise(u, v * 0.25, 32, 7)
        c = shade(base, 0.85 + 0.15 * strand)
        return mix(c, shine, clamp(wave * 0.5 + 0.5) * 0.22)
    return f


def cloth(pattern):
    def f(u, v, px):
        return shade(pattern(u, v, px), weave(u, v))
    return f


H = hex_rgb
FAMILIES = [
    {   # 0: the Sunnys: fair skin, golden hair, blues and sunny yellows
        "name": "THE SUNNYS",
        "backdrop": H("#FFE9A8"),
        "skin": H("#F6D2B4"), "hair": H("#E2B04A"), "hair_dad": H("#8A5A2B"),
        "father_home": cloth(plaid(H("#3E7CC9"), H("#9CC7F0"), H("#FFFFFF"))),
        "father_business": cloth(pinstripe(H("#3A4150"), H("#AEB6C6"))),
        "daughter_home": cloth(polka(H("#F27BA6"), H("#FFFFFF"))),
        "daughter_school": cloth(tartan(H("#263B7A"), H("#C8353E"), H("#F5D34A"))),
        "mother": cloth(floral(H("#8E3F8C"), H("#FFB8D9"), H("#FFE36B"))),
        "mother_arm": skin(H("#F6D2B4")),
        "baby": cloth(polka(H("#FFE45C"), H("#FF9F2E"), n=4, r=0.16)),
        "baby_hair": hair(H("#E9BE5C"), H("#FFF0B8")),
    },
    {   # 1: the Maples: deep brown skin, black curls, greens and oranges
        "name": "THE MAPLES",
        "backdrop": H("#CDEFC4"),
        "skin": H("#8A5636"), "hair": H("#23170F"), "hair_dad": H("#1A120C"),
        "father_home": cloth(stripes(H("#2F8F4E"), H("#BFE7A6"), n=6, half=0.16)),
        "father_business": cloth(tweed(H("#2B3E66"), H("#8FA8D8"), H("#12192A"))),
        "daughter_home": cloth(floral(H("#FFC83D"), H("#FF6F3C"), H("#FFFFFF"))),
        "daughter_school": cloth(tartan(H("#1F5A3A"), H("#3C8C5C"), H("#E8E2D0"))),
        "mother": cloth(stripes(H("#E8692E"), H("#FFE1C2"), n=5, half=0.12, vertical=True)),
        "mother_arm": skin(H("#8A5636")),
        "baby": cloth(stripes(H("#9BE3C8"), H("#FFFFFF"), n=8, half=0.2)),
        "baby_hair": hair(H("#2A1B12"), H("#6B4A36")),
    },
    {   # 2: the Berrys: warm tan skin, dark brown hair, purples, berry reds and sky blue
        "name": "THE BERRYS",
        "backdrop": H("#E8D6FF"),
        "skin": H("#C58B5E"), "hair": H("#4A2A1A"), "hair_dad": H("#2E1B12"),
        "father_home": cloth(plaid(H("#C8362F"), H("#F2A13A"), H("#2B2B2B"), n=3)),
        "father_business": cloth(tweed(H("#6B4A33"), H("#D9B38A"), H("#2E2018"))),
        "daughter_home": cloth(starry(H("#7B4FD1"), H("#FFE066"))),
        "daughter_school": cloth(tartan(H("#7A1F3A"), H("#9A9AA6"), H("#FFFFFF"))),
        "mother": cloth(polka(H("#1FA3A3"), H("#FFF3C9"), n=6, r=0.14)),
        "mother_arm": skin(H("#C58B5E")),
        "baby": cloth(starry(H("#8CCBFF"), H("#FFFFFF"), n=2)),
        "baby_hair": hair(H("#4A2A1A"), H("#8A5A3A")),
    },
]


def texture_png(fn):
    c = Canvas(SIZE, SIZE)
    px = 1.0 / SIZE
    for y in range(SIZE):
        for x in range(SIZE):
            rgb = fn((x + 0.5) / SIZE, (y + 0.5) / SIZE, px)
            c.px[y * SIZE + x] = [rgb[0], rgb[1], rgb[2], 1.0]
    return c.png()


# --- portraits ---------------------------------------------------------------------------------

PORTRAIT = 420


def textured(fn, scale):
    """Paint that samples a tiling texture at `scale` pixels per tile."""
    return lambda x, y: fn((x / scale) % 1, (y / scale) % 1, 1.0 / scale)


def person(c, fam, cx, feet, height, top, hair_col, style, legs=None, skirt=False):
    """A friendly cartoon figure standing on `feet`, `height` pixels tall, centred on cx."""
    s = height / 100.0
    skin_c = fam["skin"]
    head_r = 15 * s
    head_y = feet - height + head_r
    body_top, body_bot = head_y + head_r + 2 * s, feet - 38 * s
    w = 30 * s
    # legs and shoes
    leg_paint = legs or H("#4B4F63")
    c.rrect(cx - w * 0.42, body_bot - 4 * s, cx - w * 0.06, feet - 4 * s, 5 * s, leg_paint)
    c.rrect(cx + w * 0.06, body_bot - 4 * s, cx + w * 0.42, feet - 4 * s, 5 * s, leg_paint)
    c.rrect(cx - w * 0.5, feet - 7 * s, cx - w * 0.02, feet, 3.5 * s, H("#3A2A22"))
    c.rrect(cx + w * 0.02, feet - 7 * s, cx + w * 0.5, feet, 3.5 * s, H("#3A2A22"))
    # arms behind the body
    c.rrect(cx - w / 2 - 8 * s, body_top + 3 * s, cx - w / 2 + 3 * s, body_bot + 2 * s, 5 * s, top)
    c.rrect(cx + w / 2 - 3 * s, body_top + 3 * s, cx + w / 2 + 8 * s, body_bot + 2 * s, 5 * s, top)
    c.circle(cx - w / 2 - 2.5 * s, body_bot + 3 * s, 5 * s, skin_c)
    c.circle(cx + w / 2 + 2.5 * s, body_bot + 3 * s, 5 * s, skin_c)
    # body, a skirt for a dress
    c.rrect(cx - w / 2, body_top, cx + w / 2, body_bot + 4 * s, 9 * s, top)
    if skirt:
        c.polygon([(cx - w / 2, body_bot - 12 * s), (cx + w / 2, body_bot - 12 * s),
                   (cx + w * 0.75, body_bot + 14 * s), (cx - w * 0.75, body_bot + 14 * s)], top)
    # neck and head
    c.rrect(cx - 4 * s, head_y + head_r - 4 * s, cx + 4 * s, body_top + 3 * s, 2 * s, shade(skin_c, 0.9))
    if style == "long":
        c.rrect(cx - head_r * 1.15, head_y - head_r * 0.4, cx + head_r * 1.15, head_y + head_r * 1.6, head_r * 0.7, hair_col)
    c.circle(cx, head_y, head_r, skin_c)
    # hair on top
    if style in ("long", "short", "pony", "baby"):
        k = {"long": 1.08, "short": 1.04, "pony": 1.06, "baby": 0.8}[style]
        c.shape(lambda x, y: max(math.hypot(x - cx, y - (head_y - 1 * s)) - head_r * k, y - (head_y - head_r * 0.15)),
                (cx - head_r * 1.2, head_y - head_r * 1.2, cx + head_r * 1.2, head_y + 1), hair_col)
    if style == "pony":
        c.circle(cx + head_r * 1.05, head_y - head_r * 0.1, head_r * 0.42, hair_col)
        c.circle(cx - head_r * 1.05, head_y - head_r * 0.1, head_r * 0.42, hair_col)
    if style == "baby":
        c.circle(cx, head_y - head_r * 0.95, head_r * 0.28, hair_col)
    # face
    eye = H("#2A1D18")
    c.circle(cx - head_r * 0.38, head_y + head_r * 0.05, head_r * 0.12, eye)
    c.circle(cx + head_r * 0.38, head_y + head_r * 0.05, head_r * 0.12, eye)
    c.circle(cx - head_r * 0.62, head_y + head_r * 0.38, head_r * 0.16, H("#F08A8A"), 0.45)
    c.circle(cx + head_r * 0.62, head_y + head_r * 0.38, head_r * 0.16, H("#F08A8A"), 0.45)
    # smile: the lower part of a ring
    r_out, r_in, my = head_r * 0.42, head_r * 0.3, head_y + head_r * 0.18
    c.shape(lambda x, y: max(math.hypot(x - cx, y - my) - r_out, r_in - math.hypot(x - cx, y - my), my + head_r * 0.1 - y),
            (cx - r_out, my, cx + r_out, my + r_out), H("#9E3B3B"))


def portrait_png(fam, n=PORTRAIT):
    """The family on its backdrop, n pixels square (the menu's size by default; the app icon too)."""
    c = Canvas(n, n)
    k = n / PORTRAIT
    c.rrect(0, 0, n, n, 48 * k, fam["backdrop"])
    c.circle(n * 0.5, n * 0.44, n * 0.36, shade(fam["backdrop"], 1.08))
    c.rrect(0, n * 0.8, n, n, 48 * k, shade(fam["backdrop"], 0.86))
    floor = n * 0.86
    tex = lambda key: textured(fam[key], 64 * k)
    person(c, fam, n * 0.28, floor, 270 * k, tex("father_home"), fam["hair_dad"], "short")
    person(c, fam, n * 0.62, floor, 250 * k, tex("mother"), fam["hair"], "long", legs=fam["skin"], skirt=True)
    person(c, fam, n * 0.85, floor, 170 * k, tex("daughter_home"), fam["hair"], "pony", skirt=True)
    # the baby in mum's arms
    bx, by = n * 0.47, n * 0.6
    c.ellipse(bx, by + 26 * k, 30 * k, 26 * k, textured(fam["baby"], 44 * k))
    c.circle(bx, by - 6 * k, 24 * k, fam["skin"])
    c.shape(lambda x, y: max(math.hypot(x - bx, y - (by - 8 * k)) - 25 * k, y - (by - 14 * k)),
            (bx - 26 * k, by - 34 * k, bx + 26 * k, by - 13 * k), textured(fam["baby_hair"], 30 * k))
    c.circle(bx - 8 * k, by - 4 * k, 3 * k, H("#2A1D18"))
    c.circle(bx + 8 * k, by - 4 * k, 3 * k, H("#2A1D18"))
    c.circle(bx, by + 6 * k, 4 * k, H("#9E3B3B"))
    return c.png()


def write_all(write_bytes, skip=None):
    """Writes textures/family<N>_<role>.png and textures/family<N>_portrait.png; returns the
    Family_Texture records, one per family."""
    records = []
    for i, fam in enumerate(FAMILIES):
        rec = {}
        for field, suffix in ROLES:
            name = texture_name(i, suffix)
            if not (skip and skip("textures/%s.png" % name)):
                write_bytes("textures/%s.png" % name, texture_png(fam[suffix]))
            rec[field] = name
        if not (skip and skip("textures/%s.png" % texture_name(i, "portrait"))):
            write_bytes("textures/%s.png" % texture_name(i, "portrait"), portrait_png(fam))
        records.append(rec)
    return records
