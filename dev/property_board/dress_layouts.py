#!/usr/bin/env python3
# Puts the property board's pictures on its layouts, leaving every node the code binds where it
# is: each ring cell's tile by what the cell does (PropertyBoardRules' cell table), the lawn and
# town under the ring, the empty lots and the houses built on them, the pawn, and the pictures
# beside the three lines of the help. Only picture names and decorative nodes are written, so
# it can run again after anyone's change to the layouts. Run from the repository root.
import json

BOARD = "assets/layouts/property_board.layout.json"
HELP = "assets/layouts/property_board_help.layout.json"
ART = "property_board/"

# Cell index -> tile; every other cell only pays the step's cash.
CELL_TILES = {0: "corner_start", 1: "tile_reward", 3: "tile_random", 6: "corner_ride", 9: "tile_reward",
              11: "tile_reward", 12: "corner_box", 14: "tile_random", 17: "tile_reward", 18: "corner_park",
              21: "tile_reward", 23: "tile_reward"}
CELLS = 24
SITES = 12
SITE_COLUMNS = 4
HOUSES = ("house_red", "house_blue", "house_green", "house_purple")
BACKDROP = {"type": "sprite", "name": "backdrop", "position": [360, 600], "size": [668, 668],
            "image": ART + "backdrop.png"}
# The help's three lines in pictures, in their order, on a row under them: the dice that walk
# the token, the cash each step pays, the house it builds.
HELP_ROW_Y, HELP_PICTURE, HELP_PITCH = 88, 84, 170
HELP_PICTURES = (("row_dice", "items/item_17.png"), ("row_cash", "items/item_25.png"),
                 ("row_house", ART + "house_red.png"))
HELP_ARROW = (44, 30)


def child(node, name):
    return next(c for c in node["children"] if c.get("name") == name)


def put_child(node, decoration, index=None):
    """Adds a decorative child, or replaces the one of that name, keeping its place."""
    kids = node.setdefault("children", [])
    for i, c in enumerate(kids):
        if c.get("name") == decoration["name"]:
            kids[i] = decoration
            return
    kids.insert(len(kids) if index is None else index, decoration)


def dress_board(doc):
    panel = child(child(doc["root"], "content"), "panel")
    ring = child(panel, "ring")
    put_child(ring, BACKDROP, 0)
    for c in range(CELLS):
        cell = child(ring, "Node_%d" % (c + 1))
        cell["backgroundImage"] = ART + CELL_TILES.get(c, "tile_cash") + ".png"
    sites = child(ring, "sites")
    for b in range(SITES):
        lot = child(sites, "site_%d" % (b + 1))
        lot.update({"image": ART + "lot.png", "size": [76, 76]})
        # The lot is drawn as bare soil already; it needs no fading to read as not built.
        lot.pop("opacity", None)
        # Neighbours in a row and in a column differ in colour.
        house = HOUSES[(b + b // SITE_COLUMNS) % len(HOUSES)]
        child(sites, "building_%d" % (b + 1)).update({"image": ART + house + ".png", "size": [82, 82]})
    token = child(ring, "token")
    token.update({"image": ART + "pawn.png", "size": [48, 60]})
    token["children"] = [c for c in token.get("children", []) if c.get("name") != "mark"]
    if not token["children"]:
        del token["children"]


def dress_help(doc):
    panel = child(child(doc["root"], "content"), "panel")
    middle = panel["size"][0] / 2
    for i, (name, image) in enumerate(HELP_PICTURES):
        x = middle + (i - 1) * HELP_PITCH
        put_child(panel, {"type": "sprite", "name": name, "position": [x, HELP_ROW_Y],
                          "size": [HELP_PICTURE, HELP_PICTURE], "image": image})
        if i:
            put_child(panel, {"type": "sprite", "name": "row_arrow_%d" % i,
                              "position": [x - HELP_PITCH / 2, HELP_ROW_Y], "size": list(HELP_ARROW),
                              "image": ART + "step_arrow.png"})


for path, dress in ((BOARD, dress_board), (HELP, dress_help)):
    with open(path) as f:
        doc = json.load(f)
    dress(doc)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
