"""Waves on a beach, and gulls far off."""

from synth import between, echoing, held, looped, mix, noise, ramp, tone

SECONDS = 24
WAVES = 4


def wave():
    length = between(8, 10)
    swell = noise(length, 90, 600) * ramp(length, 0, 0.4, 1, 0.6, 0.3, 0.1, 0)
    foam = noise(length, 700, 3800) * ramp(length, 0, 0.03, 0.45, 0.35, 0.18, 0.06, 0)
    return between(0.7, 1) * (swell + foam)


def gull(cries):
    def cry(high):
        return tone(ramp(0.3, 0.8 * high, high, 0.9 * high, 0.65 * high), (1, 0.6, 0.3)) * held(0.3, 0.04, 0.15)

    high = between(1300, 1650)
    return echoing(mix(*((i * 0.34, cry(high * (1 - 0.03 * i)) / (1 + 0.4 * i)) for i in range(cries))), 0.9, 0.5)


def ambience():
    waves = [(i * SECONDS / WAVES + between(0, 1), wave()) for i in range(WAVES)]
    gulls = [(start, 0.07 * gull(cries)) for start, cries in [(4.5, 3), (13, 2), (19.5, 4)]]
    return looped(mix(0.22 * noise(SECONDS, 80, 450), *waves, *gulls), SECONDS)


LOOPS = [ambience]
