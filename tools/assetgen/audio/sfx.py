"""Synthesises the game's fifteen sound effects as 16-bit mono WAVE files.

Usage: sfx.py OUTPUT_DIR
Each effect is built from sine partials, filtered noise and envelopes; the
levels are evened out afterwards by level.py.
"""
import os
import sys
import wave

import numpy as np

SR = 44100


class Noise:
    """Deterministic noise: the files come out the same on every run."""

    def __init__(self, seed):
        self.rng = np.random.Generator(np.random.PCG64(seed))

    def white(self, n):
        return self.rng.uniform(-1.0, 1.0, n)


def times(seconds):
    return np.arange(int(seconds * SR)) / SR


def env(t, attack, decay):
    return np.minimum(1.0, t / max(attack, 1e-6)) * np.exp(-t / decay)


def tone(freq, t):
    """A sine whose frequency may change over time (freq: number or array)."""
    freq = np.broadcast_to(freq, t.shape)
    return np.sin(2 * np.pi * np.cumsum(freq) / SR)


def svf(x, cutoff, q=0.7):
    """State-variable filter with a cutoff that may change per sample: (low, band, high)."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    f = 2 * np.sin(np.pi * np.minimum(cutoff, SR / 6) / SR)
    damp = 1 / q
    low = band = 0.0
    lows, bands, highs = np.empty_like(x), np.empty_like(x), np.empty_like(x)
    for i in range(len(x)):
        low += f[i] * band
        high = x[i] - low - damp * band
        band += f[i] * high
        lows[i], bands[i], highs[i] = low, band, high
    return lows, bands, highs


def fade_out(x, seconds=0.02):
    n = min(len(x), int(seconds * SR))
    x = x.copy()
    x[-n:] *= np.linspace(1, 0, n)
    return x


def echo(x, taps=((0.043, 0.35), (0.071, 0.25), (0.113, 0.18), (0.167, 0.12))):
    """A few early reflections: a touch of space without a reverb unit."""
    out = np.concatenate([x, np.zeros(int(0.2 * SR))])
    for seconds, gain in taps:
        n = int(seconds * SR)
        out[n:n + len(x)] += gain * x
    return out


def click():
    t = times(0.04)
    body = tone(2400, t) * env(t, 0.0005, 0.004)
    snap = svf(Noise(1).white(len(t)), 5000)[2] * env(t, 0.0002, 0.0015)
    return body + 0.6 * snap


def creak(seed, base, seconds, darkness):
    """Timber and rope under load: a train of friction pulses whose rate wanders."""
    t = times(seconds)
    noise = Noise(seed)
    rate = base * (1 + 0.25 * np.sin(2 * np.pi * 1.3 * t) + 0.1 * noise.white(len(t)).cumsum() / SR)
    phase = np.cumsum(rate) / SR
    pulses = np.maximum(0, np.sin(2 * np.pi * phase)) ** 12
    grit = svf(pulses + 0.05 * noise.white(len(t)), 900 / darkness, q=3)[1]
    swell = np.sin(np.pi * np.minimum(1, t / seconds)) ** 1.5
    wind = svf(noise.white(len(t)), 600 / darkness + 900 * swell / darkness, q=1.2)[1]
    flap = svf(noise.white(len(t)), 300)[0] * np.exp(-((t - 0.12 * seconds) / 0.03) ** 2)
    return fade_out((1.2 * grit + 0.5 * wind) * swell + 0.8 * flap)


def movegood():
    return creak(2, 34, 0.6, 1.0)


def moveevil():
    return creak(3, 22, 0.75, 2.0)


def cannon(seed, at=0.0):
    t = times(1.3)
    noise = Noise(seed)
    thump = tone(60 * np.exp(-t / 0.08) + 38, t) * env(t, 0.002, 0.25)
    blast = svf(noise.white(len(t)), 1800 * np.exp(-t / 0.1) + 150)[0] * env(t, 0.001, 0.3)
    crack = svf(noise.white(len(t)), 3000)[2] * env(t, 0.0005, 0.01)
    x = thump + 0.9 * blast + 0.4 * crack
    return np.concatenate([np.zeros(int(at * SR)), x])


def boom():
    first, second = cannon(4), cannon(5, at=0.09)
    out = np.zeros(len(second))
    out[:len(first)] += first
    out += 0.8 * second
    return fade_out(echo(out))


def explode():
    t = times(1.6)
    noise = Noise(6)
    rumble = svf(noise.white(len(t)), 2500 * np.exp(-t / 0.15) + 120)[0] * env(t, 0.003, 0.5)
    low = tone(45 + 30 * np.exp(-t / 0.1), t) * env(t, 0.002, 0.4)
    crackle = (noise.white(len(t)) > 0.995) * noise.white(len(t)) * env(t, 0.05, 0.35)
    return fade_out(echo(rumble + 0.8 * low + 0.6 * svf(crackle, 2000)[1]))


def explode2():
    t = times(1.4)
    noise = Noise(7)
    x = np.zeros(len(t))
    for k, at in enumerate((0.0, 0.06, 0.11, 0.19, 0.3, 0.42)):
        tt = np.maximum(0, t - at)
        burst = noise.white(len(t)) * env(tt, 0.0005, 0.02 + 0.01 * k) * (t >= at)
        x += svf(burst, 1200 + 500 * k, q=4)[1] * (1.0 - 0.1 * k)
    splash_t = np.maximum(0, t - 0.25)
    splash = svf(noise.white(len(t)), 4000, q=0.8)[1] * env(splash_t, 0.05, 0.35) * (t >= 0.25)
    thud = tone(70, t) * env(t, 0.002, 0.15)
    return fade_out(echo(1.4 * x + 0.7 * splash + 0.6 * thud))


def bonusdig():
    t = times(0.45)
    noise = Noise(8)
    grains = np.abs(noise.white(len(t))) ** 6 * np.sign(noise.white(len(t)))
    scrape = svf(grains, 2500, q=1.5)[1] * env(t, 0.01, 0.12)
    thud_t = np.maximum(0, t - 0.02)
    thud = tone(110 * np.exp(-thud_t / 0.05) + 60, t) * env(thud_t, 0.002, 0.06)
    return fade_out(2.0 * scrape + 0.7 * thud)


def bell(freq, seconds, partials):
    t = times(seconds)
    x = sum(a * np.sin(2 * np.pi * freq * r * t) * np.exp(-t / d) for r, a, d in partials)
    return x * np.minimum(1, t / 0.002)


def bonusgraves():
    partials = [(1, 1.0, 1.2), (2.4, 0.5, 0.6), (3.1, 0.35, 0.4), (4.9, 0.2, 0.25), (0.5, 0.4, 1.4)]
    t = times(2.0)
    x = bell(196, 2.0, partials) + 0.6 * bell(207.65, 2.0, partials)
    return fade_out(echo(x * (1 + 0.25 * np.sin(2 * np.pi * 5 * t))))


def whirl(rising):
    t = times(1.1)
    noise = Noise(9 if rising else 10)
    u = t / t[-1]
    sweep = 300 + 2200 * (u if rising else 1 - u) ** 1.5
    swish = svf(noise.white(len(t)), sweep, q=5)[1]
    gliss = tone(sweep * 0.5 * (1 + 0.08 * np.sin(2 * np.pi * 9 * t)), t)
    shape = np.sin(np.pi * u) ** 0.8
    return fade_out((1.5 * swish + 0.3 * gliss) * shape)


def whirlout():
    return whirl(False)


def whirlin():
    return whirl(True)


def sink():
    t = times(1.8)
    noise = Noise(11)
    x = np.zeros(len(t))
    starts = np.sort(noise.rng.uniform(0, 1.5, 40))
    for k, at in enumerate(starts):
        n0 = int(at * SR)
        bt = times(0.05)
        f0 = noise.rng.uniform(300, 900) * (1 - 0.4 * at / 1.5)
        chirp = tone(f0 * (1 + 6 * bt), bt) * env(bt, 0.002, 0.015)
        end = min(len(x), n0 + len(chirp))
        x[n0:end] += chirp[:end - n0] * noise.rng.uniform(0.3, 1.0)
    rumble = svf(noise.white(len(t)), 200)[0] * env(t, 0.1, 0.8)
    return fade_out(x + 2.5 * rumble)


def reappear():
    t = times(1.0)
    noise = Noise(12)
    x = np.zeros(len(t))
    for k, f in enumerate((1568, 1976, 2349, 3136, 3951)):
        at = 0.07 * k
        tt = np.maximum(0, t - at)
        x += (t >= at) * np.sin(2 * np.pi * f * tt) * env(tt, 0.003, 0.35)
    shimmer = svf(noise.white(len(t)), 8000, q=2)[1] * env(t, 0.2, 0.3)
    tremolo = 1 + 0.3 * np.sin(2 * np.pi * 14 * t)
    return fade_out(echo((x + 0.4 * shimmer) * tremolo))


def brass(freq, seconds):
    t = times(seconds)
    x = sum((1 / n) * np.sin(2 * np.pi * freq * n * t) for n in range(1, 14) if freq * n < 9000)
    bright = np.minimum(1, t / 0.04)
    return x * bright * np.minimum(1, (seconds - t) / 0.03)


def bonusship():
    notes = [(0.0, 523.25, 0.14), (0.12, 659.25, 0.14), (0.24, 783.99, 0.14), (0.36, 1046.5, 0.6)]
    out = np.zeros(int(1.05 * SR))
    for at, f, length in notes:
        x = brass(f, length)
        if length > 0.5:
            x = x + 0.6 * brass(f * 0.75, length) + 0.5 * brass(f * 0.6, length)
        n0 = int(at * SR)
        out[n0:n0 + len(x)] += x
    return fade_out(echo(out))


def monster():
    t = times(1.5)
    noise = Noise(13)
    pitch = 62 + 12 * np.sin(np.pi * t / 1.5) - 10 * t
    saw = (np.cumsum(pitch) / SR) % 1.0 * 2 - 1
    growl = 1 + 0.5 * np.sin(2 * np.pi * 23 * t)
    voice = saw * growl + 0.4 * noise.white(len(t))
    formant = svf(voice, 500 + 200 * np.sin(np.pi * t / 1.5), q=3)[1]
    body = svf(voice, 180)[0]
    shape = np.minimum(1, t / 0.12) * np.minimum(1, (1.5 - t) / 0.4)
    return fade_out(echo((formant + 1.2 * body) * shape))


def bonuslose():
    t = times(2.2)
    noise = Noise(14)
    glide = 620 - 260 * (t / 2.2) ** 0.7
    wail = tone(glide * (1 + 0.025 * np.sin(2 * np.pi * 5.5 * t)), t)
    wail += 0.3 * tone(glide * 2.01, t)
    breath = svf(noise.white(len(t)), glide * 2, q=6)[1]
    shape = np.minimum(1, t / 0.35) * np.minimum(1, (2.2 - t) / 0.8)
    return fade_out(echo(echo((wail + 0.5 * breath) * shape)))


EFFECTS = [click, moveevil, movegood, boom, explode, explode2, bonusdig, bonusgraves,
           whirlout, whirlin, sink, reappear, bonusship, monster, bonuslose]


def write_wave(path, x, rate=SR):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


if __name__ == '__main__':
    out_dir = sys.argv[1]
    for make in EFFECTS:
        x = make()
        write_wave(os.path.join(out_dir, make.__name__ + '.wav'), x / max(1e-9, np.max(np.abs(x))) * 0.5)
