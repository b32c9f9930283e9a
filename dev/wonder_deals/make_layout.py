#!/usr/bin/env python3
# Writes the wonder deals' layouts: the panel (assets/layouts/wonder_deals.layout.json) with its
# header, the countdown, the row of seven deal slots (the first the current deal, the others
# dimmed below it) and the touch mask that covers the row while a taken deal's goods fly; and
# the popup of a bought deal (wonder_deals_complete.layout.json) with its goods and OK button.
# Run from the repository root.
import json

FONT = "throughout/primitiveall_west.ttf"
W, H = 640, 1060
SLOT_W, SLOT_H, SLOT_GAP = 580, 104, 16
FIRST_SLOT_Y = 840


def text(name, pos, size, box, color=(255, 255, 255), outline=None):
    node = {"type": "text", "name": name, "position": list(pos), "text": "", "fontSize": size, "font": FONT,
            "textColor": list(color), "custom": box}
    if outline:
        node["outlineColor"] = list(outline)
        node["outlineSize"] = 2
    return node


def slot(i):
    y = FIRST_SLOT_Y - i * (SLOT_H + SLOT_GAP)
    return {"type": "panel", "name": "deal_slot%d" % i, "anchor": [0.5, 0.5], "position": [W / 2, y],
            "size": [SLOT_W, SLOT_H], "backgroundImage": "ui/plate.png" if i == 0 else "ui/plate_dark.png",
            "capInsets": [30, 30, 30, 30],
            "children": [
                {"name": "deal_goods", "position": [20, SLOT_H / 2]},
                {"type": "button", "name": "btn_buy", "position": [SLOT_W - 100, SLOT_H / 2], "size": [170, 78],
                 "image": "ui/button_green.png", "pressedImage": "ui/button_green_pressed.png",
                 "disabledImage": "ui/button_disabled.png", "capInsets": [40, 30, 40, 30],
                 "children": [text("Text", (85, 39), 32, "150*56", outline=(40, 80, 40))]},
            ]}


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
            ] + [slot(i) for i in range(7)] + [
                {"type": "panel", "name": "touch_mask", "position": [0, 0], "size": [W, H - 200], "touchEnabled": True,
                 "visible": False},
            ]},
        ]},
    ]},
    "timeline": TIMELINE,
}

for name, tree in (("wonder_deals", layout), ("wonder_deals_complete", complete)):
    with open("assets/layouts/%s.layout.json" % name, "w") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")
