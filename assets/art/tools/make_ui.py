#!/usr/bin/env python3
"""Writes the UI pictures of assets/art/ui/: panel frames, ribbons, buttons (with their pressed
and disabled looks), icons, the coin, bars, level-select tiles and the loading mascot.

Same ink, outline and palette as make_art.py (docs/art-style.md). Pictures meant to be sliced
(nine-slice) keep their corners and edges inside the border listed in SLICES, which is also
written to assets/art/ui/slices.json for the scene builders. Run
`python3 assets/art/tools/make_ui.py` after changing a shape.

Sizes are canvas units of the 1080 x 1920 reference canvas (100 units = 1 world unit), so a
120-unit button is 60 pixels on a 540 x 960 window: above the 48-pixel touch target.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from make_art import INK, LINE, GENDER, WOOD, ink, svg, write

HERE = os.path.dirname(os.path.abspath(__file__))

GOLD = "#ffc93c"
GOLD_DARK = "#e0a020"
GOLD_LIGHT = "#ffe48a"
RED = "#ff5f6d"
RED_DARK = "#d93e4c"
GREEN = "#36c275"
GREEN_DARK = "#23965a"
GREEN_LIGHT = "#8ee6b3"
CREAM = "#fff6e8"
CREAM_DARK = "#f1dfc4"
WHITE = "#ffffff"
GREY = "#b9b3b5"
GREY_DARK = "#8f888b"
GREY_LIGHT = "#dcd7d8"

BUTTONS = {
    "green": (GREEN, GREEN_DARK, GREEN_LIGHT),
    "blue": (GENDER["male"]["main"], GENDER["male"]["dark"], GENDER["male"]["light"]),
    "orange": ("#ff9d3c", "#d9731e", "#ffc98f"),
    "pink": (GENDER["female"]["main"], GENDER["female"]["dark"], GENDER["female"]["light"]),
    "grey": (GREY, GREY_DARK, GREY_LIGHT),
}

# Nine-slice borders: left, bottom, right, top in the picture's own units.
SLICES = {}


def sliced(name, border):
    SLICES[f"ui/{name}"] = {"left": border[0], "bottom": border[1], "right": border[2], "top": border[3]}


# ---- frames --------------------------------------------------------------------------------

def panel():
    # A cream card with a wooden rim: the frame of every popup. Corners within 70 units.
    sliced("panel", (70, 70, 70, 70))
    return svg(300, 300, (
        f'<rect x="6" y="10" width="288" height="284" rx="48" fill="{INK}" opacity="0.25"/>'
        f'<rect x="4" y="4" width="292" height="284" rx="48" {ink(WOOD["main"])}/>'
        f'<rect x="22" y="22" width="256" height="248" rx="32" {ink(CREAM, 4)}/>'
        f'<path d="M34 40 Q34 34 42 34 H120" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
        f'<path d="M30 256 H270" stroke="{CREAM_DARK}" stroke-width="8" stroke-linecap="round"/>'
    ))


def panel_inner():
    # A lighter inset for lists and rows inside a panel.
    sliced("panel_inner", (40, 40, 40, 40))
    return svg(200, 200, (
        f'<rect x="4" y="4" width="192" height="192" rx="30" fill="{CREAM_DARK}" stroke="{WOOD["dark"]}" '
        f'stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="14" y="16" width="172" height="170" rx="22" fill="{WHITE}" opacity="0.55"/>'
    ))


def ribbon(colour, dark):
    # A banner for panel titles, folded at both ends; slices keep the folds whole.
    sliced(f"ribbon_{colour_name(colour)}", (110, 40, 110, 40))
    return svg(600, 150, (
        f'<path d="M6 52 H96 V130 H6 L40 91 Z" {ink(dark)}/>'
        f'<path d="M594 52 H504 V130 H594 L560 91 Z" {ink(dark)}/>'
        f'<path d="M70 112 L96 130 V104 Z" fill="{INK}" opacity="0.45"/>'
        f'<path d="M530 112 L504 130 V104 Z" fill="{INK}" opacity="0.45"/>'
        f'<rect x="66" y="14" width="468" height="100" rx="18" {ink(colour)}/>'
        f'<path d="M84 32 H516" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.55"/>'
    ))


def colour_name(colour):
    return {RED: "red", GREEN: "green", GOLD: "gold", GENDER["male"]["main"]: "blue"}[colour]


def button(name, main, dark, light, pressed=False):
    # A rounded pill with a darker lip under it; pressed, it sinks onto its lip.
    suffix = "_pressed" if pressed else ""
    sliced(f"button_{name}{suffix}", (60, 60, 60, 60))
    top = 18 if pressed else 6
    return svg(320, 150, (
        f'<rect x="5" y="22" width="310" height="122" rx="52" {ink(dark)}/>'
        f'<rect x="5" y="{top}" width="310" height="{122 - (top - 6)}" rx="52" {ink(main)}/>'
        f'<path d="M44 {top + 22} H276" stroke="{light}" stroke-width="10" stroke-linecap="round" opacity="0.8"/>'
    ))


def round_button(name, main, dark, light):
    # A round base for icon buttons (play, home, options...), 140 across.
    return svg(150, 150, (
        f'<circle cx="75" cy="82" r="64" {ink(dark)}/>'
        f'<circle cx="75" cy="72" r="64" {ink(main)}/>'
        f'<path d="M38 46 A46 46 0 0 1 84 22" fill="none" stroke="{light}" stroke-width="9" stroke-linecap="round" opacity="0.85"/>'
    ))


# ---- icons (100 x 100, drawn white with an ink edge to sit on a coloured button) -----------

def icon(inner, w=100, h=100):
    return svg(w, h, inner)


def icon_play():
    return icon(f'<path d="M34 20 L82 50 L34 80 Z" {ink(WHITE)}/>')


def icon_retry():
    return icon(
        f'<path d="M50 18 A32 32 0 1 0 82 50" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
        f'<path d="M50 18 A32 32 0 1 0 82 50" fill="none" stroke="{WHITE}" stroke-width="11" stroke-linecap="round"/>'
        f'<path d="M44 4 L66 18 L44 34 Z" {ink(WHITE, 4)}/>'
    )


def icon_skip():
    # Two arrows to the next level, with the advert mark: a small video badge.
    return icon(
        f'<path d="M10 24 L44 50 L10 76 Z" {ink(WHITE)}/>'
        f'<path d="M40 24 L74 50 L40 76 Z" {ink(WHITE)}/>'
        f'<rect x="56" y="56" width="40" height="30" rx="7" {ink(GOLD, 4)}/>'
        f'<path d="M71 63 L83 71 L71 79 Z" fill="{INK}"/>'
    )


def icon_advert():
    # The advert mark alone: a gold video badge with a play sign.
    return icon(
        f'<rect x="10" y="22" width="80" height="56" rx="12" {ink(GOLD)}/>'
        f'<path d="M40 36 L64 50 L40 64 Z" fill="{INK}"/>'
    )


def icon_hint():
    # A light bulb.
    return icon(
        f'<path d="M50 10 A28 28 0 0 1 66 62 V72 H34 V62 A28 28 0 0 1 50 10 Z" {ink(GOLD_LIGHT)}/>'
        f'<rect x="36" y="72" width="28" height="16" rx="5" {ink(GREY_LIGHT, 4)}/>'
        f'<path d="M40 34 A12 12 0 0 1 52 22" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M44 52 L50 60 L56 52" fill="none" stroke="{GOLD_DARK}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def badge():
    # The red count badge at a button's corner; the count is a text over it.
    return svg(60, 60, f'<circle cx="30" cy="30" r="26" {ink(RED, 4)}/>'
               f'<path d="M16 22 A16 16 0 0 1 28 12" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')


def icon_home():
    return icon(
        f'<path d="M12 50 L50 16 L88 50 L78 50 V86 H22 V50 Z" {ink(WHITE)}/>'
        f'<path d="M42 86 V64 H58 V86" {ink(GENDER["male"]["light"], 4)}/>'
    )


def icon_shop():
    # A shopping bag.
    return icon(
        f'<path d="M36 36 V28 A14 14 0 0 1 64 28 V36" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M18 34 H82 L76 88 H24 Z" {ink(WHITE)}/>'
        f'<path d="M36 34 V46 M64 34 V46" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    )


def icon_options():
    # A gear.
    teeth = "".join(
        f'<rect x="42" y="6" width="16" height="24" rx="4" transform="rotate({a} 50 50)" {ink(WHITE, 4)}/>'
        for a in range(0, 360, 45))
    return icon(teeth + f'<circle cx="50" cy="50" r="30" {ink(WHITE)}/>'
                f'<circle cx="50" cy="50" r="11" {ink(GREY_LIGHT, 4)}/>')


def coin(size=100):
    r = size / 2 - 4
    c = size / 2
    return svg(size, size, (
        f'<circle cx="{c}" cy="{c}" r="{r}" {ink(GOLD_DARK)}/>'
        f'<circle cx="{c}" cy="{c - 2}" r="{r - 9}" {ink(GOLD, 3)}/>'
        # a paw print pressed into the gold
        f'<ellipse cx="{c}" cy="{c + 6}" rx="{r * 0.3:.1f}" ry="{r * 0.24:.1f}" fill="{GOLD_DARK}"/>'
        + "".join(f'<circle cx="{c + dx * r:.1f}" cy="{c + dy * r:.1f}" r="{r * 0.12:.1f}" fill="{GOLD_DARK}"/>'
                  for dx, dy in ((-0.36, -0.14), (-0.13, -0.36), (0.13, -0.36), (0.36, -0.14))) +
        f'<path d="M{c - r + 16} {c - 12} A{r - 16} {r - 16} 0 0 1 {c - 8} {c - r + 14}" fill="none" '
        f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
    ))


def icon_coins():
    # A stack of three coins and one standing in front.
    stack = "".join(
        f'<ellipse cx="38" cy="{y}" rx="28" ry="11" {ink(GOLD_DARK if i % 2 else GOLD, 4)}/>'
        for i, y in enumerate((78, 66, 54)))
    return icon(stack + f'<circle cx="68" cy="58" r="26" {ink(GOLD_DARK, 4)}/>'
                f'<circle cx="68" cy="57" r="17" {ink(GOLD, 3)}/>')


def icon_close():
    # A red round button with a white cross: the close button of every popup.
    return svg(110, 110, (
        f'<circle cx="55" cy="59" r="48" {ink(RED_DARK)}/>'
        f'<circle cx="55" cy="53" r="48" {ink(RED)}/>'
        f'<path d="M38 36 L72 70 M72 36 L38 70" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
        f'<path d="M38 36 L72 70 M72 36 L38 70" stroke="{WHITE}" stroke-width="11" stroke-linecap="round"/>'
    ))


def icon_lock():
    return icon(
        f'<path d="M32 46 V34 A18 18 0 0 1 68 34 V46" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
        f'<path d="M32 46 V34 A18 18 0 0 1 68 34 V46" fill="none" stroke="{GREY_LIGHT}" stroke-width="8" stroke-linecap="round"/>'
        f'<rect x="20" y="44" width="60" height="46" rx="10" {ink(GOLD)}/>'
        f'<circle cx="50" cy="62" r="7" fill="{INK}"/><path d="M50 62 V76" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    )


def icon_tick():
    return icon(
        f'<circle cx="50" cy="50" r="44" {ink(GREEN)}/>'
        f'<path d="M28 52 L44 68 L74 34" fill="none" stroke="{INK}" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="M28 52 L44 68 L74 34" fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def icon_leaderboard():
    # A podium with a star over the winner's step.
    return icon(
        f'<rect x="8" y="56" width="28" height="34" rx="4" {ink(GREY_LIGHT, 4)}/>'
        f'<rect x="36" y="40" width="28" height="50" rx="4" {ink(GOLD)}/>'
        f'<rect x="64" y="64" width="28" height="26" rx="4" {ink(WOOD["main"], 4)}/>'
        + star_path(50, 20, 14, 6, GOLD_LIGHT, 3)
    )


def star_path(cx, cy, r, inner, fill, width):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy - rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" {ink(fill, width)}/>'


def star(filled=True):
    return svg(100, 100, star_path(50, 52, 44, 20, GOLD if filled else GREY_LIGHT, 5))


# ---- level select tiles ----------------------------------------------------------------------

def level_tile(kind):
    # 160 x 160 tiles: open (passed), current (glowing), locked (grey with the lock drawn apart).
    fill, rim = {"open": (WOOD["light"], WOOD["dark"]), "current": (GOLD_LIGHT, GOLD_DARK), "locked": (GREY_LIGHT, GREY_DARK)}[kind]
    glow = f'<rect x="2" y="2" width="156" height="156" rx="36" fill="{GOLD}" opacity="0.45"/>' if kind == "current" else ""
    return svg(160, 160, (
        glow +
        f'<rect x="10" y="16" width="140" height="138" rx="30" {ink(rim)}/>'
        f'<rect x="10" y="8" width="140" height="134" rx="30" {ink(fill)}/>'
        f'<path d="M32 30 H90" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
    ))


# ---- bars ----------------------------------------------------------------------------------------

def bar_frame():
    sliced("bar_frame", (40, 30, 40, 30))
    return svg(400, 80, (
        f'<rect x="4" y="4" width="392" height="72" rx="36" {ink("#6b4a50")}/>'
        f'<rect x="14" y="14" width="372" height="52" rx="26" fill="#4a3136"/>'
    ))


def bar_fill():
    # The fill of a progress bar: drawn with a horizontal fill amount inside the frame.
    return svg(372, 52, (
        f'<rect x="0" y="0" width="372" height="52" rx="26" fill="{GREEN}"/>'
        f'<rect x="14" y="8" width="344" height="12" rx="6" fill="{GREEN_LIGHT}" opacity="0.8"/>'
    ))


def skin_rays():
    # The light behind a reward's dog on the skin panels: twelve soft rays round a glow, without
    # an outline (a light, as shadows are).
    import math
    c, r_in, r_out = 300, 70, 296
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30 - 8)
        a1 = math.radians(i * 30 + 8)
        pts = [(c + r_in * math.cos(a0), c + r_in * math.sin(a0)), (c + r_out * math.cos(a0), c + r_out * math.sin(a0)),
               (c + r_out * math.cos(a1), c + r_out * math.sin(a1)), (c + r_in * math.cos(a1), c + r_in * math.sin(a1))]
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
        rays.append(f'<path d="{d}" fill="{GOLD_LIGHT}" opacity="0.55" stroke-linejoin="round"/>')
    return svg(600, 600, (
        '<defs><radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
        f'<stop offset="0" stop-color="{WHITE}" stop-opacity="0.95"/>'
        f'<stop offset="0.55" stop-color="{GOLD_LIGHT}" stop-opacity="0.6"/>'
        f'<stop offset="1" stop-color="{GOLD_LIGHT}" stop-opacity="0"/></radialGradient></defs>'
        + "".join(rays) +
        f'<circle cx="{c}" cy="{c}" r="230" fill="url(#glow)"/>'
    ))


def multiplier_bar():
    # The complete panel's multiplier strip: x2, x3, x4 zones; the numbers are texts over it.
    zones = [(GREEN, 0, 200), ("#ff9d3c", 200, 360), (RED, 360, 440), ("#ff9d3c", 440, 600), (GREEN, 600, 800)]
    inner = "".join(f'<rect x="{14 + a * 772 / 800:.1f}" y="14" width="{(b - a) * 772 / 800:.1f}" height="72" fill="{c}"/>'
                    for c, a, b in zones)
    return svg(800, 100, (
        f'<rect x="4" y="4" width="792" height="92" rx="24" {ink(WOOD["main"])}/>'
        f'<clipPath id="zones"><rect x="14" y="14" width="772" height="72" rx="16"/></clipPath>'
        f'<g clip-path="url(#zones)">{inner}'
        f'<rect x="14" y="14" width="772" height="18" fill="{WHITE}" opacity="0.3"/></g>'
        f'<rect x="14" y="14" width="772" height="72" rx="16" fill="none" stroke="{INK}" stroke-width="4"/>'
    ))


def multiplier_arrow():
    return svg(60, 80, f'<path d="M30 74 L6 30 H20 V6 H40 V30 H54 Z" {ink(WHITE)}/>')


# ---- loading mascot ------------------------------------------------------------------------------

def mascot():
    # The caramel puppy trotting right, one picture, for the loading bar.
    fur, far, patch, cream = "#eba75f", "#c98646", "#b86f34", "#fff1dc"
    return svg(220, 190, (
        f'<ellipse cx="110" cy="180" rx="70" ry="8" fill="{INK}" opacity="0.18"/>'
        # far legs, tail
        f'<rect x="52" y="118" width="22" height="56" rx="11" transform="rotate(18 63 118)" {ink(far)}/>'
        f'<rect x="128" y="118" width="22" height="56" rx="11" transform="rotate(-16 139 118)" {ink(far)}/>'
        f'<path d="M40 100 Q14 80 22 56" fill="none" stroke="{INK}" stroke-width="17" stroke-linecap="round"/>'
        f'<path d="M40 100 Q14 80 22 56" fill="none" stroke="{fur}" stroke-width="9" stroke-linecap="round"/>'
        # body
        f'<rect x="34" y="84" width="124" height="66" rx="33" {ink(fur)}/>'
        f'<path d="M60 136 Q96 150 132 136" fill="none" stroke="{cream}" stroke-width="10" stroke-linecap="round"/>'
        # near legs
        f'<rect x="68" y="120" width="22" height="56" rx="11" transform="rotate(-20 79 120)" {ink(fur)}/>'
        f'<rect x="116" y="120" width="22" height="56" rx="11" transform="rotate(22 127 120)" {ink(fur)}/>'
        # collar, head
        f'<path d="M136 86 Q150 104 168 96" fill="none" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>'
        f'<path d="M136 86 Q150 104 168 96" fill="none" stroke="{GENDER["male"]["main"]}" stroke-width="8" stroke-linecap="round"/>'
        f'<circle cx="160" cy="62" r="46" {ink(fur)}/>'
        f'<path d="M128 26 Q112 44 124 78 Q140 60 142 32 Z" {ink(patch)}/>'
        f'<ellipse cx="188" cy="76" rx="24" ry="18" {ink(cream, 4)}/>'
        f'<ellipse cx="204" cy="68" rx="9" ry="7" fill="{INK}"/>'
        f'<ellipse cx="172" cy="52" rx="7" ry="9" fill="{INK}"/>'
        f'<circle cx="174" cy="49" r="2.5" fill="{WHITE}"/>'
        f'<path d="M184 86 Q190 94 198 88" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<ellipse cx="150" cy="76" rx="9" ry="6" fill="#ff8fa8" opacity="0.65"/>'
    ))


def main():
    write("ui/panel.svg", panel())
    write("ui/panel_inner.svg", panel_inner())
    for colour, dark in ((RED, RED_DARK), (GREEN, GREEN_DARK), (GOLD, GOLD_DARK), (GENDER["male"]["main"], GENDER["male"]["dark"])):
        write(f"ui/ribbon_{colour_name(colour)}.svg", ribbon(colour, dark))
    for name, (main_, dark, light) in BUTTONS.items():
        write(f"ui/button_{name}.svg", button(name, main_, dark, light))
        write(f"ui/button_{name}_pressed.svg", button(name, main_, dark, light, pressed=True))
        write(f"ui/round_{name}.svg", round_button(name, main_, dark, light))
    for name, fn in (("play", icon_play), ("retry", icon_retry), ("skip", icon_skip), ("advert", icon_advert),
                     ("hint", icon_hint), ("home", icon_home), ("shop", icon_shop), ("options", icon_options),
                     ("coins", icon_coins), ("lock", icon_lock), ("tick", icon_tick), ("leaderboard", icon_leaderboard)):
        write(f"ui/icon_{name}.svg", fn())
    write("ui/close.svg", icon_close())
    write("ui/badge.svg", badge())
    write("ui/coin.svg", coin())
    write("ui/star.svg", star(True))
    write("ui/star_empty.svg", star(False))
    for kind in ("open", "current", "locked"):
        write(f"ui/level_{kind}.svg", level_tile(kind))
    write("ui/bar_frame.svg", bar_frame())
    write("ui/bar_fill.svg", bar_fill())
    write("ui/multiplier_bar.svg", multiplier_bar())
    write("ui/skin_rays.svg", skin_rays())
    write("ui/multiplier_arrow.svg", multiplier_arrow())
    write("ui/mascot_dog.svg", mascot())
    with open(os.path.join(HERE, "..", "ui", "slices.json"), "w") as f:
        json.dump(SLICES, f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
