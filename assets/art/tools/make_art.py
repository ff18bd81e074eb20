#!/usr/bin/env python3
"""Writes every picture of assets/art/ that is not a dog part: homes (house and cabin for male,
female and both genders), the home shadow, gender icons, the background, barriers, line caps,
confetti, the fight cloud and the pointing hand.

Shapes are written out here so that the palette and the outline stay the same everywhere;
run `python3 assets/art/tools/make_art.py` after changing them. The rules are in
docs/art-style.md.
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..")

INK = "#3b2a2f"
LINE = 5

GENDER = {
    "male": {"main": "#4f8df5", "light": "#a9cbff", "dark": "#2f63c4"},
    "female": {"main": "#ff6fa5", "light": "#ffc0d8", "dark": "#d94a82"},
    "both": {"main": "#9b6cf0", "light": "#d3c0ff", "dark": "#7045c6"},
}
WOOD = {"main": "#f2c27b", "light": "#ffdca3", "dark": "#c98d4a", "deep": "#8a5a32"}
DOOR = "#4a3136"


def ink(fill, width=LINE, extra=""):
    return (f'fill="{fill}" stroke="{INK}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}')


def svg(w, h, inner, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{d}{inner}\n</svg>\n')


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# ---- homes ---------------------------------------------------------------------------------

def house(g):
    c = GENDER[g]
    planks = "".join(f'<path d="M34 {y} H206" stroke="{WOOD["dark"]}" stroke-width="3" stroke-linecap="round"/>'
                     for y in (132, 160, 188))
    return svg(240, 240, (
        # the gable under the roof
        f'<path d="M34 112 L120 40 L206 112 Z" {ink(WOOD["light"])}/>'
        # walls and planks
        f'<rect x="30" y="100" width="180" height="128" rx="6" {ink(WOOD["main"])}/>'
        f'<clipPath id="walls"><rect x="30" y="100" width="180" height="128" rx="6"/></clipPath>'
        f'<g clip-path="url(#walls)">{planks}'
        f'<rect x="30" y="100" width="180" height="14" fill="{WOOD["dark"]}" opacity="0.45"/></g>'
        f'<rect x="30" y="100" width="180" height="128" rx="6" fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
        # door: an arched opening
        f'<path d="M84 228 V170 A36 36 0 0 1 156 170 V228 Z" {ink(DOOR)}/>'
        f'<path d="M94 228 V174 A26 26 0 0 1 118 146" fill="none" stroke="#6b4a50" stroke-width="4" stroke-linecap="round"/>'
        # bone plaque above the door
        f'<g transform="translate(120 118)">'
        f'<path d="M-20 -5 H20 A6 6 0 1 1 24 3 A6 6 0 1 1 20 5 H-20 A6 6 0 1 1 -24 3 A6 6 0 1 1 -20 -5 Z" {ink("#ffffff", 3)}/></g>'
        # roof
        f'<path d="M6 116 L120 16 L234 116 L218 132 L120 48 L22 132 Z" {ink(c["main"])}/>'
        f'<path d="M22 132 L120 48 L218 132" fill="none" stroke="{c["dark"]}" stroke-width="6" stroke-linejoin="round" opacity="0.6"/>'
        f'<path d="M30 104 L120 26" stroke="{c["light"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
        f'<path d="M6 116 L120 16 L234 116 L218 132 L120 48 L22 132 Z" fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
        # a round vent in the gable
        f'<circle cx="120" cy="84" r="11" {ink(c["light"], 4)}/>'
    ))


def cabin(g):
    c = GENDER[g]
    boards = "".join(f'<path d="M{x} 92 V236" stroke="{c["dark"]}" stroke-width="3" opacity="0.5"/>'
                     for x in (78, 106, 134, 162))
    return svg(240, 260, (
        f'<path d="M52 96 L120 44 L188 96 Z" {ink(c["light"])}/>'
        # walls painted in the home's colour, vertical boards
        f'<rect x="50" y="84" width="140" height="162" rx="6" {ink(c["main"])}/>'
        f'<clipPath id="walls"><rect x="50" y="84" width="140" height="162" rx="6"/></clipPath>'
        f'<g clip-path="url(#walls)">{boards}'
        f'<rect x="50" y="84" width="22" height="162" fill="{c["light"]}" opacity="0.45"/></g>'
        f'<rect x="50" y="84" width="140" height="162" rx="6" fill="none" stroke="{INK}" stroke-width="{LINE}"/>'
        # door with a round window
        f'<rect x="88" y="132" width="64" height="114" rx="8" {ink(WOOD["main"])}/>'
        f'<path d="M96 180 H144 M96 212 H144" stroke="{WOOD["dark"]}" stroke-width="3" stroke-linecap="round"/>'
        f'<circle cx="120" cy="156" r="13" {ink("#bfe8ff", 4)}/>'
        f'<path d="M120 144 V168 M108 156 H132" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="140" cy="196" r="4.5" {ink("#ffc93c", 3)}/>'
        # wooden roof with an overhang
        f'<path d="M24 96 L120 24 L216 96 L204 110 L120 48 L36 110 Z" {ink(WOOD["dark"])}/>'
        f'<path d="M48 86 L120 34" stroke="{WOOD["light"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
        f'<path d="M36 110 L120 48 L204 110" fill="none" stroke="{WOOD["deep"]}" stroke-width="5" stroke-linejoin="round" opacity="0.6"/>'
        # a lantern hook
        f'<path d="M176 116 V128" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="169" y="128" width="14" height="18" rx="4" {ink("#ffe27a", 3)}/>'
    ))


def shadow():
    defs = ('<radialGradient id="soft" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.55" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    return svg(240, 64, '<ellipse cx="120" cy="32" rx="120" ry="32" fill="url(#soft)"/>', defs)


# ---- house packs: the same six homes in other styles ------------------------------------------
# Every pack keeps the first homes' boxes (house 240 x 240, cabin 240 x 260), stands on the same
# bottom line (house 228, cabin 246) and keeps a centred doorway a dog fits through, so a pack
# drops in for the first one. The home's colour stays on its largest shape: the roof of a house
# (or an igloo's dome), the walls of a cabin.

STONE = {"main": "#a7a9c4", "light": "#c5c7dc", "joint": "#7d7fa0"}
SNOW = {"main": "#ffffff", "shade": "#dbe8f6", "ice": "#bfe8ff"}
STRAW = {"main": "#f4cf6a", "dark": "#d9a93e"}


def stones(x0, y0, x1, y1, rows, fill, joint):
    """Rows of rounded stones in a running bond, clipped by the caller to the wall."""
    h = (y1 - y0) / rows
    out = []
    for r in range(rows):
        y = y0 + r * h
        x = x0 - (h * 0.8 if r % 2 else 0)
        while x < x1:
            out.append(f'<rect x="{x + 2:.0f}" y="{y + 2:.0f}" width="{h * 1.6 - 4:.0f}" height="{h - 4:.0f}" rx="7" '
                       f'fill="{fill}" stroke="{joint}" stroke-width="3"/>')
            x += h * 1.6
    return "".join(out)


def logs(x0, y0, x1, y1, rows, fill, line, ends):
    """Horizontal logs with round cut ends sticking out at both sides."""
    h = (y1 - y0) / rows
    out = [f'<path d="M{x0} {y0 + r * h:.0f} H{x1}" stroke="{line}" stroke-width="3" stroke-linecap="round"/>' for r in range(1, rows)]
    for r in range(rows):
        cy = y0 + (r + 0.5) * h
        for cx in (x0, x1):
            out.append(f'<circle cx="{cx}" cy="{cy:.0f}" r="{h / 2 - 1:.0f}" {ink(ends, 3)}/>'
                       f'<circle cx="{cx}" cy="{cy:.0f}" r="{h / 5:.0f}" fill="none" stroke="{line}" stroke-width="2.5"/>')
    return out[0:rows - 1], "".join(out[rows - 1:])


def walled(x, y, w, h, fill, inside):
    """A rounded wall with its pattern clipped inside and one outline on top."""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" {ink(fill)}/>'
            f'<clipPath id="walls"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6"/></clipPath>'
            f'<g clip-path="url(#walls)">{inside}</g>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>')


def coloured_roof(outline, c, pattern, highlight):
    """A roof in the home's colour with its pattern (tiles, shingles) inside and a lit edge."""
    return (f'<path d="{outline}" {ink(c["main"])}/>'
            f'<clipPath id="roof"><path d="{outline}"/></clipPath><g clip-path="url(#roof)">{pattern}</g>'
            f'<path d="{highlight}" stroke="{c["light"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
            f'<path d="{outline}" fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>')


def arched_door(x0, x1, bottom, top):
    r = (x1 - x0) / 2
    return (f'<path d="M{x0} {bottom} V{top + r} A{r} {r} 0 0 1 {x1} {top + r} V{bottom} Z" {ink(DOOR)}/>'
            f'<path d="M{x0 + 10} {bottom} V{top + r + 4} A{r - 10} {r - 10} 0 0 1 {x0 + r - 2} {top + 10}" fill="none" '
            f'stroke="#6b4a50" stroke-width="4" stroke-linecap="round"/>')


def round_window_door(x0, x1, top, bottom, wood):
    cx = (x0 + x1) / 2
    return (f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" rx="8" {ink(wood["main"])}/>'
            f'<path d="M{x0 + 8} {top + 48} H{x1 - 8} M{x0 + 8} {top + 80} H{x1 - 8}" stroke="{wood["dark"]}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{top + 24}" r="13" {ink("#bfe8ff", 4)}/>'
            f'<path d="M{cx} {top + 12} V{top + 36} M{cx - 12} {top + 24} H{cx + 12}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x1 - 12}" cy="{top + 64}" r="4.5" {ink("#ffc93c", 3)}/>')


def house_stone(g):
    c = GENDER[g]
    tiles = "".join(f'<path d="M{120 - k * 18} {40 + k * 16} Q{120} {52 + k * 16} {120 + k * 18} {40 + k * 16}" fill="none" '
                    f'stroke="{c["dark"]}" stroke-width="3.5" stroke-linecap="round" opacity="0.7"/>' for k in (2, 3, 4, 5))
    return svg(240, 240, (
        f'<rect x="160" y="26" width="30" height="64" rx="5" {ink(STONE["main"])}/>'
        f'<rect x="154" y="18" width="42" height="16" rx="5" {ink(STONE["light"], 4)}/>'
        f'<path d="M30 116 L120 40 L210 116 Z" {ink(STONE["light"])}/>'
        + walled(30, 104, 180, 124, STONE["main"], stones(30, 104, 210, 228, 5, STONE["light"], STONE["joint"])) +
        # a stone arch round the doorway
        f'<path d="M74 228 V172 A46 46 0 0 1 166 172 V228 Z" {ink(STONE["light"])}/>'
        f'<path d="M86 150 L78 142 M104 134 L98 124 M120 128 V118 M136 134 L142 124 M154 150 L162 142" stroke="{STONE["joint"]}" stroke-width="3.5" stroke-linecap="round"/>'
        + arched_door(84, 156, 228, 138)
        # a slate roof in the home's colour, heavier than the wooden house's
        + coloured_roof("M4 122 L120 22 L236 122 Q230 134 218 134 L120 52 L22 134 Q10 134 4 122 Z", c, tiles,
                        "M28 108 L120 30") +
        f'<circle cx="120" cy="86" r="12" {ink(c["light"], 4)}/>'
        f'<path d="M120 76 V96 M110 86 H130" stroke="{INK}" stroke-width="3"/>'
    ))


def cabin_stone(g):
    c = GENDER[g]
    quoins = "".join(f'<rect x="{x}" y="{y}" width="{22 if (y // 26) % 2 else 30}" height="22" rx="4" {ink(STONE["light"], 3)}/>'
                     for y in range(96, 232, 26) for x in (48, 162 if (y // 26) % 2 else 154))
    thatch = "".join(f'<path d="M{x} 100 Q{x + 10} 112 {x + 20} 100" fill="none" stroke="{STRAW["dark"]}" stroke-width="3.5" stroke-linecap="round"/>'
                     for x in range(30, 210, 20))
    return svg(240, 260, (
        walled(50, 86, 140, 160, c["main"],
               f'<rect x="50" y="86" width="140" height="20" fill="{c["dark"]}" opacity="0.35"/>' + quoins
               + f'<rect x="50" y="226" width="140" height="20" fill="{STONE["main"]}"/>'
               f'<path d="M50 226 H190" stroke="{STONE["joint"]}" stroke-width="3"/>')
        + round_window_door(88, 152, 132, 246, WOOD) +
        # a thick rounded thatch of straw
        f'<path d="M16 104 Q60 64 120 20 Q180 64 224 104 Q226 118 210 116 Q120 96 30 116 Q14 118 16 104 Z" {ink(STRAW["main"])}/>'
        f'<path d="M40 84 Q80 52 120 30" fill="none" stroke="#ffe9a6" stroke-width="5" stroke-linecap="round"/>'
        + thatch +
        f'<path d="M86 56 Q92 64 98 56 M132 62 Q140 70 148 62" fill="none" stroke="{STRAW["dark"]}" stroke-width="3.5" stroke-linecap="round"/>'
    ))


def house_log(g):
    c = GENDER[g]
    lines, ends = logs(30, 104, 210, 228, 5, WOOD["main"], WOOD["dark"], WOOD["light"])
    shingles = "".join(f'<path d="M{120 - k * 21} {50 + k * 18} H{120 + k * 21}" stroke="{c["dark"]}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
                       for k in (1, 2, 3, 4))
    return svg(240, 240, (
        f'<path d="M40 112 L120 46 L200 112 Z" {ink(WOOD["light"])}/>'
        + walled(30, 104, 180, 124, WOOD["main"], "".join(lines)) + ends +
        # a square doorway in a log frame
        f'<rect x="78" y="142" width="84" height="92" rx="10" {ink(WOOD["dark"])}/>'
        f'<path d="M86 228 V164 Q86 150 100 150 H140 Q154 150 154 164 V228 Z" {ink(DOOR)}/>'
        f'<path d="M96 228 V166 Q96 160 104 160" fill="none" stroke="#6b4a50" stroke-width="4" stroke-linecap="round"/>'
        # a wide roof in the home's colour
        + coloured_roof("M0 118 L120 20 L240 118 L226 132 L120 50 L14 132 Z", c, shingles, "M26 104 L120 28") +
        # crossed log ends at the ridge
        f'<path d="M104 34 L88 16 M136 34 L152 16" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M104 34 L88 16 M136 34 L152 16" stroke="{WOOD["dark"]}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M120 64 L140 82 H100 Z" {ink(c["light"], 4)}/>'
    ))


def cabin_gable(c):
    return f'<path d="M52 96 L120 44 L188 96 Z" {ink(c["light"])}/>'


def cabin_log(g):
    c = GENDER[g]
    lines, ends = logs(50, 86, 190, 246, 6, c["main"], c["dark"], c["light"])
    return svg(240, 260, (
        cabin_gable(c) +
        walled(50, 86, 140, 160, c["main"], "".join(lines)) + ends
        + round_window_door(88, 152, 132, 246, WOOD) +
        # a wooden shingle roof with a flower box under the eave
        f'<path d="M20 100 L120 22 L220 100 L206 114 L120 48 L34 114 Z" {ink(WOOD["dark"])}/>'
        + "".join(f'<path d="M{120 - k * 20} {44 + k * 15} L{120 + k * 20} {44 + k * 15}" stroke="{WOOD["deep"]}" stroke-width="3" opacity="0.5"/>'
                  for k in (1, 2, 3))
        + f'<path d="M44 92 L120 32" stroke="{WOOD["light"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
        f'<path d="M34 114 L120 48 L206 114" fill="none" stroke="{WOOD["deep"]}" stroke-width="5" stroke-linejoin="round" opacity="0.6"/>'
        f'<rect x="158" y="120" width="28" height="14" rx="4" {ink(WOOD["main"], 3)}/>'
        f'<circle cx="165" cy="117" r="5" {ink("#ffffff", 2.5)}/><circle cx="178" cy="116" r="5" {ink("#ffc93c", 2.5)}/>'
    ))


def house_snow(g):
    """An igloo: its dome of snow blocks is tinted with the home's colour, the tunnel painted in it."""
    c = GENDER[g]
    joints = (f'<path d="M10 190 H230 M22 152 H218 M50 116 H190 M86 84 H154" stroke="{c["main"]}" stroke-width="3.5"/>'
              + "".join(f'<path d="M{x} {y0} V{y1}" stroke="{c["main"]}" stroke-width="3.5"/>' for x, y0, y1 in
                        ((60, 190, 228), (120, 190, 228), (180, 190, 228), (40, 152, 190), (92, 152, 190), (148, 152, 190),
                         (200, 152, 190), (74, 116, 152), (120, 116, 152), (166, 116, 152), (100, 84, 116), (140, 84, 116))))
    dome = "M8 228 C8 120 60 50 120 50 C180 50 232 120 232 228 Z"
    return svg(240, 240, (
        f'<path d="{dome}" {ink(c["light"])}/>'
        f'<clipPath id="dome"><path d="{dome}"/></clipPath>'
        f'<g clip-path="url(#dome)">{joints}'
        f'<path d="M40 110 C50 60 120 40 170 60 C120 40 60 70 40 110 Z" fill="#ffffff" opacity="0.7"/></g>'
        f'<path d="{dome}" fill="none" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
        # snow on top and a flag in the home's colour
        f'<path d="M70 70 C90 52 150 52 170 70 C160 80 150 72 140 80 C128 72 112 72 100 80 C90 72 80 80 70 70 Z" {ink("#ffffff", 4)}/>'
        f'<path d="M120 56 V10" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M122 12 L156 22 L122 34 Z" {ink(c["main"], 4)}/>'
        # the entrance tunnel
        f'<path d="M66 228 V170 A54 54 0 0 1 174 170 V228 Z" {ink(c["main"])}/>'
        f'<path d="M78 178 A42 42 0 0 1 162 178" fill="none" stroke="{c["light"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
        + arched_door(84, 156, 228, 150) +
        f'<path d="M66 228 H174" stroke="{INK}" stroke-width="{LINE}" stroke-linecap="round"/>'
    ))


def cabin_snow(g):
    c = GENDER[g]
    boards = "".join(f'<path d="M{x} 92 V236" stroke="{c["dark"]}" stroke-width="3" opacity="0.5"/>' for x in (78, 106, 134, 162))
    icicles = "".join(f'<path d="M{x} 112 L{x + 5} {126 + (x % 3) * 5} L{x + 10} 112 Z" {ink(SNOW["ice"], 2.5)}/>'
                      for x in (44, 70, 160, 186))
    return svg(240, 260, (
        cabin_gable(c) +
        walled(50, 86, 140, 160, c["main"], boards + f'<rect x="50" y="86" width="22" height="160" fill="{c["light"]}" opacity="0.45"/>')
        + round_window_door(88, 152, 132, 246, WOOD) +
        # a wooden roof under a thick coat of snow, icicles at the eaves
        f'<path d="M24 100 L120 28 L216 100 L204 114 L120 52 L36 114 Z" {ink(WOOD["dark"])}/>'
        f'<path d="M14 102 L120 18 L226 102 Q222 112 212 108 Q200 98 190 106 Q176 96 166 84 L120 46 L74 84 Q64 96 50 106 Q40 98 28 108 Q18 112 14 102 Z" {ink(SNOW["main"])}/>'
        f'<path d="M40 88 L120 28" stroke="{SNOW["shade"]}" stroke-width="5" stroke-linecap="round"/>'
        + icicles +
        f'<path d="M36 246 Q60 232 88 240 M152 240 Q180 232 204 246" fill="{SNOW["main"]}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    ))


HOUSE_PACKS = {1: (house_stone, cabin_stone), 2: (house_log, cabin_log), 3: (house_snow, cabin_snow)}


def nested(picture, x, y, w, h):
    """A whole picture laid into another at (x, y), drawn w x h (its own viewBox kept)."""
    body = picture[picture.index('viewBox="'):]
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" ' + body


# ---- gender icons, one per character skin ------------------------------------------------------

DOG_FACES = {
    "male_0": {"fur": "#eba75f", "patch": "#b86f34", "cream": "#fff1dc", "female": False},
    "female_0": {"fur": "#fbf2e8", "patch": "#e3a983", "cream": "#ffffff", "female": True},
}
# The shop's breeds (the palettes of make_dogs.py) wear a small round face on their badge, so the
# mark over a home says which dog it takes; "mark" is a spot or a mask in the face's own colours.
DOG_FACES.update({
    "male_1": {"fur": "#fdfbf7", "patch": "#4a3f44", "cream": "#ffffff", "female": False, "mark": "spot"},
    "female_1": {"fur": "#f6b77c", "patch": "#e99c5e", "cream": "#ffe2c4", "female": True},
    "male_2": {"fur": "#d9904b", "patch": "#8f5328", "cream": "#ffffff", "female": False, "mark": "blaze"},
    "female_2": {"fur": "#f39a45", "patch": "#f39a45", "cream": "#ffffff", "female": True, "mark": "blaze"},
    "male_3": {"fur": "#ecc993", "patch": "#5a4a4f", "cream": "#6e5c5e", "female": False},
    "female_3": {"fur": "#ffffff", "patch": "#ffd3e1", "cream": "#ffffff", "female": True},
    "male_4": {"fur": "#c2622e", "patch": "#86391a", "cream": "#e7a070", "female": False},
    "female_4": {"fur": "#5d5159", "patch": "#4a4047", "cream": "#7c6d75", "female": True},
})


def face_cue(d, cx, cy):
    """A dog's face the size of a coin: fur disc, ears, snout, eyes and nose."""
    r = 13
    mark = {"spot": f'<circle cx="{cx - 5}" cy="{cy - 5}" r="3.5" fill="{d["patch"]}"/>',
            "blaze": f'<path d="M{cx - 1} {cy - r + 1} V{cy}" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'}.get(
        d.get("mark"), "")
    return (f'<ellipse cx="{cx - r + 1}" cy="{cy - 3}" rx="5" ry="8" {ink(d["patch"], 3)}/>'
            f'<ellipse cx="{cx + r - 1}" cy="{cy - 3}" rx="5" ry="8" {ink(d["patch"], 3)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" {ink(d["fur"], 3)}/>' + mark +
            f'<ellipse cx="{cx}" cy="{cy + 6}" rx="7" ry="5" fill="{d["cream"]}"/>'
            f'<circle cx="{cx - 5}" cy="{cy - 2}" r="2" fill="{INK}"/><circle cx="{cx + 5}" cy="{cy - 2}" r="2" fill="{INK}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 4}" rx="3" ry="2.2" fill="{INK}"/>')


def gender_icon(skin):
    """A badge a player reads at a glance on a small window: the gender's colour and a large
    white sign with a dark outline."""
    d = DOG_FACES[skin]
    c = GENDER["female" if d["female"] else "male"]
    if d["female"]:
        sign = '<circle cx="50" cy="40" r="17" fill="none"/><path d="M50 57 V82 M38 71 H62"/>'
    else:
        sign = '<circle cx="44" cy="56" r="17" fill="none"/><path d="M56 44 L74 26 M58 26 H74 V42"/>'
    outline = f'<g fill="none" stroke="{INK}" stroke-width="17" stroke-linecap="round" stroke-linejoin="round">{sign}</g>'
    white = f'<g fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">{sign}</g>'
    return svg(100, 100, (
        f'<circle cx="50" cy="50" r="46" {ink(c["main"])}/>'
        f'<path d="M18 34 A36 36 0 0 1 50 14" fill="none" stroke="{c["light"]}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
        f'{outline}{white}'
        + (face_cue(d, 78, 78) if d is not DOG_FACES["male_0"] and d is not DOG_FACES["female_0"] else "")
    ))


# ---- background ----------------------------------------------------------------------------

def flower(x, y, petal, scale=None):
    petals = "".join(f'<circle cx="{7 * math.cos(a):.1f}" cy="{7 * math.sin(a):.1f}" r="5" fill="{petal}"/>'
                     for a in (k * math.pi * 2 / 5 for k in range(5)))
    size = f" scale({scale})" if scale else ""
    return (f'<g transform="translate({x:.0f} {y:.0f}){size}" opacity="0.9">{petals}'
            f'<circle r="4" fill="#f3a93b"/></g>')


def background():
    rnd = random.Random(7)
    w, h = 1080, 1920
    stripes = "".join(f'<rect x="0" y="{y}" width="{w}" height="120" fill="#8fd16c"/>' for y in range(0, h, 240))
    tufts = []
    for _ in range(46):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
        s = rnd.uniform(0.8, 1.4)
        tufts.append(f'<path transform="translate({x:.0f} {y:.0f}) scale({s:.2f})" '
                     f'd="M-10 0 Q-8 -12 -4 -16 Q-4 -6 0 0 Q2 -14 6 -20 Q6 -8 10 0 Z" fill="#6fb552" opacity="0.8"/>')
    flowers = []
    for _ in range(22):
        x, y = rnd.uniform(30, w - 30), rnd.uniform(30, h - 30)
        flowers.append(flower(x, y, rnd.choice(["#ffffff", "#ffe27a", "#ffc0d8"])))
    pebbles = []
    for _ in range(12):
        x, y = rnd.uniform(30, w - 30), rnd.uniform(30, h - 30)
        pebbles.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(8, 14):.0f}" ry="{rnd.uniform(5, 8):.0f}" '
                       f'fill="#b9d99e" opacity="0.9"/>')
    hedge = []
    for k in range(12):
        x = k * 98 + 20
        hedge.append(f'<circle cx="{x}" cy="20" r="60" fill="#5fa846"/>')
        hedge.append(f'<circle cx="{x + 49}" cy="{h - 16}" r="58" fill="#5fa846"/>')
    return svg(w, h, (
        f'<rect width="{w}" height="{h}" fill="#9ad977"/>' + stripes + "".join(pebbles) + "".join(tufts)
        + "".join(flowers) + "".join(hedge)
        + f'<rect x="0" y="0" width="{w}" height="{h}" fill="none" stroke="#5fa846" stroke-width="24"/>'))


# ---- the other backgrounds and the background icons --------------------------------------------
# Calm grounds for play: one pale base with wide faint stripes, small scattered motifs in tones
# close to the ground, and a soft border at the top and bottom edges. Nothing in them is drawn
# with the ink outline, so no shape reads as a home, a dog or a hazard.

def leaf(x, y, scale, colour, angle):
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({angle:.0f}) scale({scale:.2f})">'
            f'<path d="M-12 0 Q0 -10 12 0 Q0 10 -12 0 Z" fill="{colour}"/>'
            f'<path d="M-10 0 H10" stroke="#ffffff" stroke-width="1.5" opacity="0.4"/></g>')


def tuft(x, y, scale, colour):
    return (f'<path transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})" '
            f'd="M-10 0 Q-8 -12 -4 -16 Q-4 -6 0 0 Q2 -14 6 -20 Q6 -8 10 0 Z" fill="{colour}" opacity="0.8"/>')


def shell(x, y, scale, colour, angle):
    ribs = "".join(f'<path d="M0 8 L{10 * math.cos(a):.1f} {-10 * math.sin(a):.1f}" stroke="#ffffff" stroke-width="1.5" opacity="0.6"/>'
                   for a in (math.pi * k / 5 for k in range(1, 5)))
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({angle:.0f}) scale({scale:.2f})">'
            f'<path d="M-12 2 A12 12 0 0 1 12 2 L0 10 Z" fill="{colour}"/>{ribs}</g>')


def sparkle(x, y, scale, colour, _angle=0):
    return (f'<path transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})" '
            f'd="M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10 Q-1.5 1.5 -10 0 Q-1.5 -1.5 0 -10 Z" fill="{colour}"/>')


def ripple(x, y, scale, colour, _angle=0):
    return (f'<path transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})" d="M-24 0 Q-12 -6 0 0 Q12 6 24 0" '
            f'fill="none" stroke="{colour}" stroke-width="3" stroke-linecap="round"/>')


def snowflake(x, y, scale, colour, angle=0):
    arms = "".join(f'<path d="M0 0 V-11 M0 -7 L-4 -10 M0 -7 L4 -10" transform="rotate({60 * k})"/>' for k in range(6))
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({angle:.0f}) scale({scale:.2f})" fill="none" '
            f'stroke="{colour}" stroke-width="2.5" stroke-linecap="round">{arms}</g>')


def mound(x, y, scale, colour, _angle=0):
    return f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{16 * scale:.0f}" ry="{6 * scale:.0f}" fill="{colour}"/>'


# Each ground: base and stripe colours, the border (top and bottom), the motifs scattered over it
# (drawer, how many, colours) and the colours of the big motifs on its shop icon.
GROUNDS = {
    "autumn": {"base": "#ead5a0", "stripe": "#e4cd94", "edge": ("#dc9a5a", "#cf8448"),
               "motifs": [(lambda x, y, s, c, a: tuft(x, y, s, c), 40, ["#d6bb7c"]),
                          (leaf, 60, ["#e9a866", "#e29060", "#efc46a"])],
               "icon": [(leaf, "#e29060"), (leaf, "#efc46a"), (leaf, "#e9a866"), (leaf, "#d9774a")]},
    "beach": {"base": "#f6e7c1", "stripe": "#f1dfb3", "edge": ("#9fdcec", "#e9d7a6"), "water": "#9fdcec",
              "motifs": [(ripple, 50, ["#eed6a4"]), (shell, 26, ["#f6cdb8", "#f9e0c8", "#f2c1a8"]),
                         (mound, 12, ["#ecdab0"])],
              "icon": [(shell, "#f6b89c"), (ripple, "#e6c98e"), (shell, "#f9d7c0"), (ripple, "#e6c98e")]},
    "snow": {"base": "#eef4fb", "stripe": "#e6eef8", "edge": ("#d9e5f3", "#cfdcee"),
             "motifs": [(mound, 24, ["#e0eaf6"]), (sparkle, 40, ["#ffffff"]), (snowflake, 30, ["#dce7f4"])],
             "icon": [(snowflake, "#9fc3ea"), (sparkle, "#ffffff"), (snowflake, "#b7d2ef"), (mound, "#dce7f4")]},
}


def scatter(rnd, ground, w, h, margin=30):
    out = []
    for draw, count, colours in ground["motifs"]:
        for _ in range(count):
            x, y = rnd.uniform(margin, w - margin), rnd.uniform(margin, h - margin)
            out.append(draw(x, y, rnd.uniform(0.8, 1.4), rnd.choice(colours), rnd.uniform(0, 360)))
    return "".join(out)


def border(ground, w, h, step=98, r=60):
    """The soft rim: round bushes, drifts or dunes along the top and bottom edges."""
    near, far = ground["edge"]
    out = []
    if "water" in ground:
        out.append(f'<rect x="0" y="0" width="{w}" height="64" fill="{ground["water"]}"/>'
                   f'<path d="M0 92 Q{w / 4} 80 {w / 2} 92 T{w} 92" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.7"/>')
    # the sea's edge is a row of small scallops, bushes and drifts are large
    top_y, top_r = (64, 24) if "water" in ground else (20, r)
    for k in range(w // step + 2):
        x = k * step + 20
        out.append(f'<circle cx="{x}" cy="{top_y}" r="{top_r}" fill="{near}"/>')
        out.append(f'<circle cx="{x + 49}" cy="{h - 16}" r="{r - 2}" fill="{far}"/>')
    out.append(f'<rect x="0" y="0" width="{w}" height="{h}" fill="none" stroke="{far}" stroke-width="24"/>')
    return "".join(out)


def backdrop(name):
    ground = GROUNDS[name]
    rnd = random.Random(name)
    w, h = 1080, 1920
    stripes = "".join(f'<rect x="0" y="{y}" width="{w}" height="120" fill="{ground["stripe"]}"/>' for y in range(0, h, 240))
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="{ground["base"]}"/>' + stripes
               + scatter(rnd, ground, w, h) + border(ground, w, h))


def background_icon(name):
    """A round shop icon: the ground, a stripe, its border and three of its motifs drawn large."""
    if name == "garden":
        ground = {"base": "#9ad977", "stripe": "#8fd16c", "edge": ("#5fa846", "#5fa846")}
        big = (tuft(30, 66, 1.6, "#6fb552") + flower(62, 50, "#ffffff", 1.3) + flower(36, 38, "#ffc0d8", 1.1)
               + flower(70, 74, "#ffe27a", 1.0))
    else:
        ground = GROUNDS[name]
        spots = ((34, 44, 1.7, 30), (64, 40, 1.5, -40), (50, 70, 1.8, 10), (72, 64, 1.3, 70))
        big = "".join(draw(x, y, sc, colour, a) for (draw, colour), (x, y, sc, a) in zip(ground["icon"], spots))
    near, far = ground["edge"]
    top = (f'<rect x="0" y="0" width="100" height="20" fill="{ground["water"]}"/>' if "water" in ground else "")
    return svg(100, 100, (
        '<clipPath id="badge"><circle cx="50" cy="50" r="46"/></clipPath>'
        f'<g clip-path="url(#badge)"><rect width="100" height="100" fill="{ground["base"]}"/>'
        f'<rect x="0" y="46" width="100" height="16" fill="{ground["stripe"]}"/>' + top
        + f'<circle cx="20" cy="{22 if top else 6}" r="{12 if top else 20}" fill="{near}"/>'
        f'<circle cx="70" cy="{20 if top else 2}" r="{10 if top else 20}" fill="{near}"/>'
        f'<circle cx="50" cy="104" r="18" fill="{far}"/><circle cx="14" cy="98" r="14" fill="{far}"/>'
        + big + '</g>'
        f'<circle cx="50" cy="50" r="46" fill="none" stroke="{INK}" stroke-width="{LINE}"/>'
    ))


def house_pack_icon(pack):
    """A round shop icon showing the pack's both-genders house."""
    house_of = HOUSE_PACKS[pack][0] if pack else house
    return svg(100, 100, (
        f'<circle cx="50" cy="50" r="46" {ink("#fff3dc")}/>'
        f'<path d="M18 34 A36 36 0 0 1 50 14" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
        f'<ellipse cx="50" cy="82" rx="30" ry="6" fill="#e8d3ae"/>'
        + nested(house_of("both"), 16, 16, 68, 68)
    ))


# ---- barriers ------------------------------------------------------------------------------

def wall_block():
    # A square stone block; long walls are rows of blocks, so one block must read well at any size.
    return svg(100, 100, (
        f'<rect x="3" y="3" width="94" height="94" rx="10" {ink("#a7a9c4")}/>'
        f'<rect x="9" y="9" width="82" height="30" rx="7" fill="#c5c7dc"/>'
        f'<path d="M14 60 H52 M60 60 H86 M34 60 V90 M70 30 V60" stroke="#7d7fa0" stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="24" cy="78" r="4" fill="#7d7fa0"/>'
    ))


def hedge_block():
    return svg(100, 100, (
        f'<rect x="3" y="3" width="94" height="94" rx="20" {ink("#55a043")}/>'
        f'<circle cx="30" cy="32" r="14" fill="#6dbb55"/><circle cx="66" cy="40" r="12" fill="#6dbb55"/>'
        f'<circle cx="44" cy="70" r="13" fill="#6dbb55"/><circle cx="76" cy="74" r="8" fill="#6dbb55"/>'
        f'<circle cx="30" cy="32" r="4" fill="#ff6f6f"/><circle cx="70" cy="72" r="4" fill="#ff6f6f"/>'
    ))


# ---- lines, effects, UI ---------------------------------------------------------------------

def line_cap():
    # White so that the renderer's tint gives it the line's colour; the ring reads as its edge.
    return svg(100, 100, (
        '<circle cx="50" cy="50" r="46" fill="#ffffff"/>'
        '<circle cx="50" cy="50" r="46" fill="none" stroke="#000000" stroke-opacity="0.28" stroke-width="8"/>'
        '<circle cx="38" cy="36" r="11" fill="#ffffff" opacity="0.6"/>'))


CONFETTI = {
    "rect": ("#ff5f6d", '<rect x="6" y="14" width="28" height="12" rx="2" fill="{c}"/>'),
    "circle": ("#ffc93c", '<circle cx="20" cy="20" r="11" fill="{c}"/>'),
    "triangle": ("#3d7bf5", '<path d="M20 6 L34 32 H6 Z" fill="{c}" stroke-linejoin="round"/>'),
    "ribbon": ("#36c275", '<path d="M4 24 Q12 8 20 20 Q28 32 36 16" fill="none" stroke="{c}" stroke-width="7" stroke-linecap="round"/>'),
    "star": ("#ff6fa5", '<path d="M20 4 L24.5 14.5 L36 15.5 L27 23 L30 34 L20 28 L10 34 L13 23 L4 15.5 L15.5 14.5 Z" fill="{c}" stroke-linejoin="round"/>'),
}


def confetti(kind):
    colour, shape = CONFETTI[kind]
    body = shape.format(c=colour)
    # A thin dark edge keeps small pieces readable over the grass.
    outline = body.replace(f'fill="{colour}"', f'fill="none" stroke="{INK}" stroke-width="2.5"', 1) \
        if kind != "ribbon" else ""
    return svg(40, 40, body + outline)


def fight_cloud():
    puffs = [(70, 120, 44), (120, 86, 52), (178, 96, 46), (214, 136, 36), (160, 146, 48), (96, 152, 40),
             (50, 156, 28), (136, 60, 30)]
    outer = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 3}" fill="{INK}"/>' for x, y, r in puffs)
    inner = "".join(f'<circle cx="{x}" cy="{y}" r="{r - 3}" fill="#f4f1ee"/>' for x, y, r in puffs)
    shade = ''.join(f'<path d="M{x - r * 0.6:.0f} {y + r * 0.35:.0f} q{r * 0.6:.0f} {r * 0.4:.0f} {r * 1.2:.0f} 0" '
                    f'fill="none" stroke="#d6cdc7" stroke-width="6" stroke-linecap="round"/>' for x, y, r in puffs[:6])

    def star(cx, cy, r, colour):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" {ink(colour, 4)}/>'

    return svg(260, 210, (
        # a paw, a tail and a leg sticking out of the dust
        f'<path d="M30 180 Q12 196 22 206 Q36 208 44 186 Z" {ink("#eba75f", 4)}/>'
        f'<path d="M224 164 Q252 176 250 150 Q246 140 232 150 Z" {ink("#fbf2e8", 4)}/>'
        f'<path d="M196 52 Q214 18 230 24 Q236 34 210 64 Z" {ink("#eba75f", 4)}/>'
        f'<ellipse cx="228" cy="22" rx="12" ry="9" {ink("#eba75f", 4)}/>'
        f'<ellipse cx="22" cy="202" rx="12" ry="8" {ink("#eba75f", 4)}/>'
        + outer + inner + shade +
        f'<path d="M86 108 q14 -16 28 0 q14 16 28 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M150 130 q10 -12 20 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        + star(46, 54, 20, "#ffc93c") + star(236, 92, 14, "#ffc93c") + star(118, 20, 12, "#ff6f6f")
        + f'<path d="M18 96 l-14 -6 M22 82 l-12 -14 M250 196 l6 10" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    ))


def pointing_hand():
    # A white glove pointing up and to the left; the fingertip (12, 10) is the point it shows.
    return svg(120, 140, (
        f'<path d="M16 12 C22 4 32 6 34 14 L52 56 C56 50 66 50 70 58 C74 52 84 52 88 60 '
        f'C92 56 102 58 104 68 L108 98 C110 120 96 136 74 136 C56 136 44 128 36 112 L20 84 '
        f'C16 76 22 68 30 70 L38 76 L14 22 C12 18 13 15 16 12 Z" {ink("#ffffff")}/>'
        f'<path d="M52 56 L60 76 M70 58 L76 78 M88 60 L92 80" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M58 118 Q74 126 92 116" fill="none" stroke="#c9c1bd" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M20 16 L28 34" stroke="#e6e0dc" stroke-width="4" stroke-linecap="round"/>'
    ))


def main():
    for g in GENDER:
        write(f"homes/house_{g}.svg", house(g))
        write(f"homes/cabin_{g}.svg", cabin(g))
    write("homes/shadow.svg", shadow())
    for pack, (house_of, cabin_of) in HOUSE_PACKS.items():
        for g in GENDER:
            write(f"homes/pack_{pack}/house_{g}.svg", house_of(g))
            write(f"homes/pack_{pack}/cabin_{g}.svg", cabin_of(g))
    for skin in DOG_FACES:
        write(f"icons/gender_{skin}.svg", gender_icon(skin))
    write("backgrounds/garden.svg", background())
    for name in GROUNDS:
        write(f"backgrounds/{name}.svg", backdrop(name))
    for name in ("garden", *GROUNDS):
        write(f"icons/background_{name}.svg", background_icon(name))
    for pack in (0, *HOUSE_PACKS):
        write(f"icons/house_pack_{pack}.svg", house_pack_icon(pack))
    write("barriers/wall.svg", wall_block())
    write("barriers/hedge.svg", hedge_block())
    write("lines/cap.svg", line_cap())
    for kind in CONFETTI:
        write(f"effects/confetti_{kind}.svg", confetti(kind))
    write("effects/fight_cloud.svg", fight_cloud())
    write("ui/hand.svg", pointing_hand())


if __name__ == "__main__":
    main()
