#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Audio/Effic/.

The results are committed; run this again only after changing it. Every sound has its own seed, so a
change to one leaves the others as they were. Needs nothing but the standard library.
"""

import math
import pathlib
import random
import struct
import wave

RATE = 22050
# The music has nothing above 2 kHz, so it can be stored at half the size.
MUSIC_RATE = 11025
FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Audio" / "Effic"


def silence(seconds, rate=RATE):
    return [0.0] * round(seconds * rate)


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in silence(seconds)]


def low_pass(samples, hertz, rate=RATE):
    weight = 1 - math.exp(-math.tau * hertz / rate)
    level, result = 0.0, []
    for sample in samples:
        level += weight * (sample - level)
        result.append(level)
    return result


def band_pass(samples, low, high):
    smooth = low_pass(low_pass(samples, high), high)
    return [a - b for a, b in zip(smooth, low_pass(smooth, low))]


def shaped(samples, envelope, rate=RATE):
    """Multiplies the samples by envelope(time in seconds)."""
    return [sample * envelope(i / rate) for i, sample in enumerate(samples)]


def strike(attack, decay):
    """The envelope of something hit: a quick rise, then an exponential fall."""
    return lambda t: min(t / attack, 1) * math.exp(-t / decay)


def swell(seconds):
    return lambda t: math.sin(math.pi * min(t / seconds, 1)) ** 2


def tone(seconds, hertz, rate=RATE):
    """A sine wave; hertz is a number or a function of time."""
    pitch = hertz if callable(hertz) else lambda _: hertz
    phase, result = 0.0, []
    for i in range(round(seconds * rate)):
        result.append(math.sin(phase))
        phase += math.tau * pitch(i / rate) / rate
    return result


def mix(track, samples, at=0.0, gain=1.0, rate=RATE, wrap=False):
    """Adds samples to the track. With wrap, what runs past the end comes back in at the start."""
    for i, sample in enumerate(samples, round(at * rate)):
        if wrap or i < len(track):
            track[i % len(track)] += sample * gain


def without_edges(track, fade_in, fade_out):
    seconds = len(track) / RATE
    return shaped(track, lambda t: min(t / fade_in, (seconds - t) / fade_out, 1))


def click(rng):
    """A pin pressed into cork: a dry tick over a small wooden knock."""
    track = silence(0.12)
    mix(track, shaped(band_pass(noise(0.03, rng), 1500, 6000), strike(0.0003, 0.004)), gain=1.6)
    for hertz, decay, gain in ((310, 0.018, 0.5), (940, 0.010, 0.4), (1870, 0.006, 0.25)):
        mix(track, shaped(tone(0.12, hertz), strike(0.0005, decay)), gain=gain)
    return without_edges(track, 0.0001, 0.02)


def gun(rng):
    """A pistol indoors: the crack, the thump of the blast and the room's answer."""
    blast = silence(0.6)
    mix(blast, shaped(noise(0.2, rng), strike(0.0002, 0.018)), gain=1.4)
    mix(blast, shaped(low_pass(noise(0.6, rng), 900), strike(0.001, 0.08)), gain=3.2)
    mix(blast, shaped(tone(0.6, lambda t: 48 + 150 * math.exp(-t / 0.03)), strike(0.001, 0.1)))
    track = silence(1.8)
    mix(track, [math.tanh(1.8 * sample) for sample in blast])
    for at, gain in ((0.083, 0.3), (0.19, 0.17), (0.34, 0.08)):
        mix(track, low_pass(blast, 1100), at, gain)
    mix(track, shaped(band_pass(noise(1.8, rng), 70, 800), strike(0.03, 0.36)), gain=1.1)
    return without_edges(track, 0.0001, 0.3)


def smoke(rng):
    """A match struck, a drag and a long breath out. The game fades the first second in."""
    track = silence(4)
    for at, seconds in ((0.45, 0.09), (0.78, 0.16)):
        grit = [sample * rng.random() ** 2 for sample in noise(seconds, rng)]
        mix(track, shaped(band_pass(grit, 1400, 7000), swell(seconds)), at, 3.4)
    mix(track, shaped(band_pass(noise(1.2, rng), 250, 3200), strike(0.05, 0.2)), 0.9, 1.7)
    for _ in range(34):
        crackle = shaped(band_pass(noise(0.01, rng), 2000, 8000), strike(0.0002, 0.0015))
        mix(track, crackle, rng.uniform(1.0, 2.1), rng.uniform(0.2, 1.0))
    mix(track, shaped(band_pass(noise(0.8, rng), 1300, 3000), swell(0.8)), 1.4, 0.45)
    mix(track, shaped(band_pass(noise(1.6, rng), 350, 1200), swell(1.6)), 2.2, 1.2)
    return without_edges(track, 0.01, 0.1)


def rain(rng):
    """Steady rain on a window: hiss, a distant rumble and single drops."""
    seconds = 5.2
    track = silence(seconds)
    hiss = band_pass(noise(seconds, rng), 600, 5500)
    mix(track, shaped(hiss, lambda t: 0.85 + 0.15 * math.sin(1.3 * t)), gain=0.55)
    mix(track, band_pass(noise(seconds, rng), 40, 220), gain=1.3)
    for _ in range(900):
        splash = shaped(band_pass(noise(0.012, rng), 1200, 7000), strike(0.0002, 0.002))
        mix(track, splash, rng.uniform(0, seconds), 1.6 * rng.random() ** 3)
    for _ in range(45):
        hertz = rng.uniform(900, 2400)
        drop = shaped(tone(0.04, lambda t, h=hertz: h * (1 + 9 * t)), strike(0.0005, 0.006))
        mix(track, drop, rng.uniform(0, seconds), rng.uniform(0.04, 0.2))
    return without_edges(track, 0.05, 0.2)


def space(rng):
    """The stone's drone: pairs of low tones that beat, with overtones a phone's speaker can play."""
    seconds = 5
    track = silence(seconds)
    for hertz, gain in ((55, 1), (82.4, 0.6), (110, 0.6), (155.6, 0.4), (220, 0.3), (311, 0.16), (466, 0.07)):
        for detune in (1, 1.008):
            mix(track, tone(seconds, lambda t, h=hertz * detune: h * (1 - 0.006 * t)), gain=gain)
    mix(track, shaped(band_pass(noise(seconds, rng), 150, 600), swell(seconds)), gain=2.5)
    return without_edges(track, 0.5, 3.2)


def ambient(rng):
    """The music: four slow minor chords under a few far bells. Tails wrap round, so it loops unheard."""
    chords = ((45, 52, 60, 64), (41, 53, 57, 64), (38, 53, 57, 62), (40, 52, 59, 62))
    bells = ((1.5, 76), (5, 71), (9.5, 72), (13, 69), (17.5, 77), (20.5, 74), (25.5, 71), (29, 68))
    bar, held = 8, 14
    track = silence(bar * len(chords), MUSIC_RATE)

    def add(note, overtone, seconds, envelope, at, gain):
        hertz = 440 * 2 ** ((note - 69) / 12) * overtone
        voice = shaped(tone(seconds, hertz, MUSIC_RATE), envelope, MUSIC_RATE)
        mix(track, voice, at, gain, MUSIC_RATE, wrap=True)

    for index, chord in enumerate(chords):
        for note in chord:
            for overtone, gain in ((1, 1), (1 + rng.uniform(0.002, 0.004), 0.5), (2, 0.22), (3, 0.06)):
                add(note, overtone, held, swell(held), index * bar + (bar - held) / 2, gain)
    for at, note in bells:
        for echo, gain in ((0, 1.1), (0.75, 0.35), (1.5, 0.12)):
            add(note, 1, 8, strike(0.012, 1.0), at + echo, gain)
            add(note, 2, 4, strike(0.008, 0.4), at + echo, gain * 0.2)
    return track


def write(name, samples, peak, rate):
    scale = peak * 32767 / max(abs(sample) for sample in samples)
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * scale) for s in samples)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for make, peak, rate in (
        (click, 0.45, RATE),
        (gun, 0.9, RATE),
        (smoke, 0.65, RATE),
        (rain, 0.55, RATE),
        (space, 0.65, RATE),
        (ambient, 0.2, MUSIC_RATE),
    ):
        write(make.__name__, make(random.Random(make.__name__)), peak, rate)


if __name__ == "__main__":
    main()
