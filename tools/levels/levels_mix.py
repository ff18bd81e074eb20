"""Levels that combine two or three ideas."""

from levelkit import *

B, R, G, Y = "blue", "red", "green", "yellow"


def mix():
    L = []
    L.append(("mix_zigzag", level("Zigzag", [
        dog(MALE, -3, -6.2), home(MALE, HOUSE, 3, 3.8),
        barrier(-1.5, -3, 7, 0.6), barrier(1.5, 0.8, 7, 0.6),
        guide(B, [(-3, -6.2), (3.6, -4.3), (3.6, -1.9), (-3.6, -0.5), (-3.6, 2), (3, 3.8)])])))
    L.append(("mix_rocks", level("Rock garden", [
        dog(FEMALE, 0, -6.3), home(FEMALE, CABIN, 0, 3.8),
        rock(0, -3.2, 1.5), rock(-2.9, -0.8, 1.4), rock(2.4, 0.2, 1.4),
        guide(R, [(0, -6.3), (-1.9, -4.6), (-1.5, -2), (0, 0), (0, 3.8)])])))
    L.append(("mix_spikerow", level("Spikes do not stop the pen", [
        dog(MALE, 3, -6.2), home(MALE, CABIN, -3, 3.8),
        spikes(1, -2.5, 8, 0.6), coin(-4.2, -2.5),
        guide(B, [(3, -6.2), (-4.2, -4.4), (-4.2, -0.8), (-3, 3.8)])])))
    L.append(("mix_swap", level("Change sides", [
        dog(MALE, -3, -6.2), dog(FEMALE, 3, -6.2),
        home(FEMALE, HOUSE, -3, 3.8), home(MALE, HOUSE, 3, 3.8),
        hedge(0, -1.5, 0.6, 3.6),
        guide(B, [(-3, -6.2), (-3.6, -2), (-1, 1.4), (3, 3.8)]),
        guide(R, [(3, -6.2), (0.8, -4.2), (-2.4, -4.2), (-4.2, -1.2), (-4.0, 1.6), (-3, 3.8)])])))
    L.append(("mix_beelanes", level("Two swarms", [
        dog(MALE, -3.5, -6.2), dog(FEMALE, 3.5, -6.2),
        home(MALE, HOUSE, -3, 3.8), home(FEMALE, HOUSE, 3, 3.8),
        bee(-3.2, -3.8, -3.2, 1.2, 1.4), bee(3.2, -3.8, 3.2, 1.2, 1.4),
        guide(B, [(-3.5, -6.2), (-1.3, -4.2), (-1.3, 1.4), (-3, 3.8)]),
        guide(R, [(3.5, -6.2), (1.3, -4.2), (1.3, 1.4), (3, 3.8)], release=1.05)])))
    L.append(("mix_rockgate", level("Lever behind the stone", [
        dog(FEMALE, 2.5, -6.2), home(FEMALE, HOUSE, -2.5, 3.8),
        barrier(-3.25, 0.6, 3.5, 0.6), barrier(3.25, 0.6, 3.5, 0.6),
        gates(R, 0, 0.6, 3, 0.6, 3.6, -2.6), rock(0.8, -3.6, 1.4),
        guide(R, [(2.5, -6.2), (3.6, -4.2), (3.6, -2.6), (0, -1.2), (-0.2, 2), (-2.5, 3.8)])])))
    L.append(("mix_boarbees", level("Between boar and bees", [
        dog(MALE, 0, -6.3), home(MALE, HOUSE, 0, 3.8),
        boar(-1.4, -1.5, 1.8, 1.5, 0.3), bee(3.6, -3.5, 3.6, 1.5, 1.3),
        guide(B, [(0, -6.3), (1.6, -3.5), (1.6, 0.5), (0, 3.8)])])))
    L.append(("mix_coinroad", level("Coins across the road", [
        dog(FEMALE, 0, -6.3), home(FEMALE, CABIN, 0, 3.8),
        car(7.5, -1, -7.5, -1, 2), rock(0, -3, 1.4),
        coin(-2.6, -3.2), coin(-2.6, 0.6), coin(-1.2, 1.8),
        guide(R, [(0, -6.3), (-2.6, -4.2), (-2.6, 0.4), (-1.2, 1.8), (0, 3.8)], release=1.3)])))
    L.append(("mix_hedgeboar", level("Round the hedge, past the boar", [
        dog(MALE, -3, -6.2), home(MALE, CABIN, -3, 3.8),
        hedge(-1, -1.5, 8, 0.6), boar(0.5, 2.0, 1.5, 1.5, 0.3),
        guide(B, [(-3, -6.2), (3.6, -4.2), (4.2, -2), (4.0, -0.6), (-1.8, -0.4), (-3.6, 1.2), (-3, 3.8)])])))
    L.append(("mix_spikeslalom", level("Spike slalom", [
        dog(FEMALE, -3, -6.3), home(FEMALE, HOUSE, 3, 3.8),
        spikes(-2.5, -3.8, 5, 0.6), spikes(2.5, -1.2, 5, 0.6), spikes(-2.5, 1.2, 5, 0.6),
        guide(R, [(-3, -6.3), (1.4, -5.4), (1.5, -3.8), (1.0, -2.5), (-1.5, -2.5), (-1.5, 0), (1.5, 0), (1.5, 2.2), (3, 3.8)])])))
    L.append(("mix_twogates_cross", level("Open it for your friend", [
        dog(MALE, -3, -6.2), dog(FEMALE, 3, -6.2),
        home(MALE, HOUSE, -3, 3.8), home(FEMALE, HOUSE, 3, 3.8),
        barrier(-4.75, 1, 0.5, 0.6), barrier(0, 1, 3, 0.6), barrier(4.75, 1, 0.5, 0.6),
        gates(B, -3, 1, 3, 0.6, 4.2, -4.4), gates(R, 3, 1, 3, 0.6, -4.2, -4.4),
        guide(B, [(-3, -6.2), (-4.2, -4.4), (-3, -0.6), (-3, 3.8)]),
        guide(R, [(3, -6.2), (4.2, -4.4), (3, -0.6), (3, 3.8)])])))
    return L
