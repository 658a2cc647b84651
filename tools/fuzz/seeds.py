#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus: hostile scene files in tests/fuzz/corpus/scene and
preference stores, healthy and damaged, in tests/fuzz/corpus/store. The shipped scenes and
prefabs are seeds as well, read where they are. Run from anywhere: tools/fuzz/seeds.py"""
import json
import os
import sqlite3
import struct
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "tests", "fuzz", "corpus", "scene")
STORES = os.path.join(ROOT, "tests", "fuzz", "corpus", "store")
SOUNDS = os.path.join(ROOT, "tests", "fuzz", "corpus", "sound")
MODELS = os.path.join(ROOT, "tests", "fuzz", "corpus", "model")
TEST_MODELS = os.path.join(ROOT, "tests", "data", "models")


def nested(levels, inner):
    obj = inner
    for _ in range(levels):
        obj = {"name": "N", "children": [obj]}
    return obj


def scenes():
    ui = {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasGroup", "alpha": 0.5}],
          "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                        "components": [{"type": "Text", "text": "Hello", "fontSize": 24},
                                       {"type": "Image", "color": [1, 0.5, 0.25, 1]}]}]}
    return {
        "small.json": {"objects": [
            {"name": "Camera", "tag": "MainCamera", "layer": 0, "active": True,
             "transform": {"position": [0, 1.6, -4], "rotation": [10, 0, 0], "scale": [1, 1, 1]}},
            ui]},
        "prefab_overrides.json": {"objects": [
            {"prefab": "splash_loading", "name": "Loading", "set": {"Bar": {"active": False}}},
            {"prefab": "player", "transform": {"position": [1, 0, 2]}}]},
        "odd_values.json": {"objects": [
            {"name": "A", "layer": 31, "transform": {"position": [1e308, -1e308, 5e-324]}},
            {"name": "B", "layer": -1, "components": [{"type": "Nope"}, {"type": 5}, {}]},
            {"name": 7, "children": "x"}, None, [], "text"]},
        "deep_children.json": {"objects": [nested(250, {"name": "Bottom"})]},
    }


def raw_scenes():
    return {
        "number_overflow.json": '{"objects": [{"name": "A", "transform": {"position": [1e400, 0, 0]}}]}',
        "deep_arrays.json": '{"objects": ' + "[" * 700 + "]" * 700 + "}",
        "truncated.json": '{"objects": [{"name": "A", "children": [{"na',
    }


def store(path, rows, journal="DELETE", extra_sql=()):
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size=512")
    db.execute("PRAGMA journal_mode=%s" % journal)
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")
    db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", rows)
    for s in extra_sql:
        db.execute(s)
    db.commit()
    db.close()


HEALTHY = [("Coins", 0, 500), ("music_v", 1, 0.5), ("LastClaimTime", 2, "2026-12-23T04:00:00"), ("Level_No", 0, 3)]


def stores(tmp):
    made = {}

    def build(name, rows=HEALTHY, **kw):
        p = os.path.join(tmp, name)
        store(p, rows, **kw)
        with open(p, "rb") as f:
            made[name] = f.read()

    build("healthy.db")
    build("wal_mode.db", journal="WAL")
    build("unreadable_rows.db", HEALTHY + [(None, 0, 7), ("NoKind", "x", 1), ("OddKind", 9, 1), ("NoValue", 0, None)])
    build("wrong_types.db", [("Coins", 2, "abc"), ("music_v", 2, "loud"), ("Day", 0, "x"), ("Big", 0, 99999999999)])
    build("many_rows.db", [("key%04d" % i, i % 3, i if i % 3 != 2 else "v%d" % i) for i in range(300)])
    p = os.path.join(tmp, "foreign.db")
    db = sqlite3.connect(p)
    db.execute("PRAGMA page_size=512")
    db.execute("CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, host TEXT)")
    db.execute("INSERT INTO moz_cookies (host) VALUES ('example.org')")
    db.commit()
    db.close()
    with open(p, "rb") as f:
        made["foreign.db"] = f.read()
    healthy = made["healthy.db"]
    many = made["many_rows.db"]
    made["truncated.db"] = many[: len(many) // 2]
    made["header_only.db"] = healthy[:100]
    made["garbage_page.db"] = many[:1024] + bytes((i * 37) & 0xFF for i in range(512)) + many[1536:]
    made["zero_page.db"] = many[:2048] + bytes(512) + many[2560:]
    made["empty.db"] = b""
    # Healthy stores someone else touched: ANALYZE's tables, an index of their own.
    build("analyzed.db", extra_sql=("CREATE INDEX by_kind ON prefs (kind)", "ANALYZE"))
    build("extra_index.db", extra_sql=("CREATE INDEX by_value ON prefs (value)",))
    # Found by fuzzing: a header whose write version forbids writing.
    made["write_version_3.db"] = healthy[:18] + bytes([3, 2]) + healthy[20:]
    made["not_a_database.db"] = b"this is not a database, just a damaged file of some length.........."
    return made


def sounds():
    """Kept sound files: the format's header (magic, sample count, hash of the samples), then samples."""
    def header(count, check=0):
        return b"HDSND001" + struct.pack("<QQ", count, check)
    return {
        "header_claims_2_29.pcm": header(1 << 29),
        "four_samples.pcm": header(4) + struct.pack("<4f", 0.1, -0.2, 0.3, -0.4),
        "longer_than_claimed.pcm": header(2) + struct.pack("<4f", 0.1, -0.2, 0.3, -0.4),
        "wrong_magic.pcm": b"RIFF0001" + struct.pack("<QQ", 4, 0) + bytes(16),
        "empty.pcm": b"",
        # Found by fuzzing: a count whose size in bytes wraps round to the file's own.
        "count_wraps_round.pcm": header((1 << 62) + 1) + bytes(4),
    }


def models():
    """Damaged copies of the test models (themselves seeds where they are): the reader must
    answer each with an error. The JSON chunk keeps its length, so its bytes stay in place."""
    made = {}
    for name in ("Test_Figure", "Test_Prop"):
        with open(os.path.join(TEST_MODELS, name + ".glb"), "rb") as f:
            good = f.read()
        made[name + "_truncated.glb"] = good[:len(good) * 2 // 3]
        made[name + "_header_only.glb"] = good[:20]
        made[name + "_version_1.glb"] = good[:4] + bytes([1]) + good[5:]
        made[name + "_long_length.glb"] = good[:8] + (len(good) * 4).to_bytes(4, "little") + good[12:]
        json_len = int.from_bytes(good[12:16], "little")
        text = good[20:20 + json_len]
        for tag, old, new in (("counts", b'"count":', b'"count":9'), ("views", b'"bufferView":', b'"bufferView":9'),
                              ("nodes", b'"node":', b'"node":7'), ("indices", b'"indices":', b'"indices":0')):
            changed = text.replace(old, new, 1)
            if changed != text:
                changed = changed[:json_len] if len(changed) > json_len else changed + b" " * (json_len - len(changed))
                made["%s_%s.glb" % (name, tag)] = good[:20] + changed + good[20 + json_len:]
    # Found by fuzzing: a picture whose image data chunk claims to be empty.
    with open(os.path.join(TEST_MODELS, "Test_Prop.glb"), "rb") as f:
        prop = f.read()
    at = prop.index(b"IDAT")
    made["Test_Prop_empty_idat.glb"] = prop[:at - 4] + bytes(4) + prop[at:]
    return made


def main():
    os.makedirs(MODELS, exist_ok=True)
    for name, data in models().items():
        with open(os.path.join(MODELS, name), "wb") as f:
            f.write(data)
    os.makedirs(SCENES, exist_ok=True)
    os.makedirs(SOUNDS, exist_ok=True)
    for name, data in sounds().items():
        with open(os.path.join(SOUNDS, name), "wb") as f:
            f.write(data)
    os.makedirs(STORES, exist_ok=True)
    for name, doc in scenes().items():
        with open(os.path.join(SCENES, name), "w") as f:
            json.dump(doc, f, indent=None if name.startswith("deep") else 1)
    for name, text in raw_scenes().items():
        with open(os.path.join(SCENES, name), "w") as f:
            f.write(text)
    with tempfile.TemporaryDirectory() as tmp:
        for name, data in stores(tmp).items():
            with open(os.path.join(STORES, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
