"""Cannon at sea, and blades and bows on land."""

import numpy as np

from synth import (band, between, burst, creak, echoing, fading, held, knock, metal, mix, noise, pluck, ramp,
                   scattered, thump, times, tone, whoosh)


def splinters(count, seconds):
    return scattered(count, seconds, lambda: knock(between(350, 1300), 0.07))


def cannon_fire():
    return echoing(mix(thump(150, 0.7), 1.4 * burst(0.8, 60, 700), 0.8 * burst(0.1, 500, 3500)), 0.9, 0.35)


def cannon_hit():
    return echoing(mix(thump(190, 0.3), burst(0.3, 200, 2200), 0.5 * splinters(12, 0.35)), 0.4)


def cannon_miss():
    def drop():
        start = between(500, 1200)
        return tone(ramp(0.06, start, 1.7 * start)) * fading(0.06)

    plunge = tone(ramp(0.14, 140, 380), (1, 0.3)) * fading(0.14, attack=0.01)
    spray = noise(0.9, 600, 4500) * fading(0.9, attack=0.05)
    return mix(0.6 * plunge, (0.02, spray), (0.15, 0.15 * scattered(9, 0.5, drop)))


def cannon_reload():
    rolling = noise(0.4, 120, 600) * ramp(0.4, 0, 0.6, 0.8) * (1 + 0.5 * np.sin(110 * times(0.4)))
    return mix(rolling, (0.39, knock(300)), (0.39, 0.4 * metal(700, 0.2)), (0.53, 0.6 * knock(460)))


def ship_explode():
    blast = mix(thump(110, 1.3), 1.6 * burst(1.7, 50, 600), burst(0.35, 400, 3000))
    return echoing(mix(blast, (0.1, 0.3 * splinters(26, 1.0)), (0.22, 0.6 * thump(90, 0.8))), 1.2, 0.35)


def ship_repair():
    taps = [(i * 0.17, mix(knock(380 + 50 * i), 0.25 * metal(1750, 0.1))) for i in range(4)]
    return echoing(mix(*taps), 0.3)


def sword_hit():
    return echoing(mix(metal(1050, 0.55), burst(0.05, 1000, 6000), 0.5 * thump(220, 0.1)), 0.3)


def sword_whoosh_miss():
    return whoosh(0.34, 300, 2000)


def sword_woosh_and_hit():
    return mix(1.5 * whoosh(0.24, 350, 2200), (0.18, sword_hit()))


def sword_miss():
    return mix(noise(0.3, 2200, 6000) * ramp(0.3, 0, 1, 0.5, 0.2, 0), (0.04, 0.25 * metal(1900, 0.4)))


def blade_whoosh():
    return whoosh(0.18, 800, 4200)


def blade_hit():
    return mix(0.7 * whoosh(0.09, 1200, 5000), (0.06, mix(burst(0.13, 900, 4500), 0.5 * thump(300, 0.1))))


def axe_hit():
    return mix(knock(190, 0.25), thump(160, 0.25), 0.8 * burst(0.1, 500, 3000), 0.15 * metal(800, 0.25))


def axe_throw():
    return mix(*((i * 0.13, (1 - 0.2 * i) * whoosh(0.16, 220, 1200)) for i in range(4)))


def arrow_whoosh():
    return mix(whoosh(0.3, 1300, 5000), 0.08 * tone(ramp(0.3, 2300, 1500)) * ramp(0.3, 0, 1, 0))


def arrow_body_impact():
    return mix(thump(240, 0.16), 0.9 * burst(0.08, 250, 1400))


def arrow_wood_impact():
    quiver = pluck(170, 0.45)
    return mix(knock(430), 0.4 * quiver * np.sin(140 * times(0.45)[:len(quiver)]))


def bow_load():
    return band(creak(0.45, 45, 95, 170), 500, 2500)


def bow_load_shoot():
    return mix(0.5 * bow_load(), (0.45, pluck(196, 0.3)), (0.47, 0.7 * arrow_whoosh()))


def male_death():
    seconds = 0.5
    voice = tone(ramp(seconds, 175, 190, 140, 105, 85), [1 / n for n in range(1, 24)])
    # The mouth closes from "ah" to "oo".
    vowel = band(voice, 600, 1200) * ramp(seconds, 1.6, 1, 0) + band(voice, 250, 600) * ramp(seconds, 0.3, 1, 0.6)
    return (vowel + 0.06 * noise(seconds, 600, 2200)) * held(seconds, 0.03, 0.2)


EFFECTS = [cannon_fire, cannon_hit, cannon_miss, cannon_reload, ship_explode, ship_repair, sword_hit,
           sword_whoosh_miss, sword_woosh_and_hit, sword_miss, blade_whoosh, blade_hit, axe_hit, axe_throw,
           arrow_whoosh, arrow_body_impact, arrow_wood_impact, bow_load, bow_load_shoot, male_death]
