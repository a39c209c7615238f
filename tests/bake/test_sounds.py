import unittest

import numpy as np

import sounds

RATE = 32000


def tone(frequency, seconds, level=0.3):
    return level * np.sin(2 * np.pi * frequency * np.arange(int(seconds * RATE)) / RATE)


class SoundsTest(unittest.TestCase):
    def test_effects_come_out_as_loud_to_the_ear_whatever_their_pitch_and_level(self):
        effects = {"low thump": tone(80, 0.5, 0.6), "high ping": tone(3000, 0.5, 0.05), "mid": tone(500, 1.5)}
        for name, samples in effects.items():
            levelled = sounds.levelled(samples, RATE, sounds.EFFECT_LOUDNESS, sounds.MOMENT_SECONDS)
            self.assertAlmostEqual(sounds.loudness(levelled, RATE, sounds.MOMENT_SECONDS),
                                   sounds.EFFECT_LOUDNESS, delta=0.5, msg=name)
            self.assertLess(np.max(np.abs(levelled)), 1, name)

    def test_the_ear_hears_a_low_tone_as_softer_than_a_high_one_of_the_same_power(self):
        low = sounds.loudness(tone(40, 1), RATE, sounds.MOMENT_SECONDS)
        high = sounds.loudness(tone(3000, 1), RATE, sounds.MOMENT_SECONDS)
        self.assertGreater(high - low, 3)

    def test_a_loop_is_measured_over_its_whole_length_and_not_by_its_loudest_moment(self):
        loop = np.concatenate([tone(500, 1), tone(500, 9, 0.03)])
        whole = sounds.loudness(loop, RATE, len(loop) / RATE)
        loudest = sounds.loudness(loop, RATE, sounds.MOMENT_SECONDS)
        self.assertLess(whole, loudest - 6)


if __name__ == "__main__":
    unittest.main()
