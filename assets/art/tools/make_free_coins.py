#!/usr/bin/env python3
"""Writes the pictures of the free-coin offer and the ad-free period offer under
assets/art/rewards/: the coin piles of the three free-coin steps (small, larger, a heap), the
step cards behind them (claimed, next, later), the "no ads" badge and the lit and unlit step
icons of the ad-free offer.

Same ink, outline and palette as make_ui.py (docs/art-style.md). Run
`python3 assets/art/tools/make_free_coins.py` after changing a shape.
"""

import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from make_art import INK, ink, svg, write
from make_ui import (CREAM, CREAM_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, GREEN_DARK, GREY, GREY_DARK,
                     GREY_LIGHT, RED, RED_DARK, WHITE)


def flat_coin(cx, cy, i):
    # A coin lying in a pile: an edge band under a lit face, every other one a shade darker.
    face = GOLD if i % 2 == 0 else GOLD_LIGHT
    return (f'<ellipse cx="{cx}" cy="{cy + 7}" rx="34" ry="13" {ink(GOLD_DARK, 4)}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="34" ry="13" {ink(face, 4)}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="18" ry="6" fill="none" stroke="{GOLD_DARK}" stroke-width="3"/>')


def standing_coin(cx, cy, r=30):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" {ink(GOLD_DARK, 5)}/>'
            f'<circle cx="{cx}" cy="{cy - 2}" r="{r - 8}" {ink(GOLD, 3)}/>'
            f'<ellipse cx="{cx}" cy="{cy + 2}" rx="{r * 0.3:.1f}" ry="{r * 0.24:.1f}" fill="{GOLD_DARK}"/>'
            f'<path d="M{cx - r + 12} {cy - 6} A{r - 12} {r - 12} 0 0 1 {cx - 4} {cy - r + 10}" fill="none" '
            f'stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')


def sparkle(cx, cy, s):
    return (f'<path d="M{cx} {cy - s} Q{cx + s * 0.2} {cy - s * 0.2} {cx + s} {cy} Q{cx + s * 0.2} {cy + s * 0.2} '
            f'{cx} {cy + s} Q{cx - s * 0.2} {cy + s * 0.2} {cx - s} {cy} Q{cx - s * 0.2} {cy - s * 0.2} {cx} {cy - s} Z" '
            f'fill="{WHITE}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')


def coin_pile(stacks, standing, sparkles):
    # stacks: (x, coins) columns of flat coins from the left; standing: coins leaning in front.
    parts = [f'<ellipse cx="100" cy="168" rx="86" ry="14" fill="{INK}" opacity="0.18"/>']
    for x, count in stacks:
        for i in range(count):
            parts.append(flat_coin(x, 150 - i * 15, i))
    for x, y in standing:
        parts.append(standing_coin(x, y))
    for x, y, s in sparkles:
        parts.append(sparkle(x, y, s))
    return svg(200, 190, "".join(parts))


def step_card(fill, rim, top):
    # The card behind a step: a rounded plate on a darker lip, a lighter band at the top.
    return svg(260, 340, (
        f'<rect x="6" y="14" width="248" height="320" rx="34" {ink(rim)}/>'
        f'<rect x="6" y="6" width="248" height="316" rx="34" {ink(fill)}/>'
        f'<rect x="24" y="20" width="212" height="30" rx="15" fill="{top}" opacity="0.8"/>'
    ))


def no_ads_badge():
    # A red seal: a screen with a play sign, crossed out.
    return svg(200, 200, (
        f'<circle cx="100" cy="106" r="88" {ink(RED_DARK)}/>'
        f'<circle cx="100" cy="98" r="88" {ink(RED)}/>'
        f'<circle cx="100" cy="98" r="70" {ink(WHITE, 4)}/>'
        f'<rect x="56" y="68" width="88" height="62" rx="12" {ink(GOLD)}/>'
        f'<path d="M90 84 L116 99 L90 114 Z" fill="{INK}"/>'
        f'<path d="M52 50 L148 146" stroke="{INK}" stroke-width="24" stroke-linecap="round"/>'
        f'<path d="M52 50 L148 146" stroke="{RED}" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="M42 66 A70 70 0 0 1 78 34" fill="none" stroke="{WHITE}" stroke-width="6" '
        f'stroke-linecap="round" opacity="0.7"/>'
    ))


def step_icon(lit):
    # A step of the ad-free bar: a round plate with a clock face, green when the advert is watched.
    plate, lip, face = (GREEN, GREEN_DARK, WHITE) if lit else (GREY, GREY_DARK, GREY_LIGHT)
    return svg(100, 100, (
        f'<circle cx="50" cy="54" r="42" {ink(lip)}/>'
        f'<circle cx="50" cy="50" r="42" {ink(plate)}/>'
        f'<circle cx="50" cy="50" r="26" {ink(face, 4)}/>'
        f'<path d="M50 34 V50 L61 57" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
    ))


def main():
    write("rewards/free_coins_step1.svg", coin_pile([(100, 3)], [], [(150, 70, 12)]))
    write("rewards/free_coins_step2.svg", coin_pile([(72, 4), (128, 2)], [(140, 120)], [(50, 56, 12)]))
    write("rewards/free_coins_step3.svg",
          coin_pile([(46, 3), (100, 6), (154, 4)], [(66, 124), (136, 132)], [(160, 40, 14), (36, 70, 10)]))
    write("rewards/free_coins_card_claimed.svg", step_card(CREAM_DARK, "#c9b69c", CREAM))
    write("rewards/free_coins_card_next.svg", step_card(GOLD_LIGHT, GOLD_DARK, WHITE))
    write("rewards/free_coins_card_later.svg", step_card(CREAM, CREAM_DARK, WHITE))
    write("rewards/no_ads_badge.svg", no_ads_badge())
    write("rewards/no_ads_step_lit.svg", step_icon(True))
    write("rewards/no_ads_step_unlit.svg", step_icon(False))


if __name__ == "__main__":
    main()
