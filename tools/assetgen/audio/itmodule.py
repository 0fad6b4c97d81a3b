"""Writes Impulse Tracker (.it) modules: samples, patterns and an order list.

Only what the game's music needs: sample mode (no instruments), 16-bit mono
uncompressed samples, patterns packed the way the format stores them.
"""
import struct

import numpy as np

NOTE_CUT = 254
ORDER_END = 255

# Effect letters as the format numbers them (A = 1).
def effect(letter):
    return ord(letter) - ord('A') + 1


class Sample:
    def __init__(self, name, data, c5speed, loop=None, volume=64, vibrato=(0, 0, 0)):
        """data: float array in -1..1; loop: (begin, end) in samples or None;
        vibrato: the sample's automatic vibrato (speed, depth, rate)."""
        self.name = name
        self.pcm = np.clip(np.round(np.asarray(data) * 32767), -32768, 32767).astype('<i2')
        self.c5speed = int(round(c5speed))
        self.loop = loop
        self.volume = volume
        self.vibrato = vibrato


class Cell:
    __slots__ = ('note', 'sample', 'volume', 'command', 'param')

    def __init__(self, note=None, sample=None, volume=None, command=None, param=0):
        self.note, self.sample, self.volume = note, sample, volume
        self.command, self.param = command, param


class Pattern:
    def __init__(self, rows, channels):
        if not 32 <= rows <= 200:  # the format's own limits
            raise ValueError(f'a pattern holds 32..200 rows, not {rows}')
        self.rows = rows
        self.channels = channels
        self.cells = {}

    def put(self, row, channel, **fields):
        """Sets the given fields of one cell, keeping the others."""
        if not (0 <= row < self.rows and 0 <= channel < self.channels):
            raise ValueError(f'cell ({row}, {channel}) lies outside the pattern')
        cell = self.cells.setdefault((row, channel), Cell())
        for key, value in fields.items():
            setattr(cell, key, value)

    def pack(self):
        out = bytearray()
        last_mask = {}
        for row in range(self.rows):
            for channel in range(self.channels):
                cell = self.cells.get((row, channel))
                if cell is None:
                    continue
                mask, body = 0, bytearray()
                if cell.note is not None:
                    mask |= 1
                    body.append(cell.note)
                if cell.sample is not None:
                    mask |= 2
                    body.append(cell.sample)
                if cell.volume is not None:
                    mask |= 4
                    body.append(cell.volume)
                if cell.command is not None:
                    mask |= 8
                    body += bytes((cell.command, cell.param))
                if mask == 0:
                    continue
                if last_mask.get(channel) == mask:
                    out.append(channel + 1)
                else:
                    out += bytes((128 | (channel + 1), mask))
                    last_mask[channel] = mask
                out += body
            out.append(0)
        return bytes(out)


class Module:
    def __init__(self, title, speed, tempo, channels):
        self.title = title
        self.speed, self.tempo = speed, tempo
        self.channels = channels
        self.samples = []
        self.patterns = []
        self.orders = []
        self.global_volume = 128
        self.mix_volume = 48
        self.pan = [32] * channels

    def add_sample(self, sample):
        self.samples.append(sample)
        return len(self.samples)  # sample numbers start at 1

    def add_pattern(self, pattern):
        self.patterns.append(pattern)
        return len(self.patterns) - 1

    def write(self, path):
        with open(path, 'wb') as f:
            f.write(self.to_bytes())

    def to_bytes(self):
        if len(self.orders) > 255:
            raise ValueError('at most 255 orders')
        orders = list(self.orders) + [ORDER_END]
        head = bytearray()
        head += b'IMPM' + _name(self.title, 26)
        head += struct.pack('<BB', 4, 16)  # row highlights
        head += struct.pack('<HHHH', len(orders), 0, len(self.samples), len(self.patterns))
        head += struct.pack('<HH', 0x0214, 0x0214)
        head += struct.pack('<HH', 1 | 8, 0)  # stereo, linear slides
        head += struct.pack('<BBBBBBHII', self.global_volume, self.mix_volume, self.speed,
                            self.tempo, 128, 0, 0, 0, 0)
        head += bytes(self.pan + [128 | 32] * (64 - self.channels))  # high bit: channel off
        head += bytes([64] * 64)
        head += bytes(orders)
        offsets_at = len(head)
        head += bytes(4 * (len(self.samples) + len(self.patterns)))

        body = bytearray()
        base = len(head)
        sample_headers, sample_data = [], []
        for s in self.samples:
            sample_headers.append(base + len(body))
            body += bytes(80)
        pattern_offsets = []
        for p in self.patterns:
            packed = p.pack()
            pattern_offsets.append(base + len(body))
            body += struct.pack('<HH4x', len(packed), p.rows) + packed
        for s in self.samples:
            sample_data.append(base + len(body))
            body += s.pcm.tobytes()
        for i, s in enumerate(self.samples):
            at = sample_headers[i] - base
            body[at:at + 80] = _sample_header(s, sample_data[i])
        struct.pack_into(f'<{len(sample_headers) + len(pattern_offsets)}I', head, offsets_at,
                         *(sample_headers + pattern_offsets))
        return bytes(head + body)


def _name(text, size):
    return text.encode('ascii')[:size - 1].ljust(size, b'\0')


def _sample_header(s, data_offset):
    flags = 1 | 2  # sample present, 16-bit
    begin = end = 0
    if s.loop is not None:
        flags |= 16
        begin, end = s.loop
    speed, depth, rate = s.vibrato
    return (b'IMPS' + _name(s.name, 12) + b'\0'
            + struct.pack('<BBB', 64, flags, s.volume) + _name(s.name, 26)
            + struct.pack('<BB', 1, 32)  # signed data, default pan unused
            + struct.pack('<IIIIIII', len(s.pcm), begin, end, s.c5speed, 0, 0, data_offset)
            + struct.pack('<BBBB', speed, depth, rate, 0))
