#!/usr/bin/env python3
# Writes the dream board's layer (assets/layouts/dream_board.layout.json): the sky in its five
# looks, the track of thirty cloud squares (each with a holder for its tool), the balloon marker,
# where the two dice stand, the money meter with its three milestone marks, the top bar (title,
# countdown, close, help), the counters (dice, gold stars, the board's coin total), the throw
# button with its dice badge, the shop button, the plane and the no-dice panel with the tickets' bar and the
# play button; and its bonus-dice popup (dream_board_bonus.layout.json): a title, a line, the dice
# with their count and the claim button. Run from the repository root.
import json

FONT = "throughout/primitiveall_west.ttf"
W, H = 720, 1280
ART = "dream_board/"
PLUM = (74, 42, 58)
LOOKS = 5

# Where each square's tool stands (square 1..30), on the 720x1280 board. The marker stands
# MARKER_LIFT above it; square 30 is the start.
SQUARES = [(294.26, 812.14), (347.55, 854.48), (400.03, 815.84), (452.60, 776.48), (502.82, 736.12),
           (554.04, 695.01), (607.37, 654.15), (553.79, 610.78), (605.37, 568.42), (658.19, 527.05),
           (607.85, 483.19), (557.76, 438.33), (506.42, 392.72), (453.59, 349.61), (401.01, 388.23),
           (349.42, 344.12), (298.33, 301.50), (245.50, 344.35), (193.67, 384.47), (143.08, 426.33),
           (190.93, 469.44), (141.34, 510.30), (89.76, 549.92), (140.60, 594.03), (87.02, 632.65),
           (139.10, 676.50), (90.26, 719.86), (141.34, 764.21), (191.18, 806.57), (241.02, 848.43)]
SQUARE_SIZE = (92, 64)


def text(name, pos, size, box, color=(255, 255, 255), outline=(40, 30, 80)):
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


def button(name, pos, size, image, children, **extra):
    node = {"type": "button", "name": name, "position": list(pos), "size": list(size), "image": image,
            "pressedImage": image.replace(".png", "_pressed.png"), "capInsets": [40, 30, 40, 30],
            "children": children}
    node.update(extra)
    return node


def plate(name, pos, icon, label):
    return {"type": "panel", "name": name, "position": list(pos), "size": [200, 64],
            "backgroundImage": "hud/plate_dark.png", "capInsets": [20, 20, 20, 20], "children": [
                sprite("icon", (30, 32), (58, 58), icon),
                text(label, (118, 32), 28, "130*44")]}


def track():
    squares = []
    for i, (x, y) in enumerate(SQUARES):
        image = ART + ("square_start.png" if i == len(SQUARES) - 1 else "square.png")
        squares.append({"name": "square_%d" % (i + 1), "position": [x, y], "children": [
            sprite("cloud", (0, -6), SQUARE_SIZE, image),
            {"name": "tool", "position": [0, 10]}]})
    return {"name": "track", "position": [0, 0], "children": squares + [
        {"name": "gift_holder", "position": [0, 0]},
        sprite("marker", (SQUARES[-1][0], SQUARES[-1][1] + 14), (58, 80), ART + "marker.png",
               anchor=[0.5, 0.08]),
        {"name": "die_1", "position": [300, 640]},
        {"name": "die_2", "position": [425, 630]}]}


def meter():
    # The milestones at one, two and three steps of the bar's 240 points.
    marks = [{"name": "gold_item_%d" % (k + 1), "position": [80 * (k + 1), 10], "children": [
        sprite("mark", (0, 0), (36, 36), "hud/star.png"),
        text("amount", (0, -30), 18, "80*24")]} for k in range(3)]
    return {"name": "meter", "position": [370, 540], "children": [
        sprite("frame", (0, 0), (320, 100), ART + "meter_frame.png"),
        sprite("money_icon", (-122, 10), (54, 54), "items/item_25.png"),
        {"name": "bar_holder", "position": [-100, 0], "children": [
            sprite("track", (120, 10), (240, 30), "hud/bar_track.png"),
            {"type": "loading_bar", "name": "meter_bar", "position": [120, 10], "image": "hud/bar_gold.png",
             "size": [240, 30], "percent": 0},
            text("money", (110, 34), 20, "200*24")] + marks},
        sprite("flash", (0, 0), (300, 90), ART + "meter_frame.png", opacity=120, visible=False)]}


def top_bar():
    return {"name": "top_bar", "position": [0, 1060], "children": [
        {"type": "panel", "name": "header", "position": [150, 80], "size": [420, 90],
         "backgroundImage": "ui/panel_header_purple.png", "capInsets": [40, 40, 40, 40]},
        text("title", (360, 125), 38, "380*56"),
        {"type": "panel", "name": "clock", "position": [250, 20], "size": [220, 52],
         "backgroundImage": "hud/plate_dark.png", "capInsets": [20, 20, 20, 20], "children": [
             text("countdown", (110, 26), 26, "200*40")]},
        {"type": "button", "name": "btn_close", "position": [660, 125], "size": [72, 72], "image": "ui/close.png",
         "pressedImage": "ui/close_pressed.png"},
        button("btn_help", (60, 125), (64, 64), "ui/button_blue.png",
               [text("Text", (32, 32), 40, "40*48", outline=(20, 50, 110))], capInsets=[24, 24, 24, 24])]}


def counters():
    return {"name": "counters", "position": [0, 960], "children": [
        plate("dice_plate", (30, 0), "items/item_21.png", "dice"),
        plate("star_plate", (260, 0), "items/item_22.png", "gold_stars"),
        plate("total_plate", (490, 0), "items/item_14.png", "board_total")]}


def bottom_bar():
    throw = button("btn_throw", (500, 130), (280, 120), "ui/button_green.png", [
        text("Text", (172, 60), 36, "156*60", outline=(20, 80, 30)),
        sprite("die_icon", (50, 60), (70, 70), "items/item_21.png"),
        {"name": "dice_badge", "position": [262, 106], "children": [
            sprite("badge", (0, 0), (48, 48), "ui/badge_red.png"),
            text("count", (0, 0), 24, "44*32", outline=(110, 20, 20))]},
        sprite("tap_hint", (150, 150), (60, 60), ART + "tap_hint.png", visible=False)])
    shop = button("btn_shop", (140, 130), (220, 100), "ui/button_orange.png", [
        sprite("icon", (44, 50), (62, 62), "items/item_21.png"),
        text("Text", (130, 50), 26, "120*60", outline=(120, 60, 10))])
    no_dice = {"type": "panel", "name": "no_dice", "position": [495, 150], "anchor": [0.5, 0.5],
               "size": [420, 220], "backgroundImage": "ui/plate_dark.png", "capInsets": [28, 28, 28, 28],
               "visible": False, "children": [
                   text("message", (210, 180), 22, "390*60"),
                   sprite("ticket_track", (170, 112), (240, 30), "hud/bar_track.png"),
                   {"type": "loading_bar", "name": "ticket_bar", "position": [170, 112],
                    "image": "hud/bar_purple.png", "size": [240, 30], "percent": 0},
                   text("tickets", (170, 112), 20, "220*26"),
                   sprite("ticket_icon", (325, 112), (48, 48), "items/item_20.png"),
                   text("hint", (210, 76), 20, "390*30", color=(255, 236, 170)),
                   button("btn_play", (210, 30), (200, 70), "ui/button_green.png",
                          [text("Text", (100, 35), 28, "170*44", outline=(20, 80, 30))])]}
    return {"name": "bottom_bar", "position": [0, 0], "children": [shop, throw, no_dice]}


def board_panel():
    skies = [sprite("bg_%d" % (k + 1), (W / 2, H / 2), (W, H), ART + "sky_%d.png" % (k + 1), visible=k == 0)
             for k in range(LOOKS)]
    return {"type": "panel", "name": "panel", "position": [0, 0], "size": [W, H], "touchEnabled": True,
            "children": [
                {"name": "backgrounds", "position": [0, 0], "children": skies},
                track(), meter(), top_bar(), counters(), bottom_bar(),
                # The plane that crosses now and then, its banner's words on it.
                {"name": "plane", "position": [W / 2, 905], "visible": False, "children": [
                    sprite("picture", (0, 0), (300, 92), ART + "plane.png"),
                    text("Text", (-45, 0), 22, "180*40", color=PLUM, outline=None)]}]}


LAYER = {"version": 1, "root": {"name": "dream_board", "size": [W, H], "children": [
    {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [W, 1700], "touchEnabled": True},
    {"name": "content", "position": [0, 0], "children": [board_panel()]}]},
    "timeline": {"preset": "popup", "presetTarget": "content",
                 "animations": [{"name": "open", "start": 0, "end": 20}]}}

BONUS_W, BONUS_H = 600, 560
BONUS = {"version": 1, "root": {"name": "dream_board_bonus", "size": [W, H], "children": [
    {"type": "panel", "name": "bg_dim", "position": [0, -200], "size": [W, 1700], "touchEnabled": True},
    {"name": "content", "position": [360, 640], "children": [
        {"type": "panel", "name": "panel", "anchor": [0.5, 0.5], "position": [0, 0], "size": [BONUS_W, BONUS_H],
         "backgroundImage": "ui/panel.png", "capInsets": [44, 44, 44, 44], "children": [
             {"type": "panel", "name": "header", "position": [90, BONUS_H - 85], "size": [420, 90],
              "backgroundImage": "ui/panel_header_purple.png", "capInsets": [40, 40, 40, 40]},
             text("title", (BONUS_W / 2, BONUS_H - 40), 34, "380*56"),
             sprite("sky", (BONUS_W / 2, 300), (520, 220), ART + "sky_2.png"),
             sprite("dice", (BONUS_W / 2, 310), (150, 150), "items/item_21.png"),
             text("amount", (BONUS_W / 2 + 95, 250), 40, "120*56", color=(255, 236, 170), outline=(90, 40, 120)),
             text("message", (BONUS_W / 2, 150), 24, "520*64", color=PLUM, outline=None),
             button("btn_claim", (BONUS_W / 2, 60), (260, 90), "ui/button_green.png",
                    [text("Text", (130, 45), 30, "220*50", outline=(20, 80, 30))])]}]}]},
    "timeline": {"preset": "popup", "presetTarget": "content",
                 "animations": [{"name": "open", "start": 0, "end": 20}]}}

for name, doc in (("dream_board", LAYER), ("dream_board_bonus", BONUS)):
    with open("assets/layouts/%s.layout.json" % name, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")
