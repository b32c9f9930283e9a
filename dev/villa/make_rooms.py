#!/usr/bin/env python3
"""Writes the villa's five room layouts, their picture recipes and the hint and view table
from the furniture plan below (run from the repository root; the outputs are committed):

  assets/layouts/nt_hey_*.layout.json   the rooms (content node, furniture, hint, info panel)
  assets/art/pictures/villa.tsv         the pictures of the rooms and their furniture
  assets/villa/rooms.tsv                where each hint stands and how the view frames it
  assets/art/svg/villa/overview_room_*.svg  each room's picture in the villa overview: the room
                                        itself with all its furniture, drawn from the same templates

A piece is (kind, centre x, centre y, width, fill, accent) in the room's content coordinates
(y up, the floor is the band below y 580 once lifted). Kinds are the templates of assets/art/svg/villa_room/.
"""
import json
import re

ASPECT = {  # height / width of each template's view box
    "window": 1.2, "curtain": 140 / 60, "sofa": 0.5, "armchair": 100 / 110, "table": 0.5, "chair": 110 / 70,
    "lamp": 3.0, "ceiling_lamp": 1.2, "rug": 60 / 260, "plant": 140 / 80, "shelf": 1.5, "picture": 0.8,
    "clock": 1.0, "tv": 0.75, "cabinet": 100 / 140, "bed": 140 / 240, "wardrobe": 220 / 140, "fridge": 2.0,
    "stove": 1.0, "counter": 0.5, "desk": 100 / 170, "mirror": 120 / 70, "tub": 100 / 180,
}
SCALE = 1.428  # furniture stands in the layouts at this scale

ROOMS = [
    dict(file="nt_hey_refuse", w=1600, h=1584, pos=(0, 0), wall="#F6E3C8", wall2="#EFD3AE", dots="#EBCB9F",
         trim="#FFFFFF", trim2="#D9B98E", wains="#C98F5E", floor="#A8693E", floor2="#C8865A", win=(230, 1090),
         old=[0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 14, 16],
         pieces=[("sofa", 800, 320, 380, "#E2735F", "#7A4A2E"), ("picture", 880, 780, 170, "#C9964B", "#6DB45A"),
                 ("clock", 1105, 750, 90, "#8C5A3C", "#FFFFFF"), ("curtain", 350, 950, 110, "#E98AC0", "#B07A44"),
                 ("curtain", 500, 950, 110, "#E98AC0", "#B07A44"), ("armchair", 1030, 250, 200, "#5FA8D3", "#7A4A2E"),
                 ("table", 780, 150, 280, "#B97A47", "#8C5A3C"), ("lamp", 1250, 300, 90, "#FFD27A", "#8C6B4A"),
                 ("shelf", 1420, 380, 230, "#A7683C", "#8C5A3C"), ("cabinet", 230, 210, 230, "#B97A47", "#E8C25A"),
                 ("tv", 230, 420, 200, "#8C5A3C", "#3A3A44"), ("plant", 80, 160, 110, "#E2735F", "#C45C4A"),
                 ("ceiling_lamp", 800, 1420, 150, "#F2C14E", "#6B5A48"), ("ceiling_lamp", 800, 1400, 200, "#E98AC0", "#6B5A48"),
                 ("mirror", 1400, 900, 110, "#E8C25A", "#FFFFFF"), ("curtain", 1160, 950, 110, "#7FC0E8", "#B07A44"),
                 ("curtain", 1310, 950, 110, "#7FC0E8", "#B07A44"), ("picture", 620, 800, 130, "#6DB45A", "#F28C38"),
                 ("plant", 1560, 150, 90, "#5FA8D3", "#3F7FAE"), ("chair", 560, 200, 100, "#5DBB5A", "#8C5A3C"),
                 ("rug", 800, 106, 620, "#C45C8A", "#F2C14E"), ("lamp", 80, 420, 70, "#E98AC0", "#8C6B4A"),
                 ("desk", 1160, 130, 220, "#B97A47", "#E8C25A"), ("armchair", 520, 120, 170, "#F2C14E", "#7A4A2E")]),
    dict(file="nt_hey_bury", w=2400, h=1584, pos=(0, 0), wall="#E4F2E0", wall2="#CFE6C8", dots="#BFDDB6",
         trim="#FFFFFF", trim2="#A9C9A0", wains="#F2F2EE", floor="#9A9AA6", floor2="#BDBDC8", win=(620, 1500),
         old=[0, 1, 2, 11, 12],
         pieces=[("counter", 400, 250, 380, "#F2F2EE", "#8C8C96"), ("counter", 780, 250, 380, "#F2F2EE", "#8C8C96"),
                 ("stove", 1150, 250, 220, "#E8E8EE", "#E2735F"), ("fridge", 1420, 340, 200, "#EEF6FA", "#8C8C96"),
                 ("table", 1900, 170, 380, "#C98F5E", "#8C5A3C"), ("chair", 1720, 200, 110, "#E2735F", "#8C5A3C"),
                 ("chair", 2080, 200, 110, "#E2735F", "#8C5A3C"), ("curtain", 700, 950, 110, "#F2C14E", "#B07A44"),
                 ("curtain", 850, 950, 110, "#F2C14E", "#B07A44"), ("shelf", 2300, 380, 200, "#C98F5E", "#8C5A3C"),
                 ("clock", 1200, 900, 100, "#5FA8D3", "#FFFFFF"), ("cabinet", 400, 760, 300, "#F2F2EE", "#8C8C96"),
                 ("cabinet", 780, 760, 300, "#F2F2EE", "#8C8C96"), ("ceiling_lamp", 1900, 1420, 180, "#E2735F", "#6B5A48"),
                 ("picture", 1900, 800, 180, "#C98F5E", "#E2735F"), ("plant", 120, 170, 110, "#5FA8D3", "#3F7FAE"),
                 ("rug", 1900, 112, 560, "#5FA8D3", "#FFFFFF"), ("curtain", 1510, 950, 110, "#E2735F", "#B07A44"),
                 ("curtain", 1660, 950, 110, "#E2735F", "#B07A44"), ("ceiling_lamp", 600, 1420, 160, "#F2C14E", "#6B5A48"),
                 ("plant", 2180, 720, 80, "#E98AC0", "#C45C8A"), ("lamp", 1620, 300, 80, "#FFD27A", "#8C6B4A"),
                 ("picture", 2150, 820, 120, "#6DB45A", "#F2C14E"), ("mirror", 1420, 820, 100, "#C98F5E", "#FFFFFF"),
                 ("desk", 1150, 118, 200, "#C98F5E", "#8C5A3C"), ("armchair", 2250, 130, 170, "#5DBB5A", "#8C5A3C"),
                 ("plant", 980, 120, 80, "#F2C14E", "#C49A2E"), ("ceiling_lamp", 1200, 1420, 140, "#5FA8D3", "#6B5A48"),
                 ("tub", 420, 116, 220, "#F28C38", "#C45C4A")]),
    dict(file="nt_hey_stateless", w=1600, h=1584, pos=(0, 0), wall="#E6E0F6", wall2="#D3C9EE", dots="#C6B9E6",
         trim="#FFFFFF", trim2="#B3A4D8", wains="#8C7BB8", floor="#B07A52", floor2="#CC9670", win=(230, 1090),
         old=[0, 1, 2, 7, 8, 10, 15, 18],
         pieces=[("bed", 800, 260, 480, "#8C6BD1", "#E8C25A"), ("picture", 800, 760, 200, "#E8C25A", "#8C6BD1"),
                 ("cabinet", 440, 180, 170, "#C98F5E", "#E8C25A"), ("lamp", 440, 330, 60, "#FFD27A", "#8C6B4A"),
                 ("cabinet", 1160, 180, 170, "#C98F5E", "#E8C25A"), ("lamp", 1160, 330, 60, "#FFD27A", "#8C6B4A"),
                 ("wardrobe", 1420, 380, 230, "#C98F5E", "#8C5A3C"), ("curtain", 350, 950, 110, "#8C6BD1", "#B07A44"),
                 ("curtain", 500, 950, 110, "#8C6BD1", "#B07A44"), ("rug", 800, 102, 640, "#E98AC0", "#FFFFFF"),
                 ("mirror", 1420, 880, 110, "#E8C25A", "#FFFFFF"), ("plant", 90, 160, 110, "#5FA8D3", "#3F7FAE"),
                 ("ceiling_lamp", 800, 1420, 170, "#E98AC0", "#6B5A48"), ("clock", 620, 820, 80, "#8C5A3C", "#FFFFFF"),
                 ("desk", 200, 130, 220, "#C98F5E", "#E8C25A"), ("curtain", 1160, 950, 110, "#E98AC0", "#B07A44"),
                 ("curtain", 1310, 950, 110, "#E98AC0", "#B07A44"), ("chair", 330, 170, 90, "#E98AC0", "#8C5A3C"),
                 ("shelf", 120, 620, 160, "#C98F5E", "#8C5A3C"), ("picture", 1000, 820, 120, "#5FA8D3", "#6DB45A"),
                 ("armchair", 1120, 104, 160, "#5FA8D3", "#7A4A2E"), ("plant", 1560, 200, 80, "#E2735F", "#C45C4A"),
                 ("tub", 800, 122, 200, "#E8C25A", "#8C6BD1"), ("lamp", 80, 420, 70, "#E98AC0", "#8C6B4A"),
                 ("picture", 1200, 560, 110, "#E2735F", "#5DBB5A"), ("plant", 1400, 560, 70, "#F2C14E", "#C49A2E"),
                 ("chair", 1300, 120, 90, "#8C6BD1", "#8C5A3C")]),
    dict(file="nt_hey_bed", w=1600, h=1584, pos=(0, 0), wall="#E2EEF6", wall2="#C8DDEA", dots="#B6D0E2",
         trim="#FFFFFF", trim2="#9DBAD0", wains="#4F7FA6", floor="#8C5A3C", floor2="#A87048", win=(230, 1090),
         old=[0, 1, 2, 4],
         pieces=[("desk", 800, 200, 360, "#8C5A3C", "#E8C25A"), ("shelf", 300, 380, 240, "#8C5A3C", "#5A3A24"),
                 ("chair", 800, 220, 120, "#E2735F", "#5A3A24"), ("curtain", 350, 950, 110, "#5FA8D3", "#B07A44"),
                 ("shelf", 1300, 380, 240, "#8C5A3C", "#5A3A24"), ("lamp", 1000, 380, 60, "#5DBB5A", "#5A3A24"),
                 ("curtain", 500, 950, 110, "#5FA8D3", "#B07A44"), ("armchair", 560, 150, 200, "#5DBB5A", "#5A3A24"),
                 ("picture", 800, 780, 200, "#C9964B", "#5FA8D3"), ("clock", 1100, 820, 90, "#C9964B", "#FFFFFF"),
                 ("rug", 800, 102, 640, "#4F7FA6", "#E8C25A"), ("plant", 90, 160, 110, "#E2735F", "#C45C4A"),
                 ("ceiling_lamp", 800, 1420, 170, "#5DBB5A", "#6B5A48"), ("curtain", 1160, 950, 110, "#5FA8D3", "#B07A44"),
                 ("cabinet", 1100, 150, 200, "#8C5A3C", "#E8C25A"), ("curtain", 1310, 950, 110, "#5FA8D3", "#B07A44"),
                 ("mirror", 1400, 860, 90, "#C9964B", "#FFFFFF"), ("picture", 560, 820, 120, "#E2735F", "#F2C14E"),
                 ("plant", 1540, 150, 90, "#5FA8D3", "#3F7FAE"), ("table", 1450, 120, 200, "#8C5A3C", "#5A3A24"),
                 ("lamp", 1520, 300, 70, "#FFD27A", "#5A3A24"), ("tv", 1300, 700, 160, "#8C5A3C", "#3A3A44"),
                 ("plant", 300, 740, 70, "#F2C14E", "#C49A2E"), ("picture", 1050, 560, 110, "#6DB45A", "#E2735F"),
                 ("tub", 150, 126, 180, "#C9964B", "#8C5A3C"), ("chair", 1000, 110, 90, "#5FA8D3", "#5A3A24")]),
    dict(file="nt_hey_array", w=1600, h=1484, pos=(0, 50), wall="#FFF0D6", wall2="#FFE0B0", dots="#FFD08A",
         trim="#FFFFFF", trim2="#F2B36A", wains="#5DBB5A", floor="#C98F5E", floor2="#E0A878", win=(230, 1090),
         old=[0, 1, 2],
         pieces=[("rug", 800, 80, 680, "#5FA8D3", "#F2C14E"), ("curtain", 350, 950, 110, "#F28C38", "#B07A44"),
                 ("curtain", 500, 950, 110, "#F28C38", "#B07A44"), ("tub", 800, 160, 300, "#E2735F", "#F2C14E"),
                 ("shelf", 1400, 380, 230, "#F2C14E", "#C49A2E"), ("table", 420, 150, 260, "#5DBB5A", "#3F8A4A"),
                 ("chair", 300, 190, 100, "#5FA8D3", "#3F7FAE"), ("chair", 540, 190, 100, "#E98AC0", "#C45C8A"),
                 ("curtain", 1160, 950, 110, "#5DBB5A", "#B07A44"), ("curtain", 1310, 950, 110, "#5DBB5A", "#B07A44"),
                 ("picture", 800, 780, 180, "#F28C38", "#5FA8D3"), ("clock", 620, 820, 90, "#5FA8D3", "#FFFFFF"),
                 ("ceiling_lamp", 800, 1340, 170, "#F2C14E", "#6B5A48"), ("armchair", 1120, 180, 200, "#E98AC0", "#C45C8A"),
                 ("plant", 90, 160, 110, "#F28C38", "#C4702E"), ("cabinet", 1120, 560, 200, "#5FA8D3", "#F2C14E"),
                 ("lamp", 1560, 300, 70, "#E98AC0", "#8C6B4A"), ("mirror", 1000, 840, 90, "#F28C38", "#FFFFFF"),
                 ("picture", 160, 700, 130, "#E2735F", "#6DB45A"), ("desk", 200, 120, 220, "#F2C14E", "#C49A2E"),
                 ("plant", 1280, 650, 70, "#5DBB5A", "#3F8A4A"), ("picture", 1300, 820, 110, "#5DBB5A", "#E98AC0"),
                 ("sofa", 800, 330, 320, "#5DBB5A", "#3F8A4A"), ("tv", 1400, 700, 140, "#F2C14E", "#3A3A44"),
                 ("plant", 1000, 120, 80, "#E98AC0", "#C45C8A"), ("lamp", 90, 440, 60, "#5FA8D3", "#8C6B4A")]),
]

# Companions: (room, piece, layout entries, twemoji icon, offset from the piece's centre).
COMPANIONS = [
    (0, 3, [818], "yarn", (0, -120)), (0, 6, [819], "amphora", (40, 60)), (0, 16, [822], "candle", (0, -120)),
    (0, 19, [823], "books", (0, 10)), (0, 22, [824], "hot-beverage", (-50, 60)),
    (1, 2, [827], "teapot", (-40, 130)), (1, 3, [818], "red-apple", (0, 220)), (1, 4, [829], "bowl-with-spoon", (-60, 70)),
    (1, 12, [830], "bread", (0, 90)),
    (2, 2, [827], "alarm-clock", (30, 80)), (2, 4, [829], "books", (-30, 80)), (2, 5, [833], "rose", (0, 110)),
    (2, 15, [842], "tulip", (0, -130)), (2, 17, [843], "yarn", (0, 20)), (2, 6, [834, 835], "teddy-bear", (0, 0)),
    (2, 7, [836, 837, 838, 839], "sunflower", (0, -130)), (2, 9, [840, 841], "kite", (0, 60)),
    (3, 2, [844, 847, 848], "books", (0, 0)), (3, 5, [845, 849, 850, 851], "globe-showing-europe-africa", (0, 0)),
    (3, 7, [846, 836, 837, 838], "yarn", (0, 0)), (3, 9, [855], "candle", (0, -90)), (3, 14, [856, 857], "cactus", (0, 0)),
    (4, 3, [818], "teddy-bear", (0, 90)), (4, 4, [860, 861], "soccer-ball", (0, 0)), (4, 19, [858], "balloon", (60, 80)),
    (4, 25, [862, 863], "candy", (0, 0)),
]
# Small things on a piece that pop in after it (children of the piece's button, untagged).
PIECE_CHILDREN = {(0, 7): ["cup-with-straw", "books"], (0, 23): ["teddy-bear", "yarn"]}


def _layout_names():
    names = {}
    with open("assets/layout-names.txt", encoding="utf-8") as table:
        for line in table:
            number, _, name = line.rstrip("\n").partition("\t")
            if number.isdigit() and name:
                names[int(number)] = name
    return names


LAYOUT_NAMES = _layout_names()


def en(n):
    """The node name of layout-name entry n, as the game looks it up."""
    return LAYOUT_NAMES.get(n, "entry%d" % n)


def darker(colour, f=0.7):
    c = int(colour[1:], 16)
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def worn(colour):
    # A faded, greyed and browned version of the colour.
    c = int(colour[1:], 16)
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    grey = (r + g + b) // 3
    mix = lambda v, t: int(v * 0.35 + t * 0.65)
    return "#%02X%02X%02X" % (mix(r, grey + 10), mix(g, grey), mix(b, grey - 20 if grey > 20 else 0))


def size_of(kind, width):
    return width, round(width * ASPECT[kind])


def pic(room, piece, old=False):
    return "villa/room%d/piece_%d%s.png" % (room, piece, "_old" if old else "")


# Everything but the ceiling lamps is lifted off the screen's bottom bar by this much.
LIFT = 180


def lifted(room):
    return [(k, x, y + LIFT if y < 1300 else y, w, f, a) for (k, x, y, w, f, a) in room["pieces"]]


# The lobby's widgets over the room, as boxes (left, bottom, right, top) on the 720 x 1280 screen
# (y up): the top bar, the lives icons under it, the right column of icons (down to the rotating
# sale's, the lowest while a sale runs), the house button, the Play button, the build slot with its
# label and badge, and the bottom bar with the icons on it.
# On the 1440-high screen the top three stand 160 higher; the others keep to the bottom.
HUD_TOP = [(-20, 1198, 740, 1324), (8, 1077, 132, 1177), (585, 532, 715, 1114)]
HUD_BOTTOM = [(15, 275, 125, 385), (200, 200, 520, 320), (600, 230, 728, 365), (-20, -9, 740, 172)]
SCREENS = {False: 1280, True: 1440}
HINT = (96, 96)    # the hint button, centred on its point
PET = (130, 200)   # the pet's box, standing on its point
MARGIN = 6
FLOOR = (LIFT + 20, 560)  # where the pet may stand: on the floor band


def hud(tall):
    up = 160 if tall else 0
    return [(a, b + up, c, d + up) for (a, b, c, d) in HUD_TOP] + HUD_BOTTOM


HUDS = {tall: hud(tall) for tall in SCREENS}


def clear(box, tall, others=()):
    left, bottom, right, top = box
    if left < 0 or bottom < 0 or right > 720 or top > SCREENS[tall]:
        return False
    for (a, b, c, d) in HUDS[tall] + list(others):
        if left < c + MARGIN and right > a - MARGIN and bottom < d + MARGIN and top > b - MARGIN:
            return False
    return True


def hint_box(x, y):
    return (x - HINT[0] / 2, y - HINT[1] / 2, x + HINT[0] / 2, y + HINT[1] / 2)


def pet_box(x, y):
    return (x - PET[0] / 2, y, x + PET[0] / 2, y + PET[1])


def nearest(first, low, high, step):
    """The values of low..high by step, the nearest to `first` first."""
    values = list(range(low, high + 1, step)) + [first]
    return sorted(set(values), key=lambda v: abs(v - first))


def hint_points(piece):
    """Where on the piece its hint may stand: its centre first, then the nearest points towards
    its top and sides, so a piece low behind the lobby's buttons still shows its hint above them."""
    if piece is None:
        return []
    kind, x, y, width = piece[:4]
    pw, ph = size_of(kind, width)
    points = [(x + dx, y + dy) for dy in list(range(-(ph // 2), ph // 2 + 25, 10)) + [ph // 2 + 24] for dx in range(-(pw // 3), pw // 3 + 1, 20)]
    return sorted(points, key=lambda p: (abs(p[0] - x) + abs(p[1] - y), -p[1]))


FAILED = []


def frame(room, piece, middle):
    """The hint's point on `piece` (or `middle` for the complete room, which has no hint), the
    view (x, y, tall y) that frames it nearest to centring it, with the hint and the pet's spot
    clear of the lobby's widgets on both screens, and that spot: on the floor, as low and as near
    beside the hint as the widgets let it."""
    w, h, off = room["w"], room["h"], room["pos"][1]
    shown = piece is not None
    for hx, hy in hint_points(piece) or [middle]:
        dvx = max(720 - w, min(0, 360 - hx))
        side = hx + 220 if hx + 220 < w - 100 else hx - 220
        for vx in nearest(dvx, 720 - w, 0, 10)[:12] + nearest(dvx, 720 - w, 0, 60)[2:]:
            views = {}
            for tall, height in SCREENS.items():
                dvy = max(height - h, min(0, height // 2 - hy))
                views[tall] = [vy for vy in nearest(dvy, height - h, 0, 8)
                               if not shown or clear(hint_box(hx + vx, hy + vy + off), tall)][:40]
            for vy in views[False]:
                for vt in views[True][:6]:
                    spot = pet_spot(room, (hx, hy), shown, side, vx, {False: vy, True: vt})
                    if spot:
                        return (hx, hy), (vx, vy, vt), spot
    print("no clear view for piece %s of %s" % (piece, room["file"]))
    FAILED.append(piece)
    return middle, (0, 0, 0), (100, 240)


def free_spots(tall):
    """The screen points (by 10) where the pet's box stands clear of the lobby's widgets."""
    return {(sx, sy) for sx in range(0, 721, 10) for sy in range(0, SCREENS[tall] + 1, 10)
            if clear(pet_box(sx, sy), tall)}


FREE = {tall: free_spots(tall) for tall in SCREENS}


def pet_spot(room, hint, shown, side, vx, vys):
    off = room["pos"][1]
    best = None
    for py in range(FLOOR[0], FLOOR[1] + 1, 10):
        for sx in range(0, 721, 10):
            px = sx - vx
            if px < 100 or px > room["w"] - 100:
                continue
            cost = abs(py - (60 + LIFT)) * 2 + abs(px - side)
            if best and cost >= best[0]:
                continue
            fits = True
            for tall, vy in vys.items():
                sy = py + vy + off
                if (sx, sy - sy % 10) not in FREE[tall] or (sx, sy - sy % 10 + 10) not in FREE[tall]:
                    fits = False
                elif shown and not clear(pet_box(sx, sy), tall, [hint_box(hint[0] + vx, hint[1] + vy + off)]):
                    fits = False
                if not fits:
                    break
            if fits:
                best = (cost, (px, py))
    return best[1] if best else None


def filled(template, values):
    """The template's SVG with its {{name}} and {{name|default}} slots filled."""
    with open("assets/art/svg/%s" % template, encoding="utf-8") as source:
        text = source.read()
    return re.sub(r"\{\{(\w+)(?:\|([^}]*))?\}\}", lambda m: str(values.get(m.group(1), m.group(2) or "")), text)


def placed(svg, x, y, width, height):
    """The SVG as a child drawing filling the box (x, y, width, height) of its parent."""
    return re.sub(r"<svg\b([^>]*)>", lambda m: '<svg x="%g" y="%g" width="%g" height="%g" preserveAspectRatio="none"%s>' % (
        x, y, width, height, re.sub(r'\s(xmlns(:\w+)?|preserveAspectRatio)="[^"]*"', "", m.group(1))), svg, count=1)


def overview_picture(r, room):
    """The room as the villa overview shows it: the finished room (its own walls, floor and every
    piece in its new look), its floor and furniture filling a rounded frame in the room's trim."""
    w, h = room["w"], room["h"]
    back = filled("villa_room/room.svg", dict(room, w=w, win1=room["win"][0], win2=room["win"][1]))
    parts = [placed(back, 0, 0, w, 1584)]
    order = sorted(enumerate(room["pieces"]), key=lambda p: (0 if p[1][0] == "rug" else (2 if p[1][0] in ("ceiling_lamp", "curtain") else 1), p[0]))
    for i, (kind, x, y, width, fill, accent) in order:
        pw, ph = size_of(kind, width)
        svg = filled("villa_room/%s.svg" % kind, dict(fill=fill, rim=darker(fill), accent=accent))
        parts.append(placed(svg, x - pw / 2, h - y - ph / 2, pw, ph))
    # The furnished part of the room (the floor above the strip the lobby's bottom bar hides in
    # the game, the furniture and the wall above it) fills the frame.
    bottom = LIFT - 50
    view_h = min(h - bottom, w * 248 / 288, 1000)
    view_w = view_h * 288 / 248
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 300 260">',
        "  <!-- Written by dev/villa/make_rooms.py: room %d of the villa as its overview shows it. -->" % (r + 1),
        '  <defs><clipPath id="frame"><rect x="6" y="6" width="288" height="248" rx="14"/></clipPath></defs>',
        '  <rect x="0" y="0" width="300" height="260" rx="18" fill="%s"/>' % room["trim2"],
        '  <g clip-path="url(#frame)"><svg x="6" y="6" width="288" height="248" viewBox="%g %g %g %g">' % (
            (w - view_w) / 2, h - bottom - view_h, view_w, view_h),
    ] + parts + ["  </svg></g>", "</svg>", ""])


def main():
    recipes = ["# The villa: its five rooms and their furniture, each piece in its new look and, where",
               "# the room starts with a worn one, the worn look (faded colours, scuffs). Written by",
               "# dev/villa/make_rooms.py from its furniture plan.",
               "# picture\tsize\ttemplate\tvalues",
               "villa/hint.png\t120x120\tvilla_room/hint.svg",
               "villa/star.png\t64x64\ticon.svg\ticon=twemoji:star"]
    table = ["# Where the villa's hints stand and how the room view frames them: one line per room",
             "# and bought count (the last count of a room is the complete room). Columns:",
             "# room, count, hint x, hint y (content coordinates), view x, view y (the content",
             "# node's position on a 1280-high screen), view y on a tall screen, pet x, pet y.",
             "# Written by dev/villa/make_rooms.py from the furniture plan; read by VillaViewTable."]
    icons = set()
    for r, room in enumerate(ROOMS):
        room = dict(room, pieces=lifted(room))
        w, h = room["w"], room["h"]
        recipes.append("villa/room%d/room.jpg\t%dx%d\tvilla_room/room.svg\tw=%d wall=%s wall2=%s dots=%s trim=%s trim2=%s wains=%s floor=%s floor2=%s win1=%d win2=%d" % (
            r, w // 2, h // 2, w, room["wall"], room["wall2"], room["dots"], room["trim"], room["trim2"],
            room["wains"], room["floor"], room["floor2"], room["win"][0], room["win"][1]))
        content = {"name": en(463), "size": [w, h], "anchor": [0, 0], "position": [0, 0], "children": [
            {"type": "sprite", "name": "room", "image": "villa/room%d/room.jpg" % r, "anchor": [0, 0],
             "position": [0, 0], "size": [w, h]}]}
        kids = content["children"]
        for i, (kind, x, y, pw, fill, accent) in enumerate(room["pieces"]):
            pw, ph = size_of(kind, pw)
            recipes.append("%s\t%dx%d\tvilla_room/%s.svg\tfill=%s rim=%s accent=%s" % (pic(r, i), pw, ph, kind, fill, darker(fill), accent))
            if i in room["old"]:
                recipes.append("%s\t%dx%d\tvilla_room/%s.svg\tfill=%s rim=%s accent=%s wear=0.9" % (
                    pic(r, i, True), pw, ph, kind, worn(fill), darker(worn(fill)), worn(accent)))
                kids.append({"type": "sprite", "name": "furniture_old_%d" % i, "image": pic(r, i, True),
                             "position": [x, y], "size": [round(pw / SCALE, 1), round(ph / SCALE, 1)], "scale": SCALE,
                             "z": 1 if kind != "rug" else 0})
        for i, (kind, x, y, pw, fill, accent) in enumerate(room["pieces"]):
            pw, ph = size_of(kind, pw)
            node = {"type": "button", "name": "furniture_%d" % i, "image": pic(r, i), "position": [x, y],
                    "size": [round(pw / SCALE, 1), round(ph / SCALE, 1)], "scale": SCALE, "tag": i,
                    "z": 0 if kind == "rug" else (3 if kind in ("ceiling_lamp", "curtain") else 2)}
            small = PIECE_CHILDREN.get((r, i))
            if small:
                node["children"] = []
                for k, icon in enumerate(small):
                    icons.add(icon)
                    node["children"].append({"type": "sprite", "name": en(820 + k), "image": "villa/things/%s.png" % icon,
                                             "position": [round(pw / SCALE / 2 + (k * 2 - 1) * 20, 1), round(ph / SCALE + 10, 1)],
                                             "size": [36, 36]})
            kids.append(node)
        for (cr, piece, entries, icon, off) in COMPANIONS:
            if cr != r:
                continue
            icons.add(icon)
            _, x, y, pw, _, _ = room["pieces"][piece]
            for k, e in enumerate(entries):
                spread = (k - (len(entries) - 1) / 2) * 70
                kids.append({"type": "button", "name": en(e), "image": "villa/things/%s.png" % icon, "tag": piece,
                             "position": [x + off[0] + spread, y + off[1]], "size": [64, 64], "z": 4})
        kids.append({"type": "widget", "name": en(869), "tag": 100, "position": [w // 2 + 260, 110 + LIFT], "size": [130, 200],
                     "anchor": [0.5, 0], "z": 5})
        guides = []
        for g in range(1, 6):
            silhouettes = []
            if g == r + 1:
                for i, (kind, x, y, pw, fill, accent) in enumerate(room["pieces"]):
                    pw, ph = size_of(kind, pw)
                    f = min(70 / pw, 70 / ph)
                    silhouettes.append({"type": "sprite", "name": "guide_%d" % i, "image": pic(r, i), "position": [48, 48],
                                        "size": [round(pw * f, 1), round(ph * f, 1)], "color": [120, 96, 160], "opacity": 200})
            guides.append({"type": "node", "name": "node_guide_%d" % g, "children": silhouettes})
        hint = {"type": "node", "name": en(811), "position": list(room["pieces"][0][1:3]), "z": 8, "children": [
            {"type": "button", "name": en(811), "image": "villa/hint.png", "size": [96, 96], "children": guides}]}
        panel = {"type": "node", "name": en(812), "position": list(room["pieces"][0][1:3]), "z": 9, "children": [
            {"type": "sprite", "name": en(811), "image": "ui/panel.png", "capInsets": [30, 30, 30, 30],
             "position": [0, 150], "size": [300, 130], "children": [
                {"type": "button", "name": en(864), "position": [150, 65], "size": [300, 130], "children": [
                    {"type": "text", "name": en(524), "position": [150, 96], "text": "", "fontSize": 24,
                     "font": "throughout/primitiveall_west.ttf", "color": [92, 52, 92], "custom": "270*34"},
                    {"type": "button", "name": en(865), "image": "ui/button_green.png", "capInsets": [24, 24, 24, 24],
                     "position": [150, 42], "size": [170, 62], "children": [
                        {"type": "sprite", "name": en(866), "image": "villa/star.png", "position": [46, 33], "size": [44, 44]},
                        {"type": "text", "name": en(868), "position": [108, 33], "text": "", "fontSize": 30,
                         "font": "throughout/primitiveall_west.ttf", "outlineColor": [30, 80, 20, 255], "outlineSize": 2,
                         "custom": "70*40"}]}]}]}]}
        kids += [hint, panel]
        root = {"name": room["file"], "size": [720, 1280], "children": [
            {"type": "button", "name": en(497), "position": [360, 640], "size": [720, 1280]}, content]}
        with open("assets/art/svg/villa/overview_room_%d.svg" % (r + 1), "w") as out:
            out.write(overview_picture(r, room))
        with open("assets/layouts/%s.layout.json" % room["file"], "w") as out:
            json.dump({"version": 1, "root": root}, out, indent=1)
            out.write("\n")
        # The table: the hint of count c on piece c; the complete room is framed at its middle.
        for c in range(len(room["pieces"]) + 1):
            piece = room["pieces"][c] if c < len(room["pieces"]) else None
            (hx, hy), (vx, vy, vt), (px, py) = frame(room, piece, (w // 2, 600))
            table.append("%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d" % (r, c, hx, hy, vx, vy, vt, px, py))
    for icon in sorted(icons):
        recipes.append("villa/things/%s.png\t64x64\ticon.svg\ticon=twemoji:%s" % (icon, icon))
    with open("assets/art/pictures/villa.tsv", "w") as out:
        out.write("\n".join(recipes) + "\n")
    with open("assets/villa/rooms.tsv", "w") as out:
        out.write("\n".join(table) + "\n")
    if FAILED:
        raise SystemExit("%d hints cannot stand clear of the lobby's widgets: move those pieces" % len(FAILED))


if __name__ == "__main__":
    main()
