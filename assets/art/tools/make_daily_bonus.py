#!/usr/bin/env python3
"""Writes the daily bonus's pictures under assets/art/rewards/: the day cards (unclaimed and
claimed), the ring that outlines a card (white, tinted by the popup), the glow behind the day the
next claim pays, the gift of the big days and the pile of coins of the others.

Same ink, outline and palette as make_art.py and make_ui.py (docs/art-style.md). Cards are drawn
at the size the popup shows them (canvas units of the 1080 x 1920 reference canvas). Run
`python3 assets/art/tools/make_daily_bonus.py` after changing a shape.
"""

import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from make_art import INK, WOOD, ink, svg, write
from make_ui import CREAM, CREAM_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT, RED, RED_DARK, WHITE

CARD_W, CARD_H = 200, 250
RIM = 12  # room around a card for the ring and the glow


def card(main, band, edge):
    # A round-cornered card with a band at the top where the day's name sits.
    w, h = CARD_W, CARD_H
    return svg(w, h, (
        f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="26" {ink(main)}/>'
        f'<path d="M7 58 V30 A24 24 0 0 1 31 6 H{w - 31} A24 24 0 0 1 {w - 7} 30 V58 Z" fill="{band}"/>'
        f'<path d="M7 58 H{w - 7}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M22 {h - 24} H{w - 22}" stroke="{edge}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
        f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="26" fill="none" stroke="{INK}" stroke-width="5"/>'
    ))


def ring():
    # White, so the popup tints it: wood for the days to come, gold for the day the claim pays.
    w, h = CARD_W + 2 * RIM, CARD_H + 2 * RIM
    return svg(w, h, (
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="34" fill="none" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="9" y="9" width="{w - 18}" height="{h - 18}" rx="30" fill="none" stroke="{WHITE}" stroke-width="8"/>'
    ))


def glow():
    # Soft gold light behind the current day; no outline, as the art's soft shapes have none.
    w, h = CARD_W + 6 * RIM, CARD_H + 6 * RIM
    rays = "".join(
        f'<rect x="{w / 2 - 9}" y="0" width="18" height="{h / 2}" rx="9" fill="{GOLD_LIGHT}" opacity="0.55" '
        f'transform="rotate({a} {w / 2} {h / 2})"/>' for a in range(0, 360, 30))
    return svg(w, h, rays + f'<rect x="{2 * RIM}" y="{2 * RIM}" width="{w - 4 * RIM}" height="{h - 4 * RIM}" '
               f'rx="40" fill="{GOLD}" opacity="0.85"/>')


def gift():
    # A red box with a gold ribbon and bow.
    return svg(140, 140, (
        f'<rect x="18" y="62" width="104" height="70" rx="10" {ink(RED)}/>'
        f'<rect x="10" y="44" width="120" height="28" rx="8" {ink(RED_DARK)}/>'
        f'<rect x="60" y="44" width="20" height="88" {ink(GOLD, 4)}/>'
        f'<path d="M70 44 C48 10 22 22 36 40 C44 48 60 46 70 44 Z" {ink(GOLD, 4)}/>'
        f'<path d="M70 44 C92 10 118 22 104 40 C96 48 80 46 70 44 Z" {ink(GOLD, 4)}/>'
        f'<circle cx="70" cy="44" r="9" {ink(GOLD_DARK, 4)}/>'
        f'<path d="M28 74 V92" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
    ))


def coins():
    # Three coins leaning on each other.
    def coin(cx, cy, r):
        return (f'<circle cx="{cx}" cy="{cy}" r="{r}" {ink(GOLD_DARK)}/>'
                f'<circle cx="{cx}" cy="{cy - 2}" r="{r - 8}" {ink(GOLD, 3)}/>'
                f'<path d="M{cx - r + 14} {cy - 6} A{r - 14} {r - 14} 0 0 1 {cx - 6} {cy - r + 12}" fill="none" '
                f'stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    return svg(140, 140, coin(44, 86, 34) + coin(96, 86, 34) + coin(70, 52, 38))


def main():
    write("rewards/daily_card.svg", card(CREAM, WOOD["light"], CREAM_DARK))
    write("rewards/daily_card_claimed.svg", card(GREEN_LIGHT, GREEN, GREEN_DARK))
    write("rewards/daily_ring.svg", ring())
    write("rewards/daily_glow.svg", glow())
    write("rewards/daily_gift.svg", gift())
    write("rewards/daily_coins.svg", coins())


if __name__ == "__main__":
    main()
