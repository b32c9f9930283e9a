#!/usr/bin/env python3
"""Writes the layouts of the journey's building panel, its bonus chest, the chest opening,
the landmark's reward and the restart notice (assets/layouts/board_journey_*.layout.json).
Run from the repository root after changing a panel's look; the layouts are committed."""
import json
import os

FONT = "throughout/primitiveall_west.ttf"
PLUM = [74, 42, 58]
WHITE = [255, 255, 255]
BROWN = [110, 50, 10]
PIC = "board_journey_panels/"


def node(name, pos=None, children=None, **kw):
    n = {"name": name}
    if pos is not None:
        n["position"] = list(pos)
    n.update(kw)
    if children:
        n["children"] = children
    return n


def text(name, pos, size, box, color=PLUM, outline=None, **kw):
    n = {"type": "text", "name": name, "position": list(pos), "text": "", "fontSize": size, "font": FONT,
         "textColor": color, "custom": box}
    if outline:
        n["outlineColor"] = outline
        n["outlineSize"] = 2
    n.update(kw)
    return n


def sprite(name, pos, size, image, **kw):
    n = {"type": "sprite", "name": name, "position": list(pos), "size": list(size), "image": image}
    n.update(kw)
    return n


def button(name, pos, size, colour, label=None, children=None):
    n = {"type": "button", "name": name, "position": list(pos), "size": list(size),
         "image": "ui/button_%s.png" % colour, "pressedImage": "ui/button_%s_pressed.png" % colour,
         "capInsets": [30, 30, 30, 30]}
    kids = list(children or [])
    if label:
        kids.append(text("Text", (size[0] / 2, size[1] / 2 + 2), 32, "%d*%d" % (size[0] - 30, size[1] - 16), WHITE, BROWN))
    if kids:
        n["children"] = kids
    return n


def close_button(pos):
    return {"type": "button", "name": "btn_close", "position": list(pos), "size": [64, 64], "image": "ui/close.png",
            "pressedImage": "ui/close_pressed.png"}


def dim():
    return {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [720, 1700], "touchEnabled": True}


def panel(size, children, image="ui/panel.png"):
    return {"type": "panel", "name": "panel", "anchor": [0.5, 0.5], "size": list(size), "backgroundImage": image,
            "capInsets": [44, 44, 44, 44], "children": children}


def header(width, y, colour="orange"):
    return {"type": "panel", "name": "header", "position": [22, y], "size": [width - 44, 90],
            "backgroundImage": "ui/panel_header_%s.png" % colour, "capInsets": [40, 40, 40, 40]}


def bar(name, pos, size, fill="hud/bar_green.png"):
    """The bar's track and, over it, the bar itself (named, as the code looks it up). Both hang
    from their lower left corner: a bar keeps the widgets' centre anchor otherwise and its fill
    would start half a bar to the left of its track."""
    return [{"type": "panel", "name": name + "_track", "position": list(pos), "size": list(size),
             "backgroundImage": "hud/bar_track.png", "capInsets": [12, 12, 12, 12]},
            {"type": "loading_bar", "name": name, "position": list(pos), "anchor": [0, 0], "size": list(size),
             "image": fill, "percent": 0}]


def plate(name, size):
    """A plate drawn in nine slices (the picture's rounded rim keeps its size however wide the
    plate is), centred on its holder."""
    return {"type": "panel", "name": name, "position": [0, 0], "anchor": [0.5, 0.5], "size": list(size),
            "backgroundImage": PIC + "plate.png", "capInsets": [28, 28, 28, 28]}


def popup_timeline(last, extra=None, target="content/panel"):
    tracks = [
        {"node": target, "property": "scale",
         "keys": [{"frame": 0, "value": 0.6, "ease": "backOut"}, {"frame": 20, "value": 1},
                  {"frame": last - 20, "value": 1, "ease": "sineIn"}, {"frame": last, "value": 0.6}]},
        {"node": target, "property": "opacity",
         "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}, {"frame": last - 15, "value": 255},
                  {"frame": last, "value": 0}]},
    ]
    tracks += extra or []
    return {"duration": last, "animations": [{"name": "open", "start": 0, "end": 20},
                                             {"name": "close", "start": last - 20, "end": last}], "tracks": tracks}


def write(name, root, timeline):
    path = os.path.join("assets", "layouts", name + ".layout.json")
    with open(path, "w") as f:
        json.dump({"version": 1, "root": root, "timeline": timeline}, f, indent=2)
        f.write("\n")


def building():
    # The die stands left of the plate's corner so its count badge and the hint above it stay
    # clear of the close button on that corner.
    throw_area = node("throw_area", (120, 0), [node("streak_background", (0, 0), [
        sprite("die_shadow", (0, -70), (110, 36), PIC + "die_shadow.png"),
        {"type": "button", "name": "btn_die", "position": [0, 0], "size": [150, 150], "image": PIC + "die_button.png",
         "pressedImage": PIC + "die_button.png", "children": [
             node("die", (75, 75), [node("icon_holder", (0, 0), [
                 sprite("die_face", (0, 0), (120, 120), "exam/work/watchtower/buil_procedure.png")])])]},
        node("count_badge", (62, 58), [sprite("badge", (0, 0), (56, 56), "ui/badge_red.png"),
                                       text("dice_count", (0, 2), 28, "50*40", WHITE, BROWN)]),
        node("total_label", (0, 130), [sprite("bubble", (0, 0), (300, 80), PIC + "hint_bubble.png"),
                                       text("entry80", (0, 6), 24, "270*60")]),
    ])])
    play_area = node("play_area", (120, 0), [node("play_group", (0, 0), [
        text("message", (0, 90), 22, "300*90"),
        button("btn_play", (-95, -70), (190, 76), "green", label=True),
        *bar("ticket_bar", (-130, -10), (200, 26)),
        text("progress_text", (110, 3), 22, "80*30"),
    ])])
    top_bar = node("entry888", (0, 330), [
        plate("top_plate", (680, 240)),
        close_button((318, 98)),
        throw_area, play_area,
    ])
    lower_bar = node("entry886", (0, -480), [
        plate("lower_plate", (680, 150)),
        {"type": "button", "name": "btn_help", "position": [-290, 0], "size": [64, 64], "image": "treasure_wheel/help.png",
         "pressedImage": "treasure_wheel/help.png"},
        node("task_icon_holder", (-150, 0)),
        node("bonus_chest_holder", (200, 0)),
    ])
    card = node("icon_holder", (0, -110), [
        sprite("day_today_frame", (0, 0), (520, 520), PIC + "card_frame.png"),
        sprite("building_picture", (0, 40), (330, 330), "exam/work/encourage/buil_turkey.png"),
        text("building_name", (0, 225), 32, "420*44", WHITE, BROWN),
        node("building_coin_box", (0, -118), [sprite("coin_plate", (0, 0), (220, 60), PIC + "coin_box.png"),
                                              {"type": "bmfont_text", "name": "amount_bmfont", "fontFile": "item_amount.fnt",
                                               "position": [20, 0], "text": "10,000"}]),
        # The bar and its bird keep inside the card's lower plinth.
        node("progress_group", (0, -180), [
            *bar("charge_bar", (-150, -16), (340, 32), "hud/bar_gold.png"),
            node("progress_target", (-165, 0), [sprite("star", (0, 0), (56, 56), "exam/work/defer/batc_bird.png"),
                                                 sprite("progress_flash", (0, 0), (90, 90), PIC + "flash.png")]),
            text("progress_text", (20, 0), 22, "120*30", WHITE, BROWN),
        ]),
    ])
    root = node("board_journey_building", None, [
        dim(),
        node("content", (360, 640), [node("panel", (0, 0), [top_bar, lower_bar, card])]),
    ], size=[720, 1280])
    tl = {"duration": 620, "animations": [{"name": "open", "start": 0, "end": 20}, {"name": "idle", "start": 20, "end": 420},
                                          {"name": "complete", "start": 420, "end": 570},
                                          {"name": "close", "start": 600, "end": 620}],
          "tracks": [
              {"node": "content/panel", "property": "scale",
               "keys": [{"frame": 0, "value": 0.6, "ease": "backOut"}, {"frame": 20, "value": 1},
                        {"frame": 600, "value": 1, "ease": "sineIn"}, {"frame": 620, "value": 0.6}]},
              {"node": "content/panel", "property": "opacity",
               "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}, {"frame": 605, "value": 255},
                        {"frame": 620, "value": 0}]},
              {"node": "content/panel/icon_holder/building_picture", "property": "scale",
               "keys": [{"frame": 420, "value": 1}, {"frame": 450, "value": 1.15, "ease": "sineOut"},
                        {"frame": 480, "value": 1}, {"frame": 570, "value": 1}]},
          ]}
    write("board_journey_building", root, tl)


def chest_widget():
    popup = node("bonus_popup", (0, 110), [
        sprite("popup_back", (0, 0), (300, 150), PIC + "bonus_popup.png"),
        text("bonus_popup_text", (0, 40), 20, "270*34"),
        node("pack_0", (-90, -20)), node("pack_1", (0, -20)), node("pack_2", (90, -20)),
    ])
    root = node("board_journey_chest_widget", None, [
        {"type": "button", "name": "btn_use", "position": [-55, -55], "size": [110, 110], "image": PIC + "bonus_chest.png",
         "pressedImage": PIC + "bonus_chest.png"},
        sprite("clock_back", (0, -62), (130, 34), "hud/plate_dark.png"),
        text("time_label", (0, -62), 22, "120*30", WHITE),
        popup,
    ], size=[0, 0])
    tl = {"duration": 220, "animations": [{"name": "shake", "start": 0, "end": 150}],
          "tracks": [{"node": "btn_use", "property": "rotation",
                      "keys": [{"frame": 0, "value": 0}, {"frame": 110, "value": 0}, {"frame": 118, "value": -8},
                               {"frame": 126, "value": 8}, {"frame": 134, "value": -6}, {"frame": 142, "value": 0},
                               {"frame": 220, "value": 0}]}]}
    write("board_journey_chest_widget", root, tl)


def chest():
    root = node("board_journey_chest", None, [
        dim(),
        node("content", (360, 640), [node("icon_holder", (0, 0), [
            sprite("rays", (0, 0), (520, 520), PIC + "rays.png"),
            node("chest", (0, 0), [sprite("chest_base", (0, -60), (300, 240), PIC + "chest_open.png"),
                                   node("reward_holder", (0, 90))]),
        ])]),
        {"type": "button", "name": "btn_balloon", "position": [210, 580], "size": [300, 300], "image": PIC + "transparent.png",
         "pressedImage": PIC + "transparent.png"},
    ], size=[720, 1280])
    tl = {"duration": 150, "animations": [{"name": "open", "start": 0, "end": 100}, {"name": "leave", "start": 100, "end": 150}],
          "tracks": [
              {"node": "content/icon_holder", "property": "scale",
               "keys": [{"frame": 0, "value": 0.3, "ease": "backOut"}, {"frame": 25, "value": 1}, {"frame": 120, "value": 1},
                        {"frame": 150, "value": 0.5}]},
              {"node": "content/icon_holder", "property": "opacity",
               "keys": [{"frame": 0, "value": 0}, {"frame": 12, "value": 255}, {"frame": 125, "value": 255},
                        {"frame": 150, "value": 0}]},
              {"node": "content/icon_holder/chest/reward_holder", "property": "scale",
               "keys": [{"frame": 0, "value": 0}, {"frame": 40, "value": 0, "ease": "backOut"}, {"frame": 60, "value": 1}]},
              {"node": "content/icon_holder/rays", "property": "rotation",
               "keys": [{"frame": 0, "value": 0}, {"frame": 150, "value": 90}]},
          ]}
    write("board_journey_chest", root, tl)


def reward():
    content = panel((600, 700), [
        sprite("treasure", (300, 420), (420, 300), PIC + "treasure.png"),
        header(600, 600, "orange"),
        node("title_label", (300, 645), [text("Text", (0, 0), 38, "440*52", WHITE, BROWN)]),
        text("entry80", (300, 250), 24, "500*70"),
        node("amount_bmfont", (300, 180), [sprite("coin", (-170, 0), (64, 64), "items/item_14.png")]),
        {"type": "bmfont_text", "name": "reward_amount", "fontFile": "item_amount.fnt", "position": [320, 180], "text": "",
         "scale": 1.6},
        button("btn_ok", (300, 75), (240, 86), "green", children=[
            text("bar_caption", (120, 45), 32, "210*70", WHITE, BROWN)]),
    ])
    root = node("board_journey_reward", None, [dim(), node("content", (360, 640), [content])], size=[720, 1280])
    tl = popup_timeline(290)
    tl["animations"] = [{"name": "open", "start": 0, "end": 250}, {"name": "close", "start": 255, "end": 290}]
    tl["tracks"][0]["keys"][2]["frame"] = 255
    tl["tracks"][0]["keys"][3]["frame"] = 290
    tl["tracks"][1]["keys"][2]["frame"] = 260
    write("board_journey_reward", root, tl)


def restart():
    content = panel((580, 560), [
        sprite("notice", (290, 300), (200, 200), PIC + "restart.png"),
        header(580, 460, "blue"),
        node("title_label", (290, 505), [text("Text", (0, 0), 38, "440*52", WHITE, BROWN)]),
        text("entry80", (290, 160), 24, "500*80"),
        button("btn_ok", (290, 70), (240, 86), "green", label=True),
    ])
    root = node("board_journey_restart", None, [
        dim(), node("content", (360, 640), [content, close_button((240, 230))])], size=[720, 1280])
    write("board_journey_restart", root, popup_timeline(100))


if __name__ == "__main__":
    building()
    chest_widget()
    chest()
    reward()
    restart()
