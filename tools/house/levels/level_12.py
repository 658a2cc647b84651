"""Level 12: Ironing."""
from family import HOLD, WAVE
from scene import call, obj, part
from clips import flight, write_clip
import items as it
import props_chores as pc
from levels.shots import views
from levels.common import GM, Level, ending_calls, ending_flight, figure, objective, off, on
from levels.house_paths import furniture

BOARD = (8.9, 0.875, 11.6)           # the ironing board's top, along z
PROP_IRON = furniture("Laundry", "Ironing_Board", "Iron")
WARDROBE = (5.125, 11.2)             # its doors face west
WARDROBE_PARTS = [furniture("Parents_Bedroom", "Wardrobe", p) for p in ("Door_L", "Door_R", "Handle_L", "Handle_R")]


def open_wardrobe():
    """The wardrobe with its doors swung open and the ironed clothes on its shelves, in its own frame."""
    shelves = [part("Shelf_%d" % i, (0, 0.5 + i * 0.45, 0.305), (1.08, 0.03, 0.02), "wood_light") for i in range(3)]
    return [
        part("Inside", (0, 1.0, 0.301), (1.12, 1.9, 0.005), "wood_dark"),
        obj("Door_L", pos=(-0.59, 0, 0.31), rot=(0, -100, 0), children=[
            part("Leaf", (0.29, 1.02, 0), (0.58, 1.9, 0.02), "paint_white"),
            part("Handle", (0.54, 1.05, 0.02), (0.02, 0.25, 0.02), "metal_brass")]),
        obj("Door_R", pos=(0.59, 0, 0.31), rot=(0, 100, 0), children=[
            part("Leaf", (-0.29, 1.02, 0), (0.58, 1.9, 0.02), "paint_white"),
            part("Handle", (-0.54, 1.05, 0.02), (0.02, 0.25, 0.02), "metal_brass")]),
        obj("Stack", pos=(-0.25, 0.515, 0.32), children=pc.folded_stack()),
        obj("Stack_2", pos=(0.25, 0.965, 0.32), children=pc.folded_stack()),
        part("Rail", (0, 1.75, 0.33), (1.05, 0.02, 0.02), "steel", "cylinder", rot=(0, 0, 90)),
        obj("Shirt", pos=(0.2, 1.16, 0.34), children=pc.hanging_shirt()),
    ] + shelves


def make():
    lv = Level(12, "Ironing",
               "The washing is dry. Take it off the clothesline in the garden, iron it in the laundry and "
               "put it away in your wardrobe.",
               115, [9, 7, 2, 0], (16.6, 4.4), 162)
    shirt_at = (14.0, 1.23, -7.35)
    dress_at = (15.3, 1.23, -7.35)
    write_clip("Iron_Glide", {"length": 1.2, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": [
            [0, [BOARD[0], BOARD[1], 11.45]], [0.6, [BOARD[0], BOARD[1], 11.95]], [1.2, [BOARD[0], BOARD[1], 11.45]]]}]})
    lv.content = [
        lv.start_zone([objective("Open the garden door and take the dry shirt off the clothesline")]),
        it.pick("Shirt", shirt_at, pc.hanging_shirt(), (0.6, 0.65, 0.12),
                [objective("Now the dress beside it"), on(lv.path("Content/Dress"))], active=True, heading=180),
        it.pick("Dress", dress_at, pc.hanging_dress(), (0.5, 0.65, 0.12),
                [objective("Take the washing to the ironing board in the laundry"),
                 on(lv.path("Content/Board_Spot"))], heading=180),
        it.pick("Board_Spot", BOARD, [it.highlight("Mark", (0, 0.01, 0.15), 0.45)], (0.4, 0.2, 0.9),
                [on(lv.path("Content/Clothes_On_Board")), objective("Take the iron and press the clothes"),
                 on(lv.path("Content/Iron"))]),
        obj("Clothes_On_Board", pos=(BOARD[0], BOARD[1], 11.85), rot=(0, 90, 0), active=False,
            children=pc.crumpled_clothes()),
        it.pick("Iron", (BOARD[0], BOARD[1], 11.25), [], (0.2, 0.2, 0.3),
                [off(PROP_IRON), off(lv.path("Content/Clothes_On_Board")), call(GM, "Flame"),
                 objective("Fold the ironed clothes"), call(GM, "CutScene_Show")]),
        obj("Iron_Rest", pos=(BOARD[0], BOARD[1], 11.2), rot=(0, 90, 0), active=False, children=pc.iron()),
        it.pick("Folded", (BOARD[0], BOARD[1], 11.8), pc.folded_stack(), (0.34, 0.2, 0.3),
                [objective("Put the clothes away in the wardrobe in your bedroom"),
                 on(lv.path("Content/Wardrobe_Spot"))], heading=90),
        it.pick("Wardrobe_Spot", (WARDROBE[0] - 0.37, 0.4, WARDROBE[1]), [it.highlight("Mark", (-0.2, -0.39, 0), 0.7)],
                (0.12, 1.2, 1.1), [off(p) for p in WARDROBE_PARTS]
                + [on(lv.path("Content/Wardrobe_Open")), objective("Everything is neat and pressed!")]
                + ending_calls(lv, "Ending_Spot")),
        obj("Wardrobe_Open", pos=(WARDROBE[0], 0, WARDROBE[1]), rot=(0, 270, 0), active=False, children=open_wardrobe()),
        it.marker("Ending_Spot", (1.0, 0.92, 9.8), 90),
    ]
    lv.cutscene("Intro", [
        obj("Shirt", pos=shirt_at, rot=(0, 180, 0), children=pc.hanging_shirt()),
        obj("Dress", pos=dress_at, rot=(0, 180, 0), children=pc.hanging_dress()),
        it.highlight("Line_Mark", (14.65, 0.02, -7.9), 1.0),
        it.highlight("Board_Mark", (9.6, 0.01, 11.6), 0.8),
        it.highlight("Wardrobe_Mark", (4.4, 0.01, WARDROBE[1]), 0.8),
    ], views([
        (0.0, (18.0, 3.6, -2.0), (15.0, 1.4, -7.2)),
        (2.4, (14.6, 2.2, -10.6), (14.7, 1.5, -7.3)),
        (4.6, (9.9, 4.6, 9.6), (8.9, 0.9, 11.6)),
        (6.8, (3.0, 4.4, 10.0), (5.0, 1.0, 11.2)),
        (8.6, (17.0, 2.4, 4.8), (17.5, 1.2, 1.0)),
    ], [(0.3, "Morning_Sound_Play")]))
    lv.cutscene("Pressing", [
        obj("Pressed", pos=(BOARD[0], BOARD[1], 11.75), rot=(0, 90, 0), children=[
            part("Shirt", (-0.2, 0.01, 0), (0.42, 0.02, 0.32), "fabric_shirt"),
            part("Dress", (0.22, 0.012, 0), (0.36, 0.02, 0.3), "fabric_duvet_pink")]),
        obj("Iron", pos=(BOARD[0], BOARD[1], 11.45), comps=[{"type": "Animation", "clips": ["Iron_Glide"]}],
            children=[obj("Body", rot=(0, 90, 0), children=pc.iron()), obj("Steam", children=pc.steam())]),
    ], flight([
        (0.0, (9.8, 1.55, 11.0), (8.9, 0.9, 11.7)),
        (3.0, (9.7, 1.45, 12.3), (8.9, 0.9, 11.6)),
    ], [(2.9, "Object_on", lv.path("Content/Folded")), (2.9, "Object_on", lv.path("Content/Iron_Rest")),
        (3.0, "hide_cutscene")], 3.1))
    lv.cutscene("Ending", [
        figure("father", "Father", (4.0, 0, 10.15), 35, sets=WAVE),
        figure("mother", "Mother", (3.75, 0, 11.55), 95, sets=HOLD),
        figure("daughter", "Daughter", (3.3, 0, 10.6), 70),
    ], ending_flight([
        (0.0, (2.2, 1.65, 10.0), (4.8, 1.1, 11.2)),
        (2.8, (2.5, 1.5, 10.6), (4.6, 1.0, 11.1)),
        (5.0, (2.3, 1.6, 10.3), (4.5, 1.1, 10.9)),
    ], [(0.4, "BabyHappy_Sound_Play")], 4.8))
    return lv
