"""Harder levels: longer courses, lanes where one dog opens another's gate, and timing against
cars and swarms."""

from levelkit import *
from rows import single, lanes

B, R, G, Y = "blue", "red", "green", "yellow"
W3 = 10 / 3
LEFT3 = [round(-5 + k * W3 + 1.15, 2) for k in range(3)]
RIGHT3 = [round(-5 + (k + 1) * W3 - 1.15, 2) for k in range(3)]
LEFT2 = [-3.6, 1.4]
RIGHT2 = [-1.4, 3.6]
M4 = [round(-5 + k * 2.5 + 0.75, 2) for k in range(4)]
N4 = [round(-5 + (k + 1) * 2.5 - 0.75, 2) for k in range(4)]


def courses():
    L = []
    L.append(("more_hedgemaze", single("Hedge maze", FEMALE, HOUSE, (0, -6.3), (-2.8, 3.8), [
        (-4.6, 3.4, 1.6, "hedge"), (-2.4, -3.4, 1.6, "hedge"), (-0.2, 3.4, 1.6, "hedge"), (2.0, -0.6, 1.6, "hedge")])))
    L.append(("more_spikeladder", single("Spike ladder", MALE, CABIN, (-3.6, -6.3), (3.0, 3.8), [
        (-4.3, 2.8, 2.2, "spikes"), (-1.2, -2.8, 2.2, "spikes"), (1.9, 1.2, 2.2, "spikes")])))
    L.append(("more_boargap", single("Boar at the gap", FEMALE, CABIN, (3.2, -6.3), (-3.0, 3.8), [
        (-4.3, -2.6, 2.4, "rocks"), (-1.0, 2.2, 2.4, "boar"), (1.9, -2.2, 2.2, "spikes")])))
    L.append(("more_gateladder", single("Lever at the bottom", MALE, HOUSE, (0, -6.3), (3.0, 3.8), [
        (-4.3, -3.2, 2.4, "bees"), (-1.3, 3.0, 2.2, "spikes"), (2.0, 0.6, 2.4, "gate", (-3.6, 0.5))])))
    L.append(("more_fourtrouble", single("Four kinds of trouble", FEMALE, HOUSE, (-3.5, -6.4), (2.5, 4.2), [
        (-4.9, 0.0, 2.0, "wall"), (-2.7, 3.0, 2.4, "spikes"), (0.2, -2.6, 2.4, "rocks"), (2.4, 1.8, 1.8, "wall")])))
    return L


def lane_levels():
    L = []
    L.append(("more_lane3_swarms", lanes("Three lanes, three swarms",
        [(MALE, None), (FEMALE, None), (FEMALE, None)],
        [(BOTH, HOUSE), (FEMALE, CABIN), (FEMALE, HOUSE)],
        [[(-3.0, RIGHT3[0], 1.8, "bees"), (0.5, LEFT3[0], 1.8, "spikes")],
         [(-3.0, LEFT3[1], 1.8, "spikes"), (0.5, RIGHT3[1], 1.8, "bees")],
         [(-3.0, RIGHT3[2], 1.8, "bees"), (0.5, LEFT3[2], 1.8, "rocks")]])))
    L.append(("more_lane4_three", lanes("Four lanes, three rows",
        [(MALE, None), (FEMALE, None), (MALE, None), (FEMALE, None)],
        [(MALE, CABIN), (BOTH, HOUSE), (MALE, HOUSE), (FEMALE, HOUSE)],
        [[(-4.2, M4[0], 1.0, "wall"), (-1.8, N4[0], 1.0, "hedge"), (0.6, M4[0], 1.0, "wall")],
         [(-4.2, N4[1], 1.0, "hedge"), (-1.8, M4[1], 1.0, "wall"), (0.6, N4[1], 1.0, "hedge")],
         [(-4.2, M4[2], 1.0, "wall"), (-1.8, N4[2], 1.0, "hedge"), (0.6, M4[2], 1.0, "wall")],
         [(-4.2, N4[3], 1.0, "hedge"), (-1.8, M4[3], 1.0, "wall"), (0.6, N4[3], 1.0, "hedge")]])))
    # Each dog walks over the lever of its neighbour's gate: the gates sit high, the levers low.
    L.append(("more_lane2_friends", lanes("Levers for each other",
        [(MALE, -2.5), (FEMALE, 2.5)], [(MALE, HOUSE), (FEMALE, CABIN)],
        [[(-2.6, RIGHT2[0], 2.0, "spikes"), (1.0, LEFT2[0], 2.2, "gate", (3.6, -4.6), "red", True)],
         [(-2.6, LEFT2[1], 2.0, "spikes"), (1.0, RIGHT2[1], 2.2, "gate", (-3.6, -4.6), "blue", True)]],
        visits=[[(-3.6, -4.6)], [(3.6, -4.6)]])))
    L.append(("more_lane3_gates", lanes("Who opens which",
        [(FEMALE, None), (MALE, None), (MALE, None)],
        [(FEMALE, HOUSE), (BOTH, CABIN), (MALE, HOUSE)],
        [[(-2.8, RIGHT3[0], 1.8, "spikes"), (0.6, LEFT3[0], 1.8, "gate", (0.9, -4.8), "blue", True)],
         [(-2.8, LEFT3[1], 1.8, "rocks"), (0.6, RIGHT3[1], 1.8, "gate", (4.2, -4.8), "red", True)],
         [(-2.8, RIGHT3[2], 1.8, "spikes"), (0.6, LEFT3[2], 1.8, "gate", (-4.2, -4.8), "yellow", True)]],
        visits=[[(-4.2, -4.8)], [(0.9, -4.8)], [(4.2, -4.8)]])))
    L.append(("more_lane4_gates", lanes("Four gates",
        [(MALE, None), (FEMALE, None), (FEMALE, None), (MALE, None)],
        [(MALE, HOUSE), (FEMALE, CABIN), (BOTH, HOUSE), (MALE, CABIN)],
        [[(-3.0, M4[0], 1.0, "hedge"), (0.6, N4[0], 1.1, "gate", (-4.3, -1.3), "blue")],
         [(-3.0, N4[1], 1.0, "wall"), (0.6, M4[1], 1.1, "gate", (-1.2, -1.3))],
         [(-3.0, M4[2], 1.0, "hedge"), (0.6, N4[2], 1.1, "gate", (1.2, -1.3), "yellow")],
         [(-3.0, N4[3], 1.0, "wall"), (0.6, M4[3], 1.1, "gate", (4.3, -1.3), "green")]])))
    return L


def finale():
    """The last level: four lanes of three rows, every kind of row a lane can hold, two gates."""
    return [("more_lane4_finale", lanes("Four dogs, four troubles",
        [(MALE, None), (FEMALE, None), (FEMALE, None), (MALE, None)],
        [(MALE, HOUSE), (FEMALE, CABIN), (BOTH, HOUSE), (MALE, CABIN)],
        [[(-4.0, M4[0], 1.5, "spikes"), (-0.9, N4[0], 1.5, "rocks"), (1.9, M4[0], 1.1, "gate", (N4[0], 0.75), "blue")],
         [(-4.0, N4[1], 1.5, "rocks"), (-0.9, M4[1], 1.5, "spikes"), (1.9, N4[1], 1.0, "wall")],
         [(-4.0, M4[2], 1.5, "spikes"), (-0.9, N4[2], 1.5, "spikes"), (1.9, M4[2], 1.0, "hedge")],
         [(-4.0, N4[3], 1.5, "rocks"), (-0.9, M4[3], 1.5, "spikes"), (1.9, N4[3], 1.1, "gate", (M4[3], 0.75), "yellow")]],
        hedge_top=2.4))]


def timing():
    L = []
    # A road between the dog and its lever, a gate after: cross when the car has passed.
    L.append(("more_roadlever", level("Lever across the road", [
        dog(FEMALE, 0, -6.3), home(FEMALE, HOUSE, 0, 3.8),
        barrier(-3.45, 1.0, 3.9, 0.6), barrier(3.45, 1.0, 3.9, 0.6),
        gates(R, 0, 1.0, 3, 0.6, -3.4, -0.6), car(7.5, -3.0, -7.5, -3.0, 4),
        guide(R, [(0, -6.3), (-2.2, -4.6), (-3.4, -0.6), (0, -0.3), (0, 3.8)], release=0.1)]), (5,)))
    # A road under a wall with one gap: wait for the car before letting go.
    L.append(("more_road", level("Wait for the car", [
        dog(MALE, -3, -6.3), home(MALE, HOUSE, 3, 3.8),
        barrier(-1.6, 1.0, 6.8, 0.6), barrier(4.35, 1.0, 1.3, 0.6),
        car(-7.5, -1.8, 7.5, -1.8, 6),
        guide(B, [(-3, -6.3), (2.75, -4.4), (2.75, 2.2), (3, 3.8)], release=5.9)]), (4,)))
    L.append(("more_tworoads", level("Two roads", [
        dog(FEMALE, 0, -6.4), home(FEMALE, CABIN, 0, 3.8), rock(0, -0.6, 1.5),
        car(-7.5, -3.2, 7.5, -3.2, 3), car(7.5, 1.4, -7.5, 1.4, 6),
        coin(-3.0, -0.6),
        guide(R, [(0, -6.4), (-2.2, -4.6), (-3.0, -0.6), (-1.6, 2.6), (0, 3.8)], release=4.85)]), (3, 4)))
    L.append(("more_roadpair", level("Crossing the road together", [
        dog(MALE, -3.5, -6.3), dog(FEMALE, 3.5, -6.3),
        home(FEMALE, HOUSE, -3.2, 3.8), home(MALE, HOUSE, 3.2, 3.8),
        hedge(0, -3.4, 0.6, 4.4), car(-7.5, 0.2, 7.5, 0.2, 4),
        guide(B, [(-3.5, -6.3), (-1.2, -4.4), (-1.2, -1.4), (3.2, 3.8)]),
        guide(R, [(3.5, -6.3), (1.2, -4.4), (1.6, 2.6), (-3.2, 3.8)], release=3.15)]), (5,)))
    return L


def planning():
    L = []
    # Three lines that cross one another: each crossing falls at a different moment of the walk.
    L.append(("plan_threecross", level("Three ways across", [
        dog(MALE, -3.5, -6.3), dog(FEMALE, 0, -6.3), dog(FEMALE, 3.5, -6.3),
        home(FEMALE, CABIN, -3.2, 3.8), home(BOTH, HOUSE, 0, 3.8), home(MALE, HOUSE, 3.2, 3.8),
        guide(B, [(-3.5, -6.3), (4.4, -5.5), (4.4, 2.0), (3.2, 3.8)]),
        guide(R, [(0, -6.3), (1.4, -1.1), (-3.2, 3.8)]),
        guide(G, [(3.5, -6.3), (2.6, 1.8), (0, 3.8)])])))
    L.append(("plan_lane2_rows", lanes("Side by side",
        [(FEMALE, None), (MALE, None)], [(BOTH, CABIN), (MALE, HOUSE)],
        [[(-4.2, RIGHT2[0], 2.0, "rocks"), (-1.2, LEFT2[0], 2.0, "spikes"), (1.8, RIGHT2[0], 1.6, "hedge")],
         [(-4.2, LEFT2[1], 2.0, "spikes"), (-1.2, RIGHT2[1], 2.0, "bees"), (1.8, LEFT2[1], 1.6, "wall")]])))
    L.append(("plan_lane2_gates", lanes("One lever, two gates",
        [(MALE, None), (FEMALE, None)], [(MALE, CABIN), (FEMALE, HOUSE)],
        [[(-3.4, RIGHT2[0], 2.0, "rocks"), (0.6, LEFT2[0], 2.0, "gate", (3.6, -5.0), "blue", True)],
         [(-3.4, LEFT2[1], 2.0, "spikes"), (0.6, RIGHT2[1], 2.0, "gate", (-3.6, -1.2), "red", True)]],
        visits=[[(-3.6, -1.2)], [(3.6, -5.0)]])))
    L.append(("plan_lane3_long", lanes("Three long lanes",
        [(MALE, None), (FEMALE, None), (MALE, None)],
        [(BOTH, HOUSE), (FEMALE, HOUSE), (MALE, CABIN)],
        [[(-4.0, RIGHT3[0], 1.8, "spikes"), (-1.2, LEFT3[0], 1.6, "hedge"), (1.0, RIGHT3[0], 1.6, "wall")],
         [(-4.0, LEFT3[1], 1.8, "rocks"), (-1.2, RIGHT3[1], 1.6, "wall"), (1.0, LEFT3[1], 1.6, "hedge")],
         [(-4.0, RIGHT3[2], 1.8, "bees"), (-1.2, LEFT3[2], 1.6, "hedge"), (1.0, RIGHT3[2], 1.6, "wall")]],
        hedge_top=2.2)))
    L.append(("plan_lane4_mixed", lanes("Four dogs, four ways",
        [(FEMALE, None), (MALE, None), (FEMALE, None), (MALE, None)],
        [(FEMALE, CABIN), (BOTH, CABIN), (BOTH, HOUSE), (MALE, HOUSE)],
        [[(-4.2, N4[0], 1.0, "wall"), (-1.8, M4[0], 1.0, "hedge"), (0.6, N4[0], 1.1, "gate", (-4.25, -0.3), "blue")],
         [(-4.2, M4[1], 1.0, "hedge"), (-1.8, N4[1], 1.0, "wall"), (0.6, M4[1], 1.0, "hedge")],
         [(-4.2, N4[2], 1.0, "wall"), (-1.8, M4[2], 1.0, "hedge"), (0.6, N4[2], 1.0, "wall")],
         [(-4.2, M4[3], 1.0, "hedge"), (-1.8, N4[3], 1.0, "wall"), (0.6, M4[3], 1.1, "gate", (4.25, -0.3))]])))
    L.append(("plan_longway", single("The long way round", MALE, HOUSE, (3.6, -6.4), (-3.0, 4.2), [
        (-4.9, -3.6, 1.6, "wall"), (-2.7, 3.6, 1.6, "hedge"), (-0.5, -3.6, 1.6, "wall"), (1.7, 3.6, 1.6, "hedge")],
        coins=3.2)))
    L.append(("plan_gateswarm", single("Swarm at the gate", FEMALE, CABIN, (-3.2, -6.3), (3.0, 3.8), [
        (-4.3, 2.8, 2.4, "spikes"), (-1.2, -2.8, 2.4, "bees"), (1.9, 2.4, 2.2, "gate", (-3.8, 0.4), "blue")])))
    L.append(("plan_boarrows", single("Past two boars", MALE, CABIN, (0, -6.3), (-3.0, 3.8), [
        (-3.8, 2.6, 2.4, "boar"), (-0.6, -2.6, 2.4, "boar"), (2.0, 0.8, 1.8, "hedge")])))
    return L
