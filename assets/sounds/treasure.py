"""Buttons, chests and rewards. What has a pitch is in D, like the shanty."""

from synth import (bell, between, burst, creak, echoing, fading, held, knock, metal, mix, pitch, ramp, reed,
                   scattered, thump, tone)


def chimes(notes, gap):
    return mix(*((i * gap, bell(pitch(note))) for i, note in enumerate(notes.split())))


def button_click():
    return mix(knock(780, 0.06), (0.012, 0.4 * knock(1170, 0.04)))


def get_coin():
    clinks = scattered(5, 0.22, lambda: metal(between(2100, 2900), 0.2))
    return echoing(mix(0.3 * clinks, chimes("A5 D6", 0.07)), 0.3)


def get_item():
    pop = tone(ramp(0.12, 330, 760, 900), (1, 0.2)) * fading(0.12, attack=0.006)
    return echoing(mix(pop, (0.05, 0.3 * bell(pitch("A5"), 0.3))), 0.25)


def reward_reveal():
    call = [(i * 0.11, reed(pitch(note), 0.12)) for i, note in enumerate(["A4", "D5", "F#5"])]
    chord = [(0.33, 0.6 * reed(pitch(note), 0.7) * ramp(0.7, 1, 0.8, 0)) for note in ["D4", "F#4", "D5", "A5"]]
    return echoing(mix(*call, *chord, (0.33, 0.4 * chimes("D6 F#6 A6 D7", 0.08))), 0.9, 0.3)


def mini_game_step_success():
    return echoing(chimes("F#5 A5 D6", 0.06), 0.4)


def mini_game_step_fail():
    def buzz(frequency, seconds):
        falling = ramp(seconds, frequency, frequency * 0.93)
        return tone(falling, (1, 0.1, 0.45, 0.05, 0.2)) * held(seconds, 0.01, 0.06)

    return mix(buzz(pitch("A#3"), 0.13), (0.14, buzz(pitch("G3"), 0.26)))


def chest_open():
    return echoing(mix(0.5 * metal(1300, 0.08), (0.07, 0.6 * creak(0.5, 35, 70, 120)), (0.56, knock(210))), 0.4)


def chest_close():
    slam = mix(knock(170, 0.25), thump(130, 0.3), 0.4 * burst(0.12, 200, 1500))
    return echoing(mix(0.4 * creak(0.2, 110, 50), (0.19, slam), (0.28, 0.25 * metal(1200, 0.1))), 0.4)


def chest_gem_open():
    sparkle = chimes("D5 F#5 A5 D6 E6 F#6 A6 D7", 0.055)
    return echoing(mix(knock(260), 0.5 * creak(0.25, 60, 130), (0.15, 0.6 * sparkle)), 1.0, 0.4)


EFFECTS = [button_click, get_coin, get_item, reward_reveal, mini_game_step_success, mini_game_step_fail,
           chest_open, chest_close, chest_gem_open]
