#!/usr/bin/env bash
# Writes a gameplay-like house into ASSETS_DIR: rooms of walls, floors and furniture (about
# 300 boxes and a few round things, textured), a sun, fog, and the on-screen controls and
# labels of the gameplay screen.   make_house.sh ASSETS_DIR
set -euo pipefail
out="$1"
mkdir -p "$out/scenes" "$out/materials"
mat() { echo "{ \"color\": \"$2\", \"mainTexture\": \"$3\", \"mainTextureScale\": [$4, $4] }" > "$out/materials/$1.json"; }
mat Floor "#ffffff" wood 6
mat Tiles "#ffffff" tiles 8
mat Wall "#f3e7d3" wall_paint 4
mat Fabric "#7a9cc6" fabric 3
mat Grass "#ffffff" grass 20
mat Wood "#b98a5e" wood 1

awk 'BEGIN {
    n = 0
    printf "{ \"objects\": [\n"
    printf "  { \"name\": \"Camera\", \"transform\": { \"position\": [1.5, 1.6, 1.2], \"rotation\": [8, 35, 0] }, \"components\": [ { \"type\": \"Camera\", \"fov\": 65 } ] },\n"
    printf "  { \"name\": \"Sun\", \"transform\": { \"rotation\": [55, 40, 0] }, \"components\": [ { \"type\": \"Light\", \"intensity\": 0.85 } ] },\n"
    printf "  { \"name\": \"Look\", \"components\": [ { \"type\": \"RenderSettings\", \"fogStart\": 20, \"fogEnd\": 70 } ] },\n"
    printf "  { \"name\": \"Garden\", \"transform\": { \"position\": [12, -0.01, 12], \"scale\": [8, 1, 8] }, \"components\": [ { \"type\": \"MeshRenderer\", \"primitive\": \"plane\", \"material\": \"Grass\" } ] }"
    # A 4 x 4 grid of rooms, 6 m square, each with a floor, four wall pieces and furniture.
    for (rx = 0; rx < 4; rx++) for (rz = 0; rz < 4; rz++) {
        x0 = rx * 6; z0 = rz * 6
        box("Floor", x0 + 3, -0.05, z0 + 3, 6, 0.1, 6, ((rx + rz) % 3 == 0) ? "Tiles" : "Floor")
        box("WallS", x0 + 1.5, 1.3, z0, 3, 2.6, 0.12, "Wall")
        box("WallS2", x0 + 5.2, 1.3, z0, 1.6, 2.6, 0.12, "Wall")
        box("WallW", x0, 1.3, z0 + 2, 0.12, 2.6, 4, "Wall")
        box("Lintel", x0 + 3.7, 2.3, z0, 1.4, 0.6, 0.12, "Wall")
        # Furniture: a table with four legs, a sofa of three boxes, a shelf, a rug.
        tx = x0 + 3.5; tz = z0 + 3.5
        box("Table", tx, 0.75, tz, 1.4, 0.06, 0.8, "Wood")
        box("Leg", tx - 0.6, 0.37, tz - 0.3, 0.06, 0.74, 0.06, "Wood")
        box("Leg", tx + 0.6, 0.37, tz - 0.3, 0.06, 0.74, 0.06, "Wood")
        box("Leg", tx - 0.6, 0.37, tz + 0.3, 0.06, 0.74, 0.06, "Wood")
        box("Leg", tx + 0.6, 0.37, tz + 0.3, 0.06, 0.74, 0.06, "Wood")
        box("Seat", x0 + 1.2, 0.25, z0 + 4.8, 2, 0.5, 0.9, "Fabric")
        box("Back", x0 + 1.2, 0.7, z0 + 5.2, 2, 0.5, 0.2, "Fabric")
        box("Arm", x0 + 0.25, 0.45, z0 + 4.8, 0.2, 0.4, 0.9, "Fabric")
        box("Shelf", x0 + 5.7, 0.9, z0 + 1.5, 0.4, 1.8, 1.2, "Wood")
        box("Rug", tx, 0.01, tz, 2.4, 0.02, 1.6, "Fabric")
        round("Vase", "cylinder", tx, 0.9, tz, 0.15, 0.14, 0.15)
        round("Ball", "sphere", x0 + 2, 0.15, z0 + 2, 0.3, 0.3, 0.3)
    }
    printf ",\n  { \"name\": \"Canvas\", \"components\": [ { \"type\": \"Canvas\" } ], \"children\": [\n"
    printf "    { \"name\": \"Stick\", \"rect\": { \"anchorMin\": [0, 0], \"anchorMax\": [0, 0], \"anchoredPosition\": [260, 260], \"sizeDelta\": [300, 300] }, \"components\": [ { \"type\": \"Image\", \"color\": [1, 1, 1, 0.25] }, { \"type\": \"Joystick\" } ] },\n"
    printf "    { \"name\": \"LookArea\", \"rect\": { \"anchorMin\": [0.5, 0], \"anchorMax\": [1, 1], \"sizeDelta\": [0, 0] }, \"components\": [ { \"type\": \"Image\", \"color\": [0, 0, 0, 0] }, { \"type\": \"LookArea\" } ] },\n"
    printf "    { \"name\": \"Jump\", \"rect\": { \"anchorMin\": [1, 0], \"anchorMax\": [1, 0], \"anchoredPosition\": [-200, 200], \"sizeDelta\": [160, 160] }, \"components\": [ { \"type\": \"Image\", \"color\": [1, 1, 1, 0.35] }, { \"type\": \"ControlButton\", \"key\": \"Space\" } ] },\n"
    printf "    { \"name\": \"Timer\", \"rect\": { \"anchorMin\": [0.5, 1], \"anchorMax\": [0.5, 1], \"anchoredPosition\": [0, -70], \"sizeDelta\": [260, 90] }, \"components\": [ { \"type\": \"Image\", \"color\": [0.1, 0.12, 0.18, 0.7] } ], \"children\": [ { \"name\": \"Time\", \"rect\": { \"anchorMin\": [0, 0], \"anchorMax\": [1, 1], \"sizeDelta\": [0, 0] }, \"components\": [ { \"type\": \"Text\", \"text\": \"02:45\", \"fontSize\": 60 } ] } ] },\n"
    printf "    { \"name\": \"Tasks\", \"rect\": { \"anchorMin\": [0, 1], \"anchorMax\": [0, 1], \"pivot\": [0, 1], \"anchoredPosition\": [40, -40], \"sizeDelta\": [520, 260] }, \"components\": [ { \"type\": \"Image\", \"color\": [0.1, 0.12, 0.18, 0.6] } ], \"children\": [ { \"name\": \"List\", \"rect\": { \"anchorMin\": [0, 0], \"anchorMax\": [1, 1], \"sizeDelta\": [-40, -40] }, \"components\": [ { \"type\": \"Text\", \"text\": \"Wash the dishes\\nFeed the cat\\nWater the plants\\nTidy the living room\", \"fontSize\": 38, \"alignment\": \"UpperLeft\" } ] } ] }\n"
    printf "  ] }\n] }\n"
}
function box(name, x, y, z, sx, sy, sz, m) {
    printf ",\n  { \"name\": \"%s%d\", \"transform\": { \"position\": [%g, %g, %g], \"scale\": [%g, %g, %g] }, \"components\": [ { \"type\": \"MeshRenderer\", \"material\": \"%s\" } ] }", name, n++, x, y, z, sx, sy, sz, m
}
function round(name, p, x, y, z, sx, sy, sz) {
    printf ",\n  { \"name\": \"%s%d\", \"transform\": { \"position\": [%g, %g, %g], \"scale\": [%g, %g, %g] }, \"components\": [ { \"type\": \"MeshRenderer\", \"primitive\": \"%s\", \"material\": \"Fabric\" } ] }", name, n++, x, y, z, sx, sy, sz, p
}' > "$out/scenes/DesktopBench.json"
