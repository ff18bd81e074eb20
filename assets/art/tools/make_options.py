#!/usr/bin/env python3
"""Writes the pictures of the options panel and the small popups under assets/art/options/:
the switch tracks and knobs (on: green with a tick, off: grey with a cross, so a switch reads at
a glance even without colour), the row icons (music, sound, vibration, language, mail), the
exit popup's door, the no-internet popup's crossed-out signal, and the game's own icon
(assets/art/app/woffin.svg: the caramel puppy's face on a lawn-green tile), which the install
renders into the desktop's icon sizes.

Same ink, outline and palette as make_ui.py (docs/art-style.md). Run
`python3 assets/art/tools/make_options.py` after changing a shape.
"""

import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from make_art import GENDER, INK, ink, svg, write
from make_ui import GOLD, GREEN, GREEN_DARK, GREEN_LIGHT, GREY, GREY_DARK, GREY_LIGHT, RED, RED_DARK, WHITE

BLUE = GENDER["male"]["main"]
BLUE_DARK = GENDER["male"]["dark"]


# ---- switch: a 220 x 110 track, a 100 x 100 knob sliding over it -----------------------------

def track(on):
    main, dark, light = (GREEN, GREEN_DARK, GREEN_LIGHT) if on else (GREY, GREY_DARK, GREY_LIGHT)
    # The mark sits where the knob is not: the tick on the left when on, the cross on the right.
    mark = (f'<path d="M38 56 L54 72 L82 40" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M38 56 L54 72 L82 40" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
            if on else
            f'<path d="M146 40 L174 68 M174 40 L146 68" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M146 40 L174 68 M174 40 L146 68" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>')
    return svg(220, 110, (
        f'<rect x="5" y="9" width="210" height="96" rx="48" {ink(dark)}/>'
        f'<rect x="5" y="5" width="210" height="90" rx="45" {ink(main)}/>'
        f'<path d="M40 22 H180" stroke="{light}" stroke-width="8" stroke-linecap="round" opacity="0.8"/>'
        + mark))


def knob(on):
    rim = GREEN_DARK if on else GREY_DARK
    return svg(100, 100, (
        f'<circle cx="50" cy="54" r="42" fill="{INK}" opacity="0.22"/>'
        f'<circle cx="50" cy="50" r="42" {ink(WHITE)}/>'
        f'<circle cx="50" cy="50" r="28" fill="none" stroke="{rim}" stroke-width="5" opacity="0.6"/>'
        f'<path d="M28 36 A26 26 0 0 1 46 24" fill="none" stroke="{GREY_LIGHT}" stroke-width="6" stroke-linecap="round"/>'))


# ---- row icons: a coloured disc with a white drawing, 120 x 120 -------------------------------

def disc(colour, dark, inner):
    return svg(120, 120, (
        f'<circle cx="60" cy="64" r="52" {ink(dark)}/>'
        f'<circle cx="60" cy="58" r="52" {ink(colour)}/>' + inner))


def icon_music():
    return disc(GENDER["both"]["main"], GENDER["both"]["dark"], (
        f'<path d="M48 80 V34 L86 26 V72" fill="none" stroke="{INK}" stroke-width="14" stroke-linejoin="round"/>'
        f'<path d="M48 80 V34 L86 26 V72" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round"/>'
        f'<ellipse cx="40" cy="82" rx="13" ry="10" {ink(WHITE, 4)}/>'
        f'<ellipse cx="78" cy="74" rx="13" ry="10" {ink(WHITE, 4)}/>'))


def icon_sound():
    return disc(BLUE, BLUE_DARK, (
        f'<path d="M28 48 H42 L62 30 V86 L42 68 H28 Z" {ink(WHITE, 4)}/>'
        f'<path d="M74 44 Q84 58 74 72 M84 34 Q100 58 84 82" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M74 44 Q84 58 74 72 M84 34 Q100 58 84 82" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'))


def icon_vibrate():
    return disc("#ff9d3c", "#d9731e", (
        f'<rect x="42" y="24" width="36" height="66" rx="8" {ink(WHITE, 4)}/>'
        f'<rect x="49" y="33" width="22" height="42" rx="3" fill="{GREY_LIGHT}"/>'
        f'<path d="M30 40 L22 48 L30 56 L22 64 M90 40 L98 48 L90 56 L98 64" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="M30 40 L22 48 L30 56 L22 64 M90 40 L98 48 L90 56 L98 64" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'))


def icon_language():
    return disc(GREEN, GREEN_DARK, (
        f'<circle cx="60" cy="58" r="32" {ink(WHITE, 4)}/>'
        f'<ellipse cx="60" cy="58" rx="13" ry="32" fill="none" stroke="{BLUE}" stroke-width="4"/>'
        f'<path d="M28 58 H92 M33 42 H87 M33 74 H87" fill="none" stroke="{BLUE}" stroke-width="4"/>'))


def icon_mail():
    return disc(RED, RED_DARK, (
        f'<rect x="24" y="34" width="72" height="50" rx="7" {ink(WHITE, 4)}/>'
        f'<path d="M26 38 L60 64 L94 38" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'))


def door():
    # An open door with the path out: the exit popup's picture, 200 x 200.
    return svg(200, 200, (
        f'<rect x="46" y="20" width="108" height="166" rx="10" {ink("#8a5a32")}/>'
        f'<rect x="60" y="34" width="80" height="152" fill="#fff1dc" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M60 34 L112 50 V174 L60 186 Z" {ink("#f2c27b")}/>'
        f'<circle cx="102" cy="112" r="6" fill="{INK}"/>'
        f'<path d="M124 150 H176 M160 132 L178 150 L160 168" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="M124 150 H176 M160 132 L178 150 L160 168" fill="none" stroke="{GOLD}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'))


def no_signal():
    # The wireless fan, greyed, struck through in red, 200 x 200.
    arcs = "".join(
        f'<path d="M{100 - r} {150 - r * 0.55:.0f} A{r} {r} 0 0 1 {100 + r} {150 - r * 0.55:.0f}" fill="none" '
        f'stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
        f'<path d="M{100 - r} {150 - r * 0.55:.0f} A{r} {r} 0 0 1 {100 + r} {150 - r * 0.55:.0f}" fill="none" '
        f'stroke="{GREY_LIGHT}" stroke-width="12" stroke-linecap="round"/>'
        for r in (80, 54, 28))
    return svg(200, 200, (
        arcs + f'<circle cx="100" cy="156" r="14" {ink(GREY_LIGHT)}/>'
        f'<path d="M40 40 L160 168" stroke="{INK}" stroke-width="24" stroke-linecap="round"/>'
        f'<path d="M40 40 L160 168" stroke="{RED}" stroke-width="13" stroke-linecap="round"/>'))


def app_icon():
    # The caramel puppy's face, looking out of a lawn-green tile: 256 x 256, readable at 16 px.
    fur, patch, cream = "#eba75f", "#b86f34", "#fff1dc"
    return svg(256, 256, (
        f'<rect x="8" y="8" width="240" height="240" rx="56" {ink("#9ad977", 8)}/>'
        f'<path d="M24 196 Q128 160 232 196 V200 Q232 240 192 240 H64 Q24 240 24 200 Z" fill="#8fd16c"/>'
        # ears behind the head
        f'<path d="M66 66 Q30 90 44 158 Q78 140 92 92 Z" {ink(patch, 7)}/>'
        f'<path d="M190 66 Q226 90 212 158 Q178 140 164 92 Z" {ink(patch, 7)}/>'
        f'<circle cx="128" cy="124" r="80" {ink(fur, 7)}/>'
        f'<path d="M86 62 Q100 52 116 58 Q104 76 90 80 Z" fill="{patch}" opacity="0.8"/>'
        f'<ellipse cx="128" cy="160" rx="48" ry="36" {ink(cream, 6)}/>'
        f'<ellipse cx="98" cy="112" rx="12" ry="16" fill="{INK}"/>'
        f'<ellipse cx="158" cy="112" rx="12" ry="16" fill="{INK}"/>'
        f'<circle cx="102" cy="106" r="4.5" fill="{WHITE}"/>'
        f'<circle cx="162" cy="106" r="4.5" fill="{WHITE}"/>'
        f'<ellipse cx="128" cy="144" rx="17" ry="12" fill="{INK}"/>'
        f'<ellipse cx="123" cy="140" rx="5" ry="3" fill="{WHITE}" opacity="0.7"/>'
        f'<path d="M108 166 Q118 178 128 166 Q138 178 148 166" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<ellipse cx="78" cy="146" rx="13" ry="8" fill="#ff8fa8" opacity="0.65"/>'
        f'<ellipse cx="178" cy="146" rx="13" ry="8" fill="#ff8fa8" opacity="0.65"/>'
        # the blue collar under the chin
        f'<path d="M80 196 Q128 222 176 196" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
        f'<path d="M80 196 Q128 222 176 196" fill="none" stroke="{BLUE}" stroke-width="12" stroke-linecap="round"/>'
        f'<circle cx="128" cy="214" r="12" {ink(GOLD, 5)}/>'))


def main():
    for on in (True, False):
        state = "on" if on else "off"
        write(f"options/switch_{state}.svg", track(on))
        write(f"options/knob_{state}.svg", knob(on))
    for name, fn in (("music", icon_music), ("sound", icon_sound), ("vibrate", icon_vibrate),
                     ("language", icon_language), ("mail", icon_mail)):
        write(f"options/icon_{name}.svg", fn())
    write("options/door.svg", door())
    write("options/no_signal.svg", no_signal())
    write("app/woffin.svg", app_icon())


if __name__ == "__main__":
    main()
