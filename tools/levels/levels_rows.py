"""Row-built levels: single-dog courses, lanes of three and four dogs, and the bonus levels."""

from levelkit import *
from rows import single, lanes, lane, coins_on


def courses():
    L = []
    L.append(("row_threegaps", single("Three gaps", MALE, HOUSE, (-3, -6.3), (3, 3.8), [
        (-4.2, 3.0, 1.8, "wall"), (-1.5, -3.0, 1.8, "hedge"), (1.2, 2.5, 1.8, "wall")])))
    L.append(("row_spikegaps", single("Through the spikes", FEMALE, CABIN, (3, -6.3), (-2.5, 3.8), [
        (-3.6, -2.6, 2.4, "spikes"), (0.2, 2.4, 2.4, "spikes")])))
    L.append(("row_stonewall", single("Stone rows", MALE, CABIN, (0, -6.3), (0, 3.8), [
        (-4.3, -3.2, 2.4, "rocks"), (-1.2, 3.0, 2.4, "rocks"), (1.9, -1.5, 2.4, "rocks")])))
    L.append(("row_beerows", single("Swarm rows", FEMALE, HOUSE, (-3.5, -6.3), (3.2, 3.8), [
        (-3.8, 3.0, 2.4, "bees"), (0.2, -3.0, 2.4, "spikes")])))
    L.append(("row_mixed", single("Spikes, stones and a swarm", MALE, HOUSE, (3.5, -6.3), (-3, 3.8), [
        (-4.3, -3.2, 2.4, "spikes"), (-1.2, 3.0, 2.4, "rocks"), (1.9, -0.5, 2.4, "bees")])))
    L.append(("row_boars", single("The boar brothers", FEMALE, CABIN, (-3, -6.3), (2.8, 3.8), [
        (-3.0, 0.0, 2.4, "boar"), (0.6, 2.6, 2.0, "hedge")])))
    L.append(("row_gatelow", single("The lever before the gate", MALE, HOUSE, (-2.5, -6.3), (2.5, 3.8), [
        (-3.6, -3.2, 1.8, "hedge"), (-0.4, 2.6, 2.4, "gate", (-3.4, -2.0))])))
    L.append(("row_twogates", single("Two gates, one way", FEMALE, HOUSE, (0, -6.3), (0, 3.8), [
        (-2.8, 2.9, 2.4, "gate", (-3.6, -5.0), "blue"), (0.6, -2.6, 2.4, "gate", (3.6, -1.0))])))
    L.append(("row_fourrows", single("Four rows", MALE, CABIN, (-3.6, -6.4), (3.2, 3.8), [
        (-4.8, 0.0, 2.0, "hedge"), (-2.6, -3.2, 2.0, "wall"), (-0.4, 3.0, 2.0, "hedge"), (1.8, -0.6, 2.0, "wall")])))
    L.append(("row_gatebees", single("Gate behind the swarm", FEMALE, CABIN, (3, -6.3), (-3, 3.8), [
        (-4.0, -3.0, 2.4, "bees"), (-1.0, 3.0, 2.4, "gate", (-3.4, -2.2)), (1.9, -1.0, 2.4, "spikes")])))
    return L


def lane_levels():
    L = []
    w3 = 10 / 3
    left = [round(-5 + k * w3 + 1.15, 2) for k in range(3)]
    right = [round(-5 + (k + 1) * w3 - 1.15, 2) for k in range(3)]
    L.append(("lane3_rocks", lanes("Three lanes of stones",
        [(MALE, None), (FEMALE, None), (MALE, None)],
        [(MALE, HOUSE), (BOTH, CABIN), (MALE, CABIN)],
        [[(-3.0, right[0], 1.8, "rocks"), (0.5, left[0], 1.8, "rocks")],
         [(-3.0, left[1], 1.8, "rocks"), (0.5, right[1], 1.8, "rocks")],
         [(-3.0, right[2], 1.8, "rocks"), (0.5, left[2], 1.8, "rocks")]])))
    L.append(("lane3_mixed", lanes("Three lanes, three troubles",
        [(FEMALE, None), (MALE, None), (FEMALE, None)],
        [(FEMALE, CABIN), (MALE, HOUSE), (BOTH, HOUSE)],
        [[(-3.0, left[0], 1.8, "spikes"), (0.5, right[0], 1.8, "spikes")],
         [(-3.0, right[1], 2.0, "hedge"), (0.5, left[1], 1.8, "rocks")],
         [(-3.0, left[2], 1.8, "rocks"), (0.5, right[2], 1.8, "spikes")]])))
    L.append(("lane3_gates", lanes("Three gates",
        [(MALE, None), (MALE, None), (FEMALE, None)],
        [(MALE, HOUSE), (BOTH, HOUSE), (FEMALE, CABIN)],
        [[(-0.5, right[0], 1.8, "gate", (-4.2, -3.4))],
         [(-3.4, left[1], 1.8, "rocks"), (0.0, right[1], 1.8, "gate", (-0.2, -1.2), "blue")],
         [(-0.5, left[2], 1.8, "gate", (4.2, -3.4), "yellow")]])))
    w4 = 2.5
    l4 = [round(-5 + k * w4 + 0.85, 2) for k in range(4)]
    r4 = [round(-5 + (k + 1) * w4 - 0.85, 2) for k in range(4)]
    L.append(("lane4_hedges", lanes("Four in a row",
        [(MALE, None), (FEMALE, None), (FEMALE, None), (MALE, None)],
        [(MALE, HOUSE), (FEMALE, HOUSE), (BOTH, CABIN), (MALE, CABIN)],
        [[(-2.6, r4[0], 1.3, "hedge")], [(-2.6, l4[1], 1.3, "wall")],
         [(-2.6, r4[2], 1.3, "wall")], [(-2.6, l4[3], 1.3, "hedge")]])))
    m4 = [round(-5 + k * w4 + 0.75, 2) for k in range(4)]
    n4 = [round(-5 + (k + 1) * w4 - 0.75, 2) for k in range(4)]
    L.append(("lane4_twice", lanes("Four lanes, two rows",
        [(FEMALE, None), (MALE, None), (MALE, None), (FEMALE, None)],
        [(BOTH, HOUSE), (MALE, CABIN), (MALE, HOUSE), (FEMALE, CABIN)],
        [[(-3.6, m4[0], 1.0, "wall"), (-0.4, n4[0], 1.0, "hedge")],
         [(-3.6, n4[1], 1.0, "hedge"), (-0.4, m4[1], 1.0, "wall")],
         [(-3.6, m4[2], 1.0, "wall"), (-0.4, n4[2], 1.0, "hedge")],
         [(-3.6, n4[3], 1.0, "hedge"), (-0.4, m4[3], 1.0, "wall")]])))
    return L


def bonus():
    L = []
    L.append(("bonus_01", single("Coin meadow", MALE, HOUSE, (-2.5, -6.3), (2.5, 3.8), [
        (-1.5, 2.4, 3.0, "hedge")], coins=1.2)))
    L.append(("bonus_02", single("Gold path", FEMALE, CABIN, (2.5, -6.3), (-2.5, 3.8), [
        (-3.2, -2.4, 3.0, "hedge"), (0.4, 2.6, 3.0, "hedge")], coins=1.2)))
    L.append(("bonus_03", single("Treasure hunt", MALE, CABIN, (0, -6.3), (0, 3.8), [
        (-3.6, 3.0, 2.6, "hedge"), (-0.8, -3.0, 2.6, "hedge"), (1.8, 1.5, 2.6, "hedge")], coins=1.2)))
    L.append(("bonus_04", lanes("Coin lanes", [(MALE, None), (FEMALE, None)], [(MALE, HOUSE), (FEMALE, CABIN)],
        [[(-3.0, -1.0, 2.2, "hedge")], [(-1.0, 1.0, 2.2, "hedge")]], coins=1.2)))
    L.append(("bonus_05", single("Piggy bank", FEMALE, HOUSE, (-3.5, -6.3), (3.0, 3.8), [
        (-3.6, 3.0, 2.4, "hedge"), (-0.6, -3.0, 2.4, "wall")], coins=1.2)))
    L.append(("bonus_06", lanes("Golden trio", [(MALE, None), (FEMALE, None), (MALE, None)],
        [(MALE, HOUSE), (FEMALE, CABIN), (BOTH, HOUSE)],
        [[(-1.5, -2.4, 1.8, "hedge")], [(-1.5, 0.9, 1.8, "hedge")], [(-1.5, 4.0, 1.8, "hedge")]], coins=1.2)))
    L.append(("bonus_07", single("Rich walk", MALE, HOUSE, (3.5, -6.3), (-3.0, 3.8), [
        (-4.0, -3.0, 2.4, "hedge"), (-1.3, 3.0, 2.4, "hedge"), (1.4, -1.0, 2.4, "hedge")], coins=1.2)))
    return L
