"""Materials that only the later levels' props wear: weather, dirt, party and sickroom things.
Same entries as materials.HOUSE: colour, texture, texture scale."""

LATER = {
    # weather and dirt
    "cloud": ([0.96, 0.97, 1.0, 0.6], None, None),
    "rain": ([0.75, 0.84, 0.95, 0.55], None, None),
    "dust": ("#8f8778", "fabric", None),
    "mud": ("#6b5036", None, None),
    # the desk lamp's light on the desk: warm white, not the gold that marks a task
    "lamp_light_pool": ([1.0, 0.98, 0.9, 0.3], None, None),
    # party
    "cake_sponge": ("#f2d39a", None, None),
    "icing": ("#fdf3f6", None, None),
    "icing_pink": ("#f59ac0", None, None),
    "candle": ("#a9d8f5", None, None),
    "flame": ("#ffb52e", None, None),
    "gift_red": ("#d8344a", "checker", (3, 3)),
    "gift_blue": ("#3a6fd0", "checker", (3, 3)),
    "ribbon_gold": ("#f2c53d", None, None),
    "balloon_red": ("#ef3b4f", None, None),
    "balloon_blue": ("#4a8cf0", None, None),
    "balloon_yellow": ("#ffd640", None, None),
    "balloon_green": ("#52c46a", None, None),
    "bunting_white": ("#fbfbf6", None, None),
    # food
    "soup": ("#e3823a", None, None),
    "lettuce": ("#8fce5a", None, None),
    "cheese": ("#f6cf4f", None, None),
    "medicine": ("#c0392b", None, None),
    # sickroom and study
    "newspaper": ("#e6e4dc", "tiles", (3, 4)),
    "slipper": ("#8d5aa8", "fabric", None),
    "pencil": ("#f5b82e", None, None),
    "notebook": ("#2f8f7a", None, None),
    "blanket_wool": ("#c9843f", "checker", (5, 5)),
}
