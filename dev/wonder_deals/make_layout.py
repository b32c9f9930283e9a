#!/usr/bin/env python3
# Writes the wonder deals' layouts: the panel (assets/layouts/wonder_deals.layout.json) with its
# header, the countdown, the row of seven deal slots in a scroll view (each with the look of a
# later deal and that of the current one) and the touch mask that covers the row while a taken
# deal's goods fly; the slots' timeline (deal_slot_motion.layout.json); and the popup of a
# bought deal (wonder_deals_complete.layout.json) with its goods and OK button.
# Run from the repository root.
import json

FONT = "throughout/primitiveall_west.ttf"
W, H = 640, 1060
# The row is a scroll view (layout-name entry 10) under the countdown with the line that says
# how the row moves (entry 11) under it. The window holds six slots; the seventh waits just
# under its lower edge and comes into view while the row moves on.
LIST_X, LIST_Y, LIST_W, LIST_H = 30, 96, 580, 776
SLOT_W, SLOT_H, SLOT_PITCH = 580, 116, 130
PLUM = (92, 44, 96)
# Where the goods stand in a slot for one, two and four goods ("goods_" + index).
GOODS_X = {"Node1": [150], "Node2": [105, 225], "Node4": [58, 143, 228, 313]}
PRICE_X = SLOT_W - 100


def text(name, pos, size, box, color=(255, 255, 255), outline=None):
    node = {"type": "text", "name": name, "position": list(pos), "text": "", "fontSize": size, "font": FONT,
            "textColor": list(color), "custom": box}
    if outline:
        node["outlineColor"] = list(outline)
        node["outlineSize"] = 2
    return node


def slot_y(i):
    return LIST_H - 5 - SLOT_H / 2 - i * SLOT_PITCH


def groups():
    return [{"name": name, "children": [{"name": "goods_%d" % g, "position": [x, SLOT_H / 2]}
                                         for g, x in enumerate(xs)]} for name, xs in GOODS_X.items()]


def plate(image):
    return {"type": "sprite", "name": "plate", "image": image, "anchor": [0, 0], "size": [SLOT_W, SLOT_H],
            "capInsets": [30, 30, 30, 30]}


def later_view():
    # A later deal: its goods and its price on a plain tag, nothing to press.
    return {"name": "deal_goods", "children": [{"name": "deal_view", "children": [plate("ui/plate_dark.png")] + groups() + [
        # A sunken strip, darker than the plate, so the price does not read as a button.
        {"type": "sprite", "name": "price_tag", "image": "ui/plate_dark.png", "position": [PRICE_X, SLOT_H / 2],
         "size": [170, 64], "capInsets": [30, 30, 30, 30], "color": [120, 120, 150]},
        text("price_label", (PRICE_X, SLOT_H / 2), 30, "150*50", color=(255, 236, 170))]}]}


def current_view():
    # No disabled picture: the button is only disabled while the row moves, and keeps its look.
    return {"name": "deal_offer", "children": [{"name": "deal_view", "children": [plate("ui/plate.png")] + groups() + [
        {"type": "button", "name": "btn_buy", "position": [PRICE_X, SLOT_H / 2], "size": [170, 78],
         "image": "ui/button_green.png", "pressedImage": "ui/button_green_pressed.png", "capInsets": [40, 30, 40, 30],
         "children": [{"name": "price_box", "position": [85, 39], "children": [
             text("price_label", (0, 0), 32, "150*56", outline=(40, 80, 40))]}]}]}]}


def slot(i):
    return {"name": "deal_slot%d" % i, "anchor": [0.5, 0.5], "position": [SLOT_W / 2, slot_y(i)],
            "size": [SLOT_W, SLOT_H], "children": [later_view(), current_view()]}


# The slot's looks (layout-name entry 198, run on each slot): 0 a later deal, 1 hidden, 1..26
# appearing, 60..110 a later deal becoming the current one, 150 the current deal, 180..205
# leaving.
LATER_UNTIL = 85
SLOT_TIMELINE = {"duration": 205, "tracks": [
    {"node": "", "property": "visible", "keys": [{"frame": 0, "value": True}, {"frame": 1, "value": False},
                                                 {"frame": 2, "value": True}]},
    {"node": "deal_goods", "property": "visible", "keys": [{"frame": 0, "value": True},
                                                           {"frame": LATER_UNTIL, "value": False}]},
    {"node": "deal_offer", "property": "visible", "keys": [{"frame": 0, "value": False},
                                                           {"frame": LATER_UNTIL, "value": True}]},
    {"node": "", "property": "scale", "keys": [
        {"frame": 0, "value": 1}, {"frame": 1, "value": 0.5, "ease": "backOut"}, {"frame": 26, "value": 1},
        {"frame": 60, "value": 1, "ease": "sineInOut"}, {"frame": 75, "value": 0.9, "ease": "backOut"},
        {"frame": 95, "value": 1.06, "ease": "sineInOut"}, {"frame": 110, "value": 1},
        {"frame": 180, "value": 1, "ease": "sineIn"}, {"frame": 205, "value": 0.3}]},
    {"node": "", "property": "opacity", "keys": [
        {"frame": 0, "value": 255}, {"frame": 1, "value": 0}, {"frame": 26, "value": 255},
        {"frame": 180, "value": 255}, {"frame": 205, "value": 0}]}]}

POP_W, POP_H = 560, 480

TIMELINE = {"duration": 100, "animations": [{"name": "open", "start": 0, "end": 20},
                                             {"name": "close", "start": 80, "end": 100}],
            "tracks": [
                {"node": "content/panel", "property": "scale",
                 "keys": [{"frame": 0, "value": 0.6, "ease": "backOut"}, {"frame": 20, "value": 1},
                          {"frame": 80, "value": 1, "ease": "sineIn"}, {"frame": 100, "value": 0.6}]},
                {"node": "content/panel", "property": "opacity",
                 "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}, {"frame": 85, "value": 255},
                          {"frame": 100, "value": 0}]}]}

complete = {
    "version": 1,
    "root": {"name": "wonder_deals_complete", "size": [720, 1280], "children": [
        {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [720, 1700], "touchEnabled": True},
        {"name": "content", "position": [360, 640], "children": [
            {"type": "panel", "name": "panel", "anchor": [0.5, 0.5], "size": [POP_W, POP_H],
             "backgroundImage": "ui/panel.png", "capInsets": [44, 44, 44, 44], "children": [
                {"type": "panel", "name": "header", "position": [22, POP_H - 100], "size": [POP_W - 44, 90],
                 "backgroundImage": "ui/panel_header_purple.png", "capInsets": [40, 40, 40, 40]},
                {"name": "title_label", "position": [POP_W / 2, POP_H - 55], "children": [
                    text("Text", (0, 0), 36, "440*52", outline=(60, 20, 90))]},
                {"type": "panel", "name": "plate", "anchor": [0.5, 0.5], "position": [POP_W / 2, 250],
                 "size": [480, 150], "backgroundImage": "ui/plate.png", "capInsets": [30, 30, 30, 30]},
                {"name": "deal_goods", "position": [POP_W / 2, 250]},
                {"type": "button", "name": "btn_ok", "position": [POP_W / 2, 90], "size": [260, 90],
                 "image": "ui/button_green.png", "pressedImage": "ui/button_green_pressed.png",
                 "capInsets": [40, 40, 40, 40], "children": [text("Text", (130, 45), 36, "220*56", outline=(40, 80, 40))]},
            ]},
        ]},
    ]},
    "timeline": TIMELINE,
}

layout = {
    "version": 1,
    "root": {"name": "wonder_deals", "size": [720, 1280], "children": [
        {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [720, 1700], "touchEnabled": True},
        {"name": "content", "position": [360, 640], "children": [
            {"type": "panel", "name": "panel", "anchor": [0.5, 0.5], "size": [W, H], "backgroundImage": "ui/panel.png",
             "capInsets": [44, 44, 44, 44], "children": [
                {"type": "panel", "name": "header", "position": [22, H - 100], "size": [W - 44, 90],
                 "backgroundImage": "ui/panel_header_purple.png", "capInsets": [40, 40, 40, 40]},
                {"name": "title", "position": [W / 2, H - 55], "children": [
                    text("Text", (0, 0), 40, "420*56", outline=(60, 20, 90))]},
                {"type": "button", "name": "btn_close", "position": [W - 40, H - 55], "size": [64, 64],
                 "image": "ui/close.png", "pressedImage": "ui/close_pressed.png"},
                {"type": "nested", "name": "countdown_clock", "position": [W / 2, H - 150],
                 "file": "exam/germans/red_demarshal.csb"},
                {"type": "scroll_view", "name": "list", "position": [LIST_X, LIST_Y], "size": [LIST_W, LIST_H],
                 "innerSize": [LIST_W, LIST_H], "direction": "vertical", "scrollBarWidth": 0,
                 "children": [slot(i) for i in range(7)]},
                text("message", (W / 2, 58), 28, "560*44", color=PLUM),
                {"type": "panel", "name": "touch_mask", "position": [0, 0], "size": [W, H - 200], "touchEnabled": True,
                 "visible": False},
            ]},
        ]},
    ]},
    "timeline": TIMELINE,
}

for name, tree in (("wonder_deals", layout), ("wonder_deals_complete", complete),
                   ("deal_slot_motion", {"version": 1, "timeline": SLOT_TIMELINE})):
    with open("assets/layouts/%s.layout.json" % name, "w") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")
