#!/usr/bin/env python3
# Writes the board journey's map (assets/layouts/board_journey.layout.json): the tall map in a
# scroll view, its landscape in five bands with the road drawn through them (the band templates
# assets/art/svg/board_journey_map/band_*.svg are written here too, so the road in the pictures
# and the points in the layout come from one curve), the 376 path points with their kinds, the
# traveller and the landmark, the top bar, the side column with its three bottom panels, and the
# help and task corner. Node names come from assets/layout-names.txt by entry number, so a
# renamed entry needs only a new run. Run from the repository root; the output is deterministic.
import json
import math

FONT = "throughout/primitiveall_west.ttf"
ART = "board_journey_map/"
W, H = 720, 1280
INNER_H = 5850
POINTS = 375  # numbered points; with the start point 376
STEP = 40.0  # road length between two points
START = (360.0, 360.0)
AMPLITUDE = 250.0
PERIOD_H = 360.0  # rise of the road for one full swing left and right
BAND_H = INNER_H // 5
BAND_NAMES = ("meadow", "river", "hills", "town", "mountains")
BUILDING_POINTS = (40, 90, 140, 190, 240, 290, 340)  # numbered-point index + 1 = path index
# The finished buildings are the pictures the building panels show.
BUILDING_PICTURES = ("turkey", "couple", "dataset", "immutable", "tb", "unmarshal", "disassembler")
PLUM = (74, 42, 58)


def load_names():
    names = {}
    with open("assets/layout-names.txt", encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            number, name = line.split()[:2]
            names[int(number)] = name
    return names


NAMES = load_names()


def n(entry):
    return NAMES.get(entry, "entry%d" % entry)


def text(name, pos, size, box, color=(255, 255, 255), outline=(60, 40, 30)):
    node = {"type": "text", "name": name, "position": list(pos), "text": "", "fontSize": size, "font": FONT,
            "textColor": list(color), "custom": box}
    if outline:
        node["outlineColor"] = list(outline)
        node["outlineSize"] = 2
    return node


def sprite(name, pos, size, image, **extra):
    node = {"type": "sprite", "name": name, "position": list(pos), "size": list(size), "image": image}
    node.update(extra)
    return node


def button(name, pos, size, image, children=(), pressed=None, caps=True, **extra):
    node = {"type": "button", "name": name, "position": list(pos), "size": list(size), "image": image,
            "pressedImage": pressed or image.replace(".png", "_pressed.png"), "children": list(children)}
    if caps:
        node["capInsets"] = [40, 40, 40, 40]
    node.update(extra)
    return node


# --- the road ------------------------------------------------------------------------------------

def curve(t):
    """The road's centre line at parameter t (its rise): a swing left and right climbing the map."""
    return (360.0 + AMPLITUDE * math.sin(2 * math.pi * t / PERIOD_H), START[1] + t)


def road_points():
    """The start point, then every point STEP further along the road."""
    points = [START]
    t, last = 0.0, START
    while len(points) < POINTS + 1:
        t += 0.25
        p = curve(t)
        if math.dist(p, last) >= STEP:
            points.append(p)
            last = p
    return points


PATH = road_points()
LANDMARK = PATH[-1]


def kind_of(i):
    """The kind of numbered point i (path index i + 1)."""
    index = i + 1
    if index == POINTS:
        return 10
    if index in BUILDING_POINTS:
        return 3 + BUILDING_POINTS.index(index)
    if index % 11 == 6:
        return 2
    if index % 4 == 2:
        return 1
    return 0


def point(i):
    x, y = PATH[i + 1]
    kind = kind_of(i)
    node = {"name": n(1044) + str(i), "position": [round(x, 1), round(y, 1)]}
    if kind:
        node["custom"] = str(kind)
    if kind == 0:
        node["children"] = [sprite("stone", (0, 0), (44, 30), ART + "stone.png"),
                            sprite(n(1161), (0, 0), (52, 36), ART + "stone_lit.png", visible=False),
                            sprite(n(66), (0, 20), (30, 30), "hud/coin.png", visible=False)]
    elif kind == 1:
        node["children"] = [sprite("stone", (0, 0), (48, 32), ART + "stone_coin.png"),
                            sprite("coins", (0, 18), (36, 36), "hud/coin.png")]
    elif kind == 2:
        node["children"] = [sprite("stone", (0, 0), (48, 32), ART + "stone_chest.png"),
                            sprite("chest", (0, 22), (50, 50), ART + "chest.png")]
    elif kind < 10:
        b = kind - 3
        node["children"] = [sprite(n(1162), (0, 30), (120, 100), ART + "lot.png"),
                            sprite(n(1163), (0, 44), (132, 132), "exam/work/encourage/buil_%s.png" % BUILDING_PICTURES[b], visible=False)]
    else:
        node["children"] = landmark()
    return node


def landmark():
    return [
        sprite("plaza", (0, 0), (150, 70), ART + "plaza.png"),
        {"name": n(1224), "position": [0, 150], "children": [
            sprite(n(1226), (0, 0), (230, 250), ART + "landmark_unfinished.png", children=[
                sprite(n(1227), (115, 125), (260, 260), ART + "flash.png", visible=False)]),
            {"type": "loading_bar", "name": n(129), "position": [0, -150], "image": "hud/bar_gold.png", "size": [200, 26],
             "percent": 0},
            text(n(411), (0, -150), 20, "190*24")]},
        sprite(n(205), (0, 150), (230, 250), ART + "landmark.png", visible=False),
        {"name": n(1180), "position": [-190, 240], "children": [
            sprite("plate", (0, 0), (150, 48), "hud/plate_dark.png", capInsets=[20, 20, 20, 20]),
            sprite("coin", (-48, 0), (34, 34), "hud/coin.png"),
            text(n(1181), (14, 0), 24, "90*32", color=(255, 230, 120))]},
        {"name": n(1220), "position": [0, -80], "scale": 0, "children": [
            sprite("bubble", (0, 0), (380, 96), "ui/plate.png", capInsets=[28, 28, 28, 28]),
            text(n(1221), (0, 0), 22, "350*76", color=PLUM, outline=None)]}]


def start_point():
    x, y = START
    return {"name": n(1158), "position": [x, y], "children": [sprite("gate", (0, 16), (120, 90), ART + "start.png")]}


def bands():
    return [sprite("band_" + name, (360, BAND_H * k + BAND_H / 2), (W, BAND_H), ART + "band_%s.jpg" % name)
            for k, name in enumerate(BAND_NAMES)]


def map_view():
    path = {"name": n(1157), "position": [0, 0], "size": [W, INNER_H],
            "children": [start_point()] + [point(i) for i in range(POINTS)] + [
                sprite(n(1170), (START[0], START[1] + 18), (86, 100), ART + "traveller.png", anchor=[0.5, 0.15])]}
    inner = {"name": n(177), "position": [0, 0], "size": [W, INNER_H], "children": bands() + [path]}
    return {"type": "scroll_view", "name": n(10), "position": [0, 0], "size": [W, H], "innerSize": [W, INNER_H],
            "direction": "vertical", "scrollBarWidth": 0, "bounce": False, "children": [inner]}


def top_group():
    return {"name": n(1172), "position": [0, 0], "children": [
        {"name": n(1173), "position": [360, 1196], "children": [
            sprite("bar", (0, 0), (470, 112), ART + "top_bar.png"),
            text(n(1026), (-40, 0), 24, "330*80"),
            {"name": n(1180), "position": [160, 0], "children": [
                sprite("coin", (-30, 0), (40, 40), "hud/coin.png"),
                text(n(1181), (20, 0), 26, "80*34", color=(255, 230, 120))]}]}]}


def throw_panel():
    inner = {"name": n(329), "position": [0, 0], "children": [
        sprite("plate", (360, 118), (700, 230), ART + "bottom_panel.png"),
        sprite(n(1190), (360, 140), (220, 220), ART + "die_glow.png"),
        button(n(1191), (360, 140), (170, 170), ART + "die_seat.png", caps=False, pressed=ART + "die_seat_pressed.png",
               children=[{"name": n(1192), "position": [85, 85], "children": [
                   {"name": n(177), "position": [0, 0], "children": [
                       sprite(n(1195), (0, 0), (124, 124), "exam/work/watchtower/buil_scissors.png")]}]}]),
        {"name": n(413), "position": [470, 200], "children": [
            sprite("badge", (0, 0), (64, 48), "ui/badge_red.png"),
            text(n(1197), (0, 0), 26, "60*40")]},
        {"name": n(1198), "position": [360, 300], "scale": 0, "children": [
            sprite("bubble", (0, 0), (300, 64), "ui/plate.png", capInsets=[28, 28, 28, 28]),
            text(n(80), (0, 0), 24, "280*50", color=PLUM, outline=None)]}]}
    return {"name": n(1186), "position": [0, 0], "visible": False, "children": [inner]}


def play_panel():
    inner = {"name": n(1202), "position": [0, 0], "children": [
        sprite("plate", (360, 118), (700, 230), ART + "bottom_panel.png"),
        text(n(11), (360, 186), 22, "620*76"),
        sprite("ticket", (150, 128), (46, 46), ART + "ticket.png"),
        {"type": "loading_bar", "name": n(1206), "position": [340, 128], "image": "hud/bar_purple.png",
         "size": [300, 28], "percent": 0},
        text(n(411), (540, 128), 24, "110*30"),
        button(n(1204), (360, 56), (280, 84), "ui/button_green.png", [text("Text", (140, 42), 30, "250*50")])]}
    return {"name": n(1200), "position": [0, 0], "visible": False, "children": [inner]}


def build_panel():
    inner = {"name": n(329), "position": [0, 0], "children": [
        sprite("plate", (360, 118), (700, 230), ART + "bottom_panel.png"),
        button(n(1191), (200, 118), (170, 170), ART + "die_seat.png", caps=False, pressed=ART + "die_seat_pressed.png",
               children=[sprite(n(220), (85, 85), (140, 140), "exam/work/encourage/buil_turkey.png")]),
        button(n(1204), (480, 118), (280, 90), "ui/button_orange.png", [text("Text", (140, 45), 30, "250*50")])]}
    return {"name": n(1208), "position": [0, 0], "visible": False, "children": [inner]}


def side_group():
    return {"name": n(888), "position": [0, 0], "children": [
        button(n(5), (664, 1216), (72, 72), "ui/close.png", caps=False),
        {"name": n(1184), "position": [656, 1090]},
        {"name": n(1185), "position": [656, 970]},
        throw_panel(), play_panel(), build_panel()]}


def corner():
    return {"name": n(886), "position": [0, 0], "children": [
        {"name": n(1215), "position": [58, 1216], "children": [
            button(n(892), (0, 0), (72, 72), ART + "help.png", caps=False)]},
        {"name": n(1218), "position": [64, 1090]}]}


def fade(node, frames):
    return {"node": node, "property": "opacity", "keys": [{"frame": f, "value": v} for f, v in frames]}


LAYER = {"version": 1, "root": {"name": n(1149), "size": [W, H], "children": [
    {"type": "panel", "name": n(1), "position": [0, -200], "size": [720, 1700], "touchEnabled": True},
    {"name": n(3), "position": [0, 0], "children": [
        map_view(),
        button(n(1153), (360, 640), (120, 120), ART + "die_seat.png", caps=False, pressed=ART + "die_seat.png",
               visible=False, opacity=0),
        top_group()]},
    side_group(), corner()]},
    "timeline": {"duration": 136, "animations": [{"name": "open", "start": 0, "end": 35},
                                                 {"name": "close", "start": 102, "end": 136}],
                 "tracks": [fade(n(3), [(0, 0), (35, 255), (102, 255), (136, 0)]),
                            fade(n(888), [(0, 0), (35, 255), (102, 255), (136, 0)]),
                            fade(n(886), [(0, 0), (35, 255), (102, 255), (136, 0)])]}}


# --- the landscape bands, with the road through them -------------------------------------------

BAND_LOOKS = {
    "meadow": {"ground": "#9FDB6A", "shade": "#7CC251", "feature": "flowers"},
    "river": {"ground": "#8ED27A", "shade": "#6DBB63", "feature": "river"},
    "hills": {"ground": "#B9D86A", "shade": "#93BC52", "feature": "hills"},
    "town": {"ground": "#D9C98F", "shade": "#C2AE70", "feature": "town"},
    "mountains": {"ground": "#A9C7D8", "shade": "#8AABC2", "feature": "mountains"},
}


def road_svg(k):
    """The road's stretch inside band k, in the band's own coordinates (y down)."""
    lo, hi = BAND_H * k - 60, BAND_H * (k + 1) + 60
    pts = []
    t = 0.0
    while True:
        x, y = curve(t)
        if y > hi or y > LANDMARK[1] + 20:
            break
        if y >= lo:
            pts.append("%.1f,%.1f" % (x, BAND_H * (k + 1) - y))
        t += 4.0
    if len(pts) < 2:
        return ""
    line = " ".join(pts)
    return ('<polyline points="%s" fill="none" stroke="#B88A52" stroke-width="58" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n  <polyline points="%s" fill="none" stroke="#E8CD93" stroke-width="44" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (line, line))


def features(kind, k):
    """Scenery of a band, kept away from the road's middle column where it can."""
    rnd = (k * 7919 + 17) % 1000
    out = []
    if kind == "flowers":
        for j in range(26):
            x = (rnd + j * 137) % 700 + 10
            y = (rnd * 3 + j * 211) % 1000 + 20
            out.append('<circle cx="%d" cy="%d" r="7" fill="%s"/>' % (x, y, ("#FF8FB1", "#FFF27A", "#FFFFFF")[j % 3]))
        for j in range(8):
            x, y = (rnd + j * 251) % 680 + 20, (rnd + j * 389) % 980 + 30
            out.append('<circle cx="%d" cy="%d" r="34" fill="#5FAE4A"/><circle cx="%d" cy="%d" r="22" fill="#7CCB5C"/>'
                       % (x, y, x - 8, y - 10))
    elif kind == "river":
        out.append('<path d="M -20 620 C 180 520, 320 760, 520 640 S 760 560, 760 600 L 760 700 C 600 660, 520 780, 330 820'
                   ' S 80 700, -20 730 Z" fill="#5DB8F0"/>')
        out.append('<path d="M 40 660 C 160 610, 260 720, 380 700" stroke="#BFE8FF" stroke-width="6" fill="none"/>')
        for j in range(10):
            x, y = (rnd + j * 173) % 680 + 20, (rnd + j * 293) % 400 + (40 if j % 2 else 860)
            out.append('<circle cx="%d" cy="%d" r="28" fill="#4E9E42"/>' % (x, y))
    elif kind == "hills":
        for j in range(5):
            x, y = j * 170 - 20, 300 + (j % 2) * 420
            out.append('<ellipse cx="%d" cy="%d" rx="200" ry="120" fill="#A3C95B"/>' % (x, y))
        for j in range(12):
            x, y = (rnd + j * 199) % 680 + 20, (rnd + j * 331) % 980 + 20
            out.append('<rect x="%d" y="%d" width="8" height="22" fill="#7A5530"/><circle cx="%d" cy="%d" r="18" '
                       'fill="#4F9A3C"/>' % (x - 4, y, x, y))
    elif kind == "town":
        roofs = ("#E0604F", "#F0A040", "#6F8FD8", "#C85A9A")
        for j in range(14):
            x, y = (rnd + j * 157) % 640 + 20, (rnd + j * 277) % 960 + 40
            out.append('<rect x="%d" y="%d" width="52" height="40" fill="#FFF3DC" stroke="#C9A46A" stroke-width="3"/>'
                       '<path d="M %d %d L %d %d L %d %d Z" fill="%s"/>'
                       % (x, y, x - 6, y, x + 26, y - 30, x + 58, y, roofs[j % 4]))
    else:
        for j in range(6):
            x = j * 140 - 10
            out.append('<path d="M %d 1040 L %d 560 L %d 1040 Z" fill="#7F93B8"/><path d="M %d 640 L %d 560 L %d 640 Z"'
                       ' fill="#FFFFFF"/>' % (x - 110, x, x + 110, x - 19, x, x + 19))
        for j in range(10):
            x, y = (rnd + j * 211) % 680 + 20, (rnd + j * 97) % 420 + 40
            out.append('<circle cx="%d" cy="%d" r="26" fill="#FFFFFF" opacity="0.8"/>' % (x, y))
    return "\n  ".join(out)


# How far into a band its edge colour reaches: the ground there turns, over this height, into
# the colour it shares with the band beyond, so neighbouring bands meet without a line.
BLEND_H = 160


def mix(a, b):
    """The colour halfway between two "#RRGGBB" colours."""
    return "#%02X%02X%02X" % tuple((int(a[i:i + 2], 16) + int(b[i:i + 2], 16)) // 2 for i in (1, 3, 5))


def edge_blends(k, name):
    """Gradients at the band's top and bottom into the colour shared with its neighbour.

    Both sides of a seam end in the same colour, so the seam itself shows nothing; the map's
    first band has nothing below it and its last nothing above."""
    ground = BAND_LOOKS[name]["ground"]
    defs, rects = [], []
    edges = ((k + 1, "top", 0, "0", "1"), (k - 1, "bottom", BAND_H - BLEND_H, "1", "0"))
    for other, side, y, edge_at, inner_at in edges:
        if not 0 <= other < len(BAND_NAMES):
            continue
        shared = mix(ground, BAND_LOOKS[BAND_NAMES[other]]["ground"])
        # The gradient runs down the band; the shared colour is opaque at the edge, the band's
        # own ground shows through where the blend ends.
        stops = sorted(((edge_at, shared, "1"), (inner_at, ground, "0")))
        defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (
            side, "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % stop for stop in stops)))
        rects.append('<rect y="%d" width="%d" height="%d" fill="url(#%s)"/>' % (y, W, BLEND_H, side))
    return "".join(defs), "\n  ".join(rects)


# The faint shade on a band's lower part deepens towards its foot instead of starting on a line.
SHADE_H = 120
SHADE_GRADIENT = ('<linearGradient id="shade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-opacity="0" '
                  'stop-color="%s"/><stop offset="1" stop-opacity="0.5" stop-color="%s"/></linearGradient>')


def band_svg(k, name):
    look = BAND_LOOKS[name]
    defs, blends = edge_blends(k, name)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">\n'
            '  <!-- The %s band of the journey\'s map, with its stretch of the road; written by\n'
            '       dev/board_journey/make_layouts.py from the same curve as the path points. -->\n'
            '  <defs>%s%s</defs>\n'
            '  <rect width="%d" height="%d" fill="%s"/>\n'
            '  <rect y="%d" width="%d" height="%d" fill="url(#shade)"/>\n'
            '  %s\n  %s\n  %s\n</svg>\n' % (W, BAND_H, name, SHADE_GRADIENT % (look["shade"], look["shade"]), defs, W,
                                            BAND_H, look["ground"], BAND_H - SHADE_H, W, SHADE_H,
                                            features(look["feature"], k), blends, road_svg(k)))


def main():
    with open("assets/layouts/board_journey.layout.json", "w", encoding="utf-8") as out:
        json.dump(LAYER, out, indent=1)
        out.write("\n")
    for k, name in enumerate(BAND_NAMES):
        with open("assets/art/svg/board_journey_map/band_%s.svg" % name, "w", encoding="utf-8") as out:
            out.write(band_svg(k, name))


if __name__ == "__main__":
    main()
