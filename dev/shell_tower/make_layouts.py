#!/usr/bin/env python3
# Writes the shell tower's layouts: the layer (assets/layouts/shell_tower.layout.json) with its
# tower of thirty floors in a scroll view, the start panel, the play group (the four shells,
# the ghost panel, the top panel and the reward bar), the main button and the close button;
# the lobby icon (shell_tower_icon.layout.json); and the layer's three dialogs (quit, give up,
# collect: shell_tower_quit, shell_tower_give_up, shell_tower_collect). Run from the repository root.
import json

FONT = "throughout/primitiveall_west.ttf"
W, H = 660, 1120
FLOORS = 30
FLOOR_PITCH = 35.21
TOWER_W, TOWER_H = 200, 450
PLUM = (74, 42, 58)

# The tower's look: the sky and sea inside the panel, a sandstone storey behind every floor
# (its ledge coral and sea-green in turn), the parapet and the coin chest above the top floor,
# and the plate the start view's lines stand on beside the tower.
ART = "shell_tower/"
STOREYS = ("storey_coral.png", "storey_sea.png")
STOREY_SIZE = (180, 36)
BACKDROP_SIZE = (612, 1030)
START_PLATE_SIZE = (388, 360)


def text(name, pos, size, box, color=(255, 255, 255), outline=(60, 30, 50)):
    node = {"type": "text", "name": name, "position": list(pos), "text": "", "fontSize": size, "font": FONT,
            "textColor": list(color), "custom": box}
    if outline:
        node["outlineColor"] = list(outline)
        node["outlineSize"] = 2
    return node


def button(name, pos, size, image, children, tag=0):
    return {"type": "button", "name": name, "tag": tag, "position": list(pos), "size": list(size),
            "image": image, "pressedImage": image.replace(".png", "_pressed.png"),
            "capInsets": [40, 30, 40, 30], "children": children}


def sprite(name, pos, size, image, **extra):
    node = {"type": "sprite", "name": name, "position": list(pos), "size": list(size), "image": image}
    node.update(extra)
    return node


def tower():
    floors = []
    for i in range(FLOORS):
        y = 20 + i * FLOOR_PITCH
        floors.append({"name": "Item%d" % (i + 1), "position": [TOWER_W / 2, y], "children": [
            sprite("storey", (0, 0), STOREY_SIZE, ART + STOREYS[i % len(STOREYS)]),
            sprite("entry1752", (0, 0), (192, 44), ART + "floor_glow.png", visible=False),
            sprite("step", (0, 0), (56, 26), ART + "plaque.png"),
            text("floor_label", (0, 0), 18, "60*26", color=PLUM, outline=None)]})
    floors[-1]["children"] += [sprite("parapet", (0, 31), (196, 30), ART + "parapet.png"),
                               sprite("goal", (-6, 66), (58, 58), ART + "prize_chest.png"),
                               sprite("prize_coins", (28, 52), (44, 36), "items/item_14.png")]
    inner_h = 20 + FLOORS * FLOOR_PITCH + 60
    return {"type": "scroll_view", "name": "entry1750", "position": [30, 560], "size": [TOWER_W, TOWER_H],
            "innerSize": [TOWER_W, inner_h], "direction": "vertical", "scrollBarWidth": 0,
            "children": floors + [sprite("entry1751", (30, 20), (44, 44), "shell/marker.png")]}


def shell(i):
    x = W / 2 + (i - 1.5) * 135
    return {"name": "entry1722%d" % (i + 1), "position": [x, 0], "children": [
        button("btn_use", (0, 0), (112, 112), "ui/button_blue.png", [], tag=i),
        {"name": "entry1724", "visible": False},
        {"name": "entry1725", "children": [
            sprite("rays", (0, 0), (126, 126), "shell/glow.png", visible=False),
            sprite("shell", (0, 0), (92, 92), "shell/shell.png"),
            {"name": "entry1728", "children": [{"name": "entry1729", "position": [0, 0]}]}]}]}


def main_panel():
    start_panel = {"name": "entry1716", "position": [W / 2 + 110, 790], "children": [
        sprite("plate", (0, 15), START_PLATE_SIZE, "ui/plate_dark.png", capInsets=[28, 28, 28, 28], opacity=230),
        text("entry1717", (0, 130), 30, "380*80", color=(255, 236, 170)),
        text("entry1718", (0, 20), 24, "380*110"),
        text("entry993", (0, -100), 24, "380*80")]}
    ghost_panel = {"name": "entry1733", "position": [W / 2, 250], "visible": False, "children": [
        sprite("ghost", (0, 120), (110, 110), "shell/ghost.png"),
        text("entry1718", (0, 10), 24, "560*90"),
        button("entry1735", (-140, -80), (230, 86), "ui/button_green.png", [
            text("entry1736", (115, 58), 22, "200*28"),
            sprite("entry1782", (80, 26), (30, 30), "hud/coin.png"),
            text("entry1783", (130, 26), 22, "120*28")]),
        button("entry954", (140, -80), (230, 86), "ui/button_red.png", [text("entry958", (115, 43), 24, "200*50")])]}
    top_panel = {"name": "entry1739", "position": [W / 2, 330], "visible": False, "children": [
        sprite("rays", (0, 0), (200, 200), "shell/glow.png"),
        sprite("crown", (0, 0), (120, 120), "shell/crown.png")]}
    play_group = {"name": "entry1720", "position": [0, 0], "visible": False, "children": [
        {"name": "entry1721", "position": [0, 330], "children": [shell(i) for i in range(4)]},
        ghost_panel, top_panel,
        {"name": "entry1742", "position": [W / 2, 480]}]}
    main_button = button("btn_use", (W / 2, 80), (300, 100), "ui/button_green.png", [
        text("entry152", (150, 68), 30, "260*40"),
        text("bar_caption", (150, 50), 32, "260*60"),
        text("entry1747", (150, 50), 26, "260*60"),
        {"name": "level_coins_node", "position": [200, 32], "children": [
            sprite("coin", (-40, 0), (34, 34), "hud/coin.png"), text("Text", (16, 0), 26, "76*34")]},
        {"name": "entry1749", "position": [150, 32], "children": [
            sprite("ticket", (-24, 0), (44, 44), "shell/ticket.png"), text("Text", (26, 0), 26, "60*34")]}])
    return {"type": "panel", "name": "entry463", "anchor": [0.5, 0.5], "position": [0, 0], "size": [W, H],
            "backgroundImage": "ui/panel.png", "capInsets": [44, 44, 44, 44], "children": [
                {"name": "entry1714"},
                sprite("backdrop", (W / 2, 545), BACKDROP_SIZE, ART + "backdrop.png"),
                sprite("header", (W / 2, H - 40), (420, 88), "ui/panel_header_blue.png", capInsets=[40, 40, 40, 40]),
                text("title_label", (W / 2, H - 40), 34, "380*60"),
                tower(), start_panel, play_group, main_button,
                {"type": "button", "name": "btn_close", "position": [W - 30, H - 30], "size": [64, 64], "image": "ui/close.png",
                 "pressedImage": "ui/close_pressed.png"}]}


LAYER = {"version": 1, "root": {"name": "shell_tower", "size": [720, 1280], "children": [
    {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [720, 1700], "touchEnabled": True},
    {"name": "content", "position": [360, 640], "children": [main_panel()]}]},
    "timeline": {"preset": "popup", "presetTarget": "content",
                 "animations": [{"name": "open", "start": 0, "end": 20}]}}

ICON = {"version": 1, "root": {"name": "shell_tower_icon", "size": [130, 150], "anchor": [0.5, 0.5], "children": [
    {"type": "button", "name": "btn_use", "image": "hud/plate_wood.png", "position": [65, 82], "size": [104, 90],
     "capInsets": [22, 22, 22, 22], "children": [
         sprite("shell", (52, 56), (76, 76), "shell/shell.png"),
         {"name": "countdown_box", "position": [52, 0], "children": [
             sprite("track", (0, 0), (126, 26), "hud/bar_track.png"),
             text("Text", (0, 0), 18, "116*24", outline=(40, 20, 0))]}]}]},
    "timeline": {"duration": 90, "tracks": [{"node": "btn_use/shell", "property": "scale", "keys": [
        {"frame": 0, "value": 1, "ease": "sineInOut"}, {"frame": 45, "value": 1.08, "ease": "sineInOut"},
        {"frame": 90, "value": 1}]}]}}

DIALOG_W = 640


def dialog(name, height, children):
    panel = {"type": "panel", "name": "entry463", "anchor": [0.5, 0.5], "position": [0, 0],
             "size": [DIALOG_W, height], "backgroundImage": "ui/panel.png", "capInsets": [44, 44, 44, 44],
             "children": [sprite("header", (DIALOG_W / 2, height - 40), (460, 88), "ui/panel_header_blue.png",
                                 capInsets=[40, 40, 40, 40]),
                          text("entry523", (DIALOG_W / 2, height - 40), 32, "420*60")] + children}
    return {"version": 1, "root": {"name": name, "size": [720, 1280], "children": [
        {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [720, 1700], "touchEnabled": True},
        {"name": "content", "position": [360, 640], "children": [panel]}]},
        "timeline": {"preset": "popup", "presetTarget": "content",
                     "animations": [{"name": "open", "start": 0, "end": 20}]}}


def dialog_button(name, x, image):
    return button(name, (x, 80), (250, 96), image, [text("Text", (125, 50), 28, "220*56")])


QUIT = dialog("shell_tower_quit", 480, [
    text("entry1758", (DIALOG_W / 2, 270), 26, "560*130"),
    dialog_button("entry1759", 170, "ui/button_green.png"),
    dialog_button("entry1760", 470, "ui/button_blue.png")])
GIVE_UP = dialog("shell_tower_give_up", 640, [
    text("entry1758", (DIALOG_W / 2, 480), 26, "560*100"),
    {"name": "reward_list", "position": [DIALOG_W / 2, 300]},
    dialog_button("entry1759", 170, "ui/button_red.png"),
    dialog_button("entry1760", 470, "ui/button_blue.png")])
COLLECT = dialog("shell_tower_collect", 560, [
    {"name": "reward_list", "position": [DIALOG_W / 2, 300]},
    dialog_button("entry1776", DIALOG_W / 2, "ui/button_green.png")])

for name, doc in (("shell_tower", LAYER), ("shell_tower_icon", ICON), ("shell_tower_quit", QUIT),
                  ("shell_tower_give_up", GIVE_UP), ("shell_tower_collect", COLLECT)):
    with open("assets/layouts/%s.layout.json" % name, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")
