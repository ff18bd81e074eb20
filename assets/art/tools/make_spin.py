#!/usr/bin/env python3
"""Writes the lucky wheel's pictures into assets/art/rewards/: the wheel of eight coloured
segments, its rim with lights, the centre cap, the pointer, and the prize icons (a pile of coins,
a hint bulb, a spin ticket).

Same ink, outline and palette as make_art.py and make_ui.py (docs/art-style.md). The wheel turns
as one picture: segment i is centred 45 * i degrees clockwise from the top, the place the popup
lays segment i's icon and value, so a wheel standing at 45 * i degrees shows segment i under the
pointer at the top. The rim and the pointer stay still over it. Run
`python3 assets/art/tools/make_spin.py` after changing a shape.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from make_art import INK, LINE, GENDER, ink, svg, write
from make_ui import GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, RED, RED_DARK, WHITE, CREAM, icon_hint

# The eight segment colours, in wheel order: neighbours always differ.
SEGMENTS = [RED, "#ffb347", GENDER["male"]["main"], GREEN, GENDER["female"]["main"], "#8fd14f",
            GENDER["both"]["main"], "#3fc4d9"]
SIZE = 600          # the wheel's picture, in picture units
CENTRE = SIZE / 2
RADIUS = 270        # the segments' outer edge, inside the rim


def point(angle_deg, r):
    # A point at a clockwise angle from the top.
    a = math.radians(angle_deg)
    return CENTRE + r * math.sin(a), CENTRE - r * math.cos(a)


def wheel():
    parts = []
    for i, colour in enumerate(SEGMENTS):
        x0, y0 = point(45 * i - 22.5, RADIUS)
        x1, y1 = point(45 * i + 22.5, RADIUS)
        parts.append(f'<path d="M{CENTRE} {CENTRE} L{x0:.2f} {y0:.2f} A{RADIUS} {RADIUS} 0 0 1 {x1:.2f} {y1:.2f} Z" '
                     f'{ink(colour, LINE)}/>')
        # a lighter band along the outer edge gives each segment its glossy edge
        bx0, by0 = point(45 * i - 19, RADIUS - 18)
        bx1, by1 = point(45 * i + 19, RADIUS - 18)
        parts.append(f'<path d="M{bx0:.2f} {by0:.2f} A{RADIUS - 18} {RADIUS - 18} 0 0 1 {bx1:.2f} {by1:.2f}" '
                     f'fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>')
    return svg(SIZE, SIZE, "".join(parts))


def rim():
    # A golden ring with sixteen bulbs, alternately lit; it stays still over the turning wheel.
    outer, inner = 296, RADIUS - 2
    mid = (outer + inner) / 2
    ring = (f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{mid}" fill="none" stroke="{INK}" '
            f'stroke-width="{outer - inner + 2 * LINE}"/>'
            f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{mid}" fill="none" stroke="{GOLD_DARK}" '
            f'stroke-width="{outer - inner}"/>'
            f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{mid + 6}" fill="none" stroke="{GOLD}" stroke-width="8"/>')
    bulbs = []
    for k in range(16):
        x, y = point(22.5 * k + 11.25, mid)
        lit = k % 2 == 0
        bulbs.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="9" {ink(WHITE if lit else GOLD_LIGHT, 3)}/>')
        if lit:
            bulbs.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="15" fill="{GOLD_LIGHT}" opacity="0.45"/>')
    return svg(SIZE, SIZE, ring + "".join(bulbs))


def cap():
    # The hub in the middle: a gold button with a paw.
    c = 60
    paw = "".join(f'<circle cx="{c + dx}" cy="{c + dy}" r="7" fill="{GOLD_DARK}"/>'
                  for dx, dy in ((-17, -8), (-6, -19), (6, -19), (17, -8)))
    return svg(120, 120, (
        f'<circle cx="{c}" cy="{c}" r="54" {ink(GOLD_DARK)}/>'
        f'<circle cx="{c}" cy="{c - 3}" r="42" {ink(GOLD, 4)}/>'
        f'<ellipse cx="{c}" cy="{c + 8}" rx="15" ry="12" fill="{GOLD_DARK}"/>' + paw +
        f'<path d="M{c - 28} {c - 14} A32 32 0 0 1 {c - 6} {c - 34}" fill="none" stroke="{WHITE}" '
        f'stroke-width="6" stroke-linecap="round" opacity="0.8"/>'))


def pointer():
    # A red drop pointing down onto the segment at the top.
    return svg(100, 130, (
        f'<path d="M50 124 L14 46 A38 38 0 1 1 86 46 Z" {ink(RED)}/>'
        f'<path d="M50 110 L26 50" fill="none" stroke="{RED_DARK}" stroke-width="6" stroke-linecap="round"/>'
        f'<circle cx="50" cy="40" r="14" {ink(CREAM, 4)}/>'))


def prize_coins():
    # A pile of coins: a heap of flat ones with two standing in front.
    flat = "".join(f'<ellipse cx="{x}" cy="{y}" rx="24" ry="10" {ink(GOLD_DARK if k % 2 else GOLD, 4)}/>'
                   for k, (x, y) in enumerate(((30, 84), (70, 84), (50, 74), (38, 62), (62, 62), (50, 50))))
    standing = "".join(f'<circle cx="{x}" cy="{y}" r="20" {ink(GOLD_DARK, 4)}/>'
                       f'<circle cx="{x}" cy="{y - 1}" r="12" {ink(GOLD, 3)}/>' for x, y in ((28, 44), (72, 40)))
    return svg(100, 100, flat + standing)


def prize_ticket():
    # A spin ticket: a green stub with notched ends and a star.
    return svg(100, 100, (
        f'<path d="M8 28 H92 V42 A8 8 0 0 0 92 58 V72 H8 V58 A8 8 0 0 0 8 42 Z" {ink(GREEN)}/>'
        f'<path d="M28 30 V70" stroke="{WHITE}" stroke-width="4" stroke-dasharray="6 6"/>'
        f'<path d="M60 36 L64 46 L75 47 L67 54 L69 65 L60 59 L51 65 L53 54 L45 47 L56 46 Z" {ink(GOLD, 3)}/>'))


def main():
    write("rewards/spin_wheel.svg", wheel())
    write("rewards/spin_rim.svg", rim())
    write("rewards/spin_cap.svg", cap())
    write("rewards/spin_pointer.svg", pointer())
    write("rewards/prize_coins.svg", prize_coins())
    write("rewards/prize_hint.svg", icon_hint())
    write("rewards/prize_ticket.svg", prize_ticket())


if __name__ == "__main__":
    main()
