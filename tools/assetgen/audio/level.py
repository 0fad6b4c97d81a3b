"""Brings every sound to one loudness with headroom, so that several can play at once.

Usage: level.py IN_DIR OUT_DIR
Loudness is the RMS of the loudest 300 ms of a sound (short effects and long
ones then sound about as loud); no peak may pass -3 dBFS.
"""
import os
import sys
import wave

import numpy as np

from sfx import write_wave

TARGET_DB = -16.0
PEAK_LIMIT = 10 ** (-3 / 20)


def read(path):
    with wave.open(path, 'rb') as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f'{path}: expected 16-bit mono')
        data = np.frombuffer(w.readframes(w.getnframes()), '<i2') / 32768.0
        return data, w.getframerate()


def loudness(x, rate):
    window = max(1, min(len(x), int(0.3 * rate)))
    power = np.convolve(x * x, np.ones(window) / window, 'valid')
    return 10 * np.log10(max(power.max(), 1e-12))


def level(x, rate):
    gain = 10 ** ((TARGET_DB - loudness(x, rate)) / 20)
    gain = min(gain, PEAK_LIMIT / max(np.max(np.abs(x)), 1e-9))
    return x * gain


if __name__ == '__main__':
    src, dst = sys.argv[1], sys.argv[2]
    for name in sorted(os.listdir(src)):
        if not name.endswith('.wav'):
            continue
        x, rate = read(os.path.join(src, name))
        write_wave(os.path.join(dst, name), level(x, rate), rate)
