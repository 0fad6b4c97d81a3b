"""Synthesised instrument samples for the music module.

Sustained instruments are built from partials that fit a whole number of times
into their loop, so the loop joins without a click. Every sample is tuned by its
C-5 speed so that note 60 sounds at middle C.
"""
import numpy as np

from itmodule import Sample
from sfx import Noise

MIDDLE_C_HZ = 261.6256


def _normalise(x, peak=0.95):
    return x * (peak / max(1e-9, np.max(np.abs(x))))


def _looped(name, period, cycles, partials, sr, attack, vibrato=(0, 0, 0), extra=None):
    """A sustained tone: one fading-in copy of a periodic wave, then the loop.
    partials: list of (harmonic number, amplitude, cycles offset for detune)."""
    length = period * cycles
    t = np.arange(length)
    wave = np.zeros(length)
    for harmonic, amp, detune in partials:
        k = harmonic * cycles + detune
        if k * sr / length < sr / 2 - 500:
            wave += amp * np.sin(2 * np.pi * k * t / length + 0.7 * harmonic)
    if extra is not None:
        wave += extra(length)
    wave = _normalise(wave)
    ramp = np.minimum(1.0, t / max(1, attack * sr))
    data = np.concatenate([wave * ramp, wave])
    f0 = sr / period
    return Sample(name, data, sr * MIDDLE_C_HZ / f0, loop=(length, 2 * length), vibrato=vibrato)


def _periodic_noise(noise, length, low, high, sr):
    spectrum = np.fft.rfft(noise.white(length))
    freqs = np.fft.rfftfreq(length, 1 / sr)
    spectrum[(freqs < low) | (freqs > high)] = 0
    return np.fft.irfft(spectrum, length)


def accordion(sr=22050):
    # Two reeds a few cents apart: the beating is the instrument's tremolo.
    partials = []
    for n in range(1, 40):
        amp = (1.0 / n) * (1.3 if n % 2 else 0.8)
        partials += [(n, amp, 0), (n, amp * 0.8, n)]
    return _looped('accordion', 84, 128, partials, sr, attack=0.02)


def fiddle(sr=22050):
    partials = [(n, (1.0 / n) * (1.6 if 3 <= n <= 6 else 1.0), 0) for n in range(1, 40)]
    return _looped('fiddle', 84, 32, partials, sr, attack=0.04, vibrato=(24, 6, 30))


def whistle(sr=22050):
    noise = Noise(7)
    breath = lambda n: 0.03 * _periodic_noise(noise, n, 1500, 6000, sr)
    partials = [(1, 1.0, 0), (2, 0.12, 0), (3, 0.05, 0)]
    return _looped('whistle', 84, 128, partials, sr, attack=0.03, vibrato=(18, 4, 60), extra=breath)


def horn(sr=22050):
    partials = [(n, 1.0 / n ** 1.2 if n < 12 else 0.3 / n ** 2, 0) for n in range(1, 30)]
    partials += [(n, 0.25 / n ** 1.2, n) for n in range(1, 12)]
    return _looped('horn', 84, 128, partials, sr, attack=0.05)


def pad(sr=22050):
    partials = []
    for n in range(1, 24):
        amp = 0.6 / n ** 1.5
        partials += [(n, amp, 0), (n, amp, n), (n, amp * 0.7, -n)]
    return _looped('pad', 84, 128, partials, sr, attack=0.25, vibrato=(10, 2, 80))


def _decaying(freqs_amps_decays, seconds, sr, attack=0.003):
    t = np.arange(int(seconds * sr)) / sr
    x = np.zeros(len(t))
    for f, a, d in freqs_amps_decays:
        if f < sr / 2 - 200:
            x += a * np.sin(2 * np.pi * f * t) * np.exp(-t / d)
    x *= np.minimum(1.0, t / attack)
    fade = np.minimum(1.0, (t[-1] - t) / 0.02)
    return _normalise(x * fade)


def pluck(sr=22050, seed=11):
    """Karplus-Strong string: the chords' guitar."""
    delay = int(round(sr / MIDDLE_C_HZ - 0.5))
    n = int(1.4 * sr)
    out = np.zeros(n + delay + 1)
    out[:delay + 1] = Noise(seed).white(delay + 1)
    for i in range(delay + 1, len(out)):
        out[i] = 0.996 * 0.5 * (out[i - delay] + out[i - delay - 1])
    out = out[:n]
    t = np.arange(n) / sr
    out *= np.minimum(1.0, (t[-1] - t) / 0.05)
    return Sample('pluck', _normalise(out), sr * MIDDLE_C_HZ / (sr / (delay + 0.5)))


def bass(sr=22050):
    f0 = MIDDLE_C_HZ / 4
    partials = [(f0 * n, 1.0 / n ** 1.6, 1.4 / n) for n in range(1, 12)]
    data = _decaying(partials, 1.6, sr, attack=0.006)
    return Sample('bass', data, sr * MIDDLE_C_HZ / f0)


def bell(sr=44100):
    f0 = MIDDLE_C_HZ * 2
    ratios = [(1, 1.0, 1.2), (2.76, 0.5, 0.5), (5.4, 0.25, 0.25), (8.93, 0.12, 0.12), (2, 0.2, 0.8)]
    data = _decaying([(f0 * r, a, d) for r, a, d in ratios], 1.8, sr, attack=0.001)
    return Sample('bell', data, sr * MIDDLE_C_HZ / f0)


def marimba(sr=22050):
    f0 = MIDDLE_C_HZ
    data = _decaying([(f0, 1.0, 0.35), (f0 * 3.93, 0.3, 0.08), (f0 * 9.2, 0.08, 0.03)], 0.9, sr)
    return Sample('marimba', data, sr * MIDDLE_C_HZ / f0)


def _drum(name, seconds, sr, tone=None, noise_band=None, noise_amp=0.0, noise_decay=0.05, seed=3):
    t = np.arange(int(seconds * sr)) / sr
    x = np.zeros(len(t))
    if tone is not None:
        start, end, decay = tone
        freq = end + (start - end) * np.exp(-t / 0.04)
        x += np.sin(2 * np.pi * np.cumsum(freq) / sr) * np.exp(-t / decay)
    if noise_band is not None:
        spectrum = np.fft.rfft(Noise(seed).white(len(t)))
        freqs = np.fft.rfftfreq(len(t), 1 / sr)
        spectrum[(freqs < noise_band[0]) | (freqs > noise_band[1])] = 0
        x += noise_amp * _normalise(np.fft.irfft(spectrum, len(t))) * np.exp(-t / noise_decay)
    x *= np.minimum(1.0, t / 0.001) * np.minimum(1.0, (t[-1] - t) / 0.01)
    return Sample(name, _normalise(x), sr)  # drums play at their recorded pitch on C-5


def kick(sr=22050):
    return _drum('kick', 0.4, sr, tone=(140, 48, 0.16))


def bodhran(sr=22050):
    return _drum('bodhran', 0.35, sr, tone=(120, 75, 0.12), noise_band=(200, 2000),
                 noise_amp=0.35, noise_decay=0.03)


def snare(sr=44100):
    return _drum('snare', 0.25, sr, tone=(230, 180, 0.05), noise_band=(1500, 9000),
                 noise_amp=0.9, noise_decay=0.07, seed=5)


def shaker(sr=44100):
    return _drum('shaker', 0.09, sr, noise_band=(5000, 14000), noise_amp=1.0,
                 noise_decay=0.025, seed=9)


def all_instruments():
    """Name → Sample, in the order they go into the module."""
    makers = [accordion, fiddle, whistle, horn, pad, pluck, bass, bell, marimba,
              kick, bodhran, snare, shaker]
    return {m.__name__: m() for m in makers}
