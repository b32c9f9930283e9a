#!/usr/bin/env python3
# Writes the treasure wheel's layouts: the panel (treasure_wheel.layout.json) with its header,
# countdown, the two wheels side by side (coins left, boosters right), each a disc of eight
# slots turning under a pointer, the right disc's elite marks, the texts under the wheels, the
# spin button (it buys a spin while none is owed), the help button and the mark that flies onto a slot turning elite; the result
# popup; the leave offer; the close confirmation; the help popup; and the lobby icon.
# Run from the repository root.
import json
import math

FONT = "throughout/primitiveall_west.ttf"
PLUM = (92, 44, 96)
GOLD = (255, 236, 170)
W, H = 660, 1100
DISC = 290
AMOUNT_RADIUS = 100
WHEEL_Y = 650
WHEEL_X = (W / 2 - 158, W / 2 + 158)
POPUP = {"preset": "popup", "presetTarget": "content/panel"}


def text(name, pos, size, box, color=(255, 255, 255), outline=None, rotation=None):
    node = {"type": "text", "name": name, "position": list(pos), "text": "", "fontSize": size, "font": FONT,
            "textColor": list(color), "custom": box}
    if outline:
        node["outlineColor"] = list(outline)
        node["outlineSize"] = 2
    if rotation is not None:
        node["rotation"] = rotation
    return node


def sprite(name, image, pos, size, **extra):
    node = {"type": "sprite", "name": name, "image": image, "position": list(pos), "size": list(size)}
    node.update(extra)
    return node


def button(name, pos, size, colour, children=(), outline=(40, 80, 40)):
    return {"type": "button", "name": name, "position": list(pos), "size": list(size),
            "image": "ui/button_%s.png" % colour, "pressedImage": "ui/button_%s_pressed.png" % colour,
            "disabledImage": "ui/button_disabled.png", "capInsets": [40, 40, 40, 40], "children": list(children)}


def label(name, size, box_w, box_h, font_size, outline):
    return text(name, (size[0] / 2, size[1] / 2), font_size, "%d*%d" % (box_w, box_h), outline=outline)


def slot_place(i, radius):
    # Slot i sits 45 x i degrees clockwise from the top, so a turn of 4320 - 45 x i brings it
    # under the pointer.
    a = math.radians(45 * i)
    return [round(radius * math.sin(a), 2), round(radius * math.cos(a), 2)]


def disc(image, with_elite):
    children = [sprite("picture", image, (0, 0), (DISC, DISC))]
    for i in range(8):
        place = slot_place(i, AMOUNT_RADIUS)
        if with_elite:
            children.append(sprite("wheel_elite_mark_%d" % i, "treasure_wheel/elite.png",
                                   slot_place(i, AMOUNT_RADIUS + 32), (34, 34), visible=False))
        children.append(text("wheel_amount_%d" % i, place, 22 if with_elite else 19, "84*28",
                             outline=(70, 30, 10), rotation=45 * i))
    return {"name": "wheel_disc", "position": [0, 0], "children": children}


def wheel(name, x, image, icon, with_elite):
    # The glow lights the slot under the pointer once the wheel stops, over the disc.
    children = [
        disc(image, with_elite),
        sprite("wheel_glow", "popups/glow_white.png", (0, DISC / 2 - 40), (130, 130), visible=False,
               color=[255, 214, 90], opacity=210),
        sprite("pointer", "treasure_wheel/pointer.png", (0, DISC / 2 + 6), (44, 52)),
        sprite("hub", icon, (0, 0), (70, 70)),
    ]
    if with_elite:
        children.append(sprite("wheel_flying_mark", "treasure_wheel/elite.png", (0, 0), (34, 34), visible=False))
    return {"name": name, "position": [x, WHEEL_Y], "children": children}


def shell(name, w, h, body, header="purple", timeline=None):
    panel = {"type": "panel", "name": "panel", "anchor": [0.5, 0.5], "size": [w, h], "backgroundImage": "ui/panel.png",
             "capInsets": [44, 44, 44, 44], "children": [
                 {"type": "panel", "name": "header", "position": [22, h - 100], "size": [w - 44, 90],
                  "backgroundImage": "ui/panel_header_%s.png" % header, "capInsets": [40, 40, 40, 40]}] + body}
    return {"version": 1, "root": {"name": name, "size": [720, 1280], "children": [
        {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [720, 1700], "touchEnabled": True},
        {"name": "content", "position": [360, 640], "children": [panel]}]},
        "timeline": timeline or POPUP}


def title(w, h, name="title"):
    return {"name": name, "position": [w / 2, h - 55], "children": [
        text("Text", (0, 0), 38, "%d*54" % (w - 200), outline=(60, 20, 90))]}


def close(w, h):
    return {"type": "button", "name": "btn_close", "position": [w - 40, h - 55], "size": [64, 64],
            "image": "ui/close.png", "pressedImage": "ui/close_pressed.png", "disabledImage": "ui/close.png"}


spin_size = (300, 100)
panel = shell("treasure_wheel", W, H, [
    title(W, H),
    close(W, H),
    {"type": "button", "name": "btn_help", "position": [62, H - 55], "size": [64, 64],
     "image": "treasure_wheel/help.png", "pressedImage": "treasure_wheel/help.png"},
    {"type": "nested", "name": "countdown_clock", "position": [W / 2, H - 145], "file": "exam/germans/red_demarshal.csb"},
    text("wheel_info", (W / 2, H - 222), 28, "580*44", color=PLUM),
    {"type": "panel", "name": "plate", "anchor": [0.5, 0.5], "position": [W / 2, WHEEL_Y], "size": [W - 40, DISC + 70],
     "backgroundImage": "ui/plate.png", "capInsets": [28, 28, 28, 28]},
    wheel("wheel_coins", WHEEL_X[0], "treasure_wheel/disc_coins.png", "hud/coin.png", False),
    wheel("wheel_boosters", WHEEL_X[1], "treasure_wheel/disc_boosters.png", "items/item_1.png", True),
    text("wheel_elite_hint", (W / 2, 400), 26, "580*70", color=PLUM),
    {"name": "wheel_elite_box", "position": [W / 2, 400], "children": [
        text("wheel_elite_label", (-40, 14), 28, "420*36", color=PLUM),
        text("message", (-40, -20), 22, "420*32", color=PLUM),
        text("wheel_elite_count", (200, 0), 54, "90*64", color=GOLD, outline=(120, 60, 10))]},
    text("wheel_hint", (W / 2, 300), 26, "580*80", color=PLUM),
    button("btn_spin", (W / 2, 150), spin_size, "orange", [
        label("wheel_buy_label", spin_size, 260, 60, 38, (110, 50, 10)),
        label("wheel_spin_label", spin_size, 260, 60, 44, (110, 50, 10))]),
])

RES_W, RES_H = 600, 560
result = shell("treasure_wheel_result", RES_W, RES_H, [
    title(RES_W, RES_H, "title_label"),
    sprite("glow", "popups/glow_white.png", (RES_W / 2, 310), (360, 260)),
    {"name": "coin_box", "position": [RES_W / 2 - 130, 320], "children": [
        sprite("picture", "hud/coin.png", (0, 30), (110, 110)),
        text("coins_amount", (0, -50), 36, "220*48", color=GOLD, outline=(110, 50, 10))]},
    {"name": "booster_box", "position": [RES_W / 2 + 130, 320], "children": [
        sprite("picture", "items/item_1.png", (0, 30), (110, 110)),
        text("coins_amount", (0, -50), 36, "220*48", color=GOLD, outline=(110, 50, 10))]},
    text("message", (RES_W / 2, 190), 26, "520*70", color=PLUM),
    button("btn_ok", (RES_W / 2, 80), (240, 86), "green", [label("Text", (240, 86), 200, 54, 36, (40, 80, 40))]),
])

OFF_W, OFF_H = 600, 640
leave = shell("treasure_wheel_leave", OFF_W, OFF_H, [
    title(OFF_W, OFF_H, "title_label"),
    close(OFF_W, OFF_H),
    sprite("wheel", "treasure_wheel/disc_coins.png", (OFF_W / 2, 400), (180, 180)),
    text("message", (OFF_W / 2, 235), 26, "540*90", color=PLUM),
    button("btn_ok", (OFF_W / 2 + 130, 90), (240, 86), "green", [label("Text", (240, 86), 210, 54, 30, (40, 80, 40))]),
    button("btn_later", (OFF_W / 2 - 130, 90), (200, 86), "blue", [label("Text", (200, 86), 170, 54, 30, (30, 50, 100))]),
])

CON_W, CON_H = 600, 520
confirm = shell("treasure_wheel_confirm", CON_W, CON_H, [
    title(CON_W, CON_H, "title_label"),
    close(CON_W, CON_H),
    sprite("mark", "treasure_wheel/elite.png", (CON_W / 2, 330), (90, 90)),
    text("message", (CON_W / 2, 210), 26, "540*110", color=PLUM),
    button("btn_ok", (CON_W / 2, 80), (260, 86), "green", [label("Text", (260, 86), 230, 54, 30, (40, 80, 40))]),
])

HELP_W, HELP_H = 620, 650
help_popup = shell("treasure_wheel_help", HELP_W, HELP_H, [
    title(HELP_W, HELP_H, "title_label"),
    close(HELP_W, HELP_H),
] + [{"name": "help_line_%d" % (k + 1), "position": [HELP_W / 2 + 40, HELP_H - 190 - 160 * k], "children": [
    sprite("picture", image, (-240, 0), (80, 80)),
    text("Text", (0, 0), 24, "420*110", color=PLUM)]}
    for k, image in enumerate(("treasure_wheel/disc_coins.png", "items/item_1.png", "treasure_wheel/elite.png"))])

icon = {"version": 1, "root": {"name": "treasure_wheel_icon", "size": [130, 150], "anchor": [0.5, 0.5], "children": [
    {"type": "button", "name": "btn_use", "image": "hud/plate_wood.png", "position": [65, 82], "size": [104, 90],
     "capInsets": [22, 22, 22, 22], "children": [
        sprite("wheel", "treasure_wheel/disc_boosters.png", (52, 52), (68, 68)),
        sprite("pointer", "treasure_wheel/pointer.png", (52, 84), (16, 19)),
        {"name": "countdown_box", "position": [52, 0], "children": [
            sprite("track", "hud/bar_track.png", (0, 0), (126, 26)),
            text("Text", (0, 0), 18, "116*24", outline=(40, 20, 0))]}]}]},
    "timeline": {"duration": 120, "tracks": [
        {"node": "btn_use/wheel", "property": "rotation",
         "keys": [{"frame": 0, "value": 0, "ease": "sineInOut"}, {"frame": 60, "value": 45, "ease": "sineInOut"},
                  {"frame": 120, "value": 0}]}]}}

for name, tree in (("treasure_wheel", panel), ("treasure_wheel_result", result), ("treasure_wheel_leave", leave),
                   ("treasure_wheel_confirm", confirm), ("treasure_wheel_help", help_popup),
                   ("treasure_wheel_icon", icon)):
    with open("assets/layouts/%s.layout.json" % name, "w") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")
