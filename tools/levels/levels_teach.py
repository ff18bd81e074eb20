"""Levels that teach one idea each, then the first small combinations."""

from levelkit import *

B, R, G, Y = "blue", "red", "green", "yellow"


def teach():
    L = []
    L.append(("teach_01", level("First walk", [
        dog(MALE, 0, -5.5), home(MALE, HOUSE, 0, 3.8),
        guide(B, [(0, -5.5), (0.8, -2.5), (0.8, 1), (0, 3.8)])], True)))
    L.append(("teach_02", level("Crossing paths", [
        dog(MALE, -3.5, -6.5), dog(FEMALE, 4, -2),
        home(MALE, HOUSE, 3.3, 3.8), home(FEMALE, HOUSE, -3.6, -2),
        guide(B, [(-3.5, -6.5), (2, -4.5), (2.5, -0.5), (3.3, 3.8)]),
        guide(R, [(4, -2), (1.5, -2), (-1, -2), (-3.6, -2)])], True)))
    L.append(("teach_03", level("A home for both", [
        dog(MALE, -3, -6), dog(FEMALE, 3, -6),
        home(MALE, CABIN, -3, 3.8), home(BOTH, HOUSE, 3, 3.8),
        guide(B, [(-3, -6), (-3.6, -2), (-3.6, 1), (-3, 3.8)]),
        guide(R, [(3, -6), (3.6, -2), (3.6, 1), (3, 3.8)])])))
    L.append(("teach_04", level("Around the wall", [
        dog(FEMALE, 0, -6), home(FEMALE, HOUSE, 0, 3.8),
        barrier(-1.4, -1, 8.0, 0.8),
        guide(R, [(0, -6), (2.5, -3.5), (4.2, -1.8), (4.2, -0.2), (2.5, 2), (0, 3.8)])])))
    L.append(("teach_05", level("Three friends", [
        dog(MALE, -3.5, -6.3), dog(FEMALE, 0, -6.3), dog(MALE, 3.5, -6.3),
        home(MALE, HOUSE, -3.5, 3.8), home(FEMALE, CABIN, 0, 3.8), home(BOTH, HOUSE, 3.5, 3.8),
        hedge(-1.75, -1, 0.6, 4), hedge(1.75, -1, 0.6, 4),
        guide(B, [(-3.5, -6.3), (-3.5, -2), (-3.5, 1), (-3.5, 3.8)]),
        guide(R, [(0, -6.3), (0, -2), (0, 1), (0, 3.8)]),
        guide(G, [(3.5, -6.3), (3.5, -2), (3.5, 1), (3.5, 3.8)])])))
    L.append(("teach_06", level("Stone in the way", [
        dog(MALE, 0, -6), home(MALE, HOUSE, 0, 3.8), rock(0, -1, 1.6),
        guide(B, [(0, -6), (2.4, -2.6), (2.4, 0.6), (0, 3.8)])], True)))
    L.append(("teach_07", level("Mind the spikes", [
        dog(MALE, -3, -6), dog(FEMALE, 3, -6),
        home(MALE, HOUSE, -3, 3.8), home(FEMALE, CABIN, 3, 3.8),
        spikes(-3, -1, 3, 0.6), spikes(2.4, 0.5, 2.4, 0.6),
        guide(B, [(-3, -6), (-0.4, -2.5), (-0.4, 0.5), (-3, 3.8)]),
        guide(R, [(3, -6), (4.6, -1.5), (4.6, 2), (3, 3.8)])])))
    L.append(("teach_08", level("Pocket money", [
        dog(MALE, -2, -6), home(MALE, HOUSE, 2, 3.8), rock(0, -1, 1.4),
        coin(-3, -1.5), coin(-3, 0.5),
        guide(B, [(-2, -6), (-3, -3), (-3, 1.5), (2, 3.8)])])))
    L.append(("teach_09", level("Busy bees", [
        dog(FEMALE, 0, -6), home(FEMALE, HOUSE, 0, 3.8), bee(0, -3.5, 0, 1.5, 1.5),
        guide(R, [(0, -6), (-3.5, -3.5), (-3.5, 1.5), (0, 3.8)])])))
    L.append(("teach_10", level("Bees by the rock", [
        dog(MALE, -3, -6), home(MALE, HOUSE, 3, 3.8), rock(0, -1, 1.4),
        bee(-3.2, -3, -3.2, 2, 1.5), coin(3, -1),
        guide(B, [(-3, -6), (3, -3), (3, 3.8)])])))
    L.append(("teach_11", level("Road crossing", [
        dog(MALE, -3, -6), home(MALE, HOUSE, 3, 3.8), rock(-1.5, -3.55, 1.3),
        car(-7.5, -1, 7.5, -1, 3),
        guide(B, [(-3, -6), (-4, -2.5), (-2, 1), (3, 3.8)], release=1.6)])))
    L.append(("teach_12", level("Pull the lever", [
        dog(MALE, 0, -6), home(MALE, HOUSE, 0, 3.8),
        barrier(-3.25, 1, 3.5, 0.6), barrier(3.25, 1, 3.5, 0.6),
        gates(R, 0, 1, 3, 0.6, -3, -2.5),
        guide(B, [(0, -6), (-3, -2.5), (0, -0.6), (0, 3.8)])])))
    L.append(("teach_13", level("Two gates", [
        dog(MALE, -3, -6), dog(FEMALE, 3, -6),
        home(MALE, HOUSE, -3, 3.8), home(FEMALE, HOUSE, 3, 3.8),
        barrier(-4.75, 1, 0.5, 0.6), barrier(0, 1, 3, 0.6), barrier(4.75, 1, 0.5, 0.6),
        gates(B, -3, 1, 3, 0.6, -0.9, -3), gates(R, 3, 1, 3, 0.6, 0.9, -3),
        coin(-1.95, -4.5), coin(1.95, -4.5),
        guide(B, [(-3, -6), (-0.9, -3), (-3, -0.6), (-3, 3.8)]),
        guide(R, [(3, -6), (0.9, -3), (3, -0.6), (3, 3.8)])])))
    L.append(("teach_14", level("The watchful boar", [
        dog(MALE, -3, -6), home(MALE, HOUSE, 3, 3.8),
        boar(0, -1, 2.2, 1.5, 0.3),
        guide(B, [(-3, -6), (-4.4, -2.5), (-4.4, 1.5), (3, 3.8)])])))
    L.append(("teach_15", level("Garden party", [
        dog(MALE, -3.5, -6), dog(FEMALE, 3.5, -6),
        home(MALE, HOUSE, -3.3, 3.8), home(FEMALE, CABIN, 3.3, 3.8),
        rock(-3.2, -1, 1.2), bee(3.0, -3, 3.0, 1, 1.2),
        boar(0, 0, 1.8, 2, 0.2), spikes(0, -4.5, 2.4, 0.6),
        coin(-4.6, -1), coin(4.6, -1),
        guide(B, [(-3.5, -6), (-4.6, -3.5), (-4.6, 1.5), (-3.3, 3.8)]),
        guide(R, [(3.5, -6), (4.6, -3.5), (4.6, 1.5), (3.3, 3.8)])])))
    return L
