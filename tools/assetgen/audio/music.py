"""Composes the game's music module, music/game.it.

The game starts the music at fixed orders (see tunes.py). A looping section opens
at its cue order and continues in its own continuation orders, the last of
which jumps back to the cue; a jingle plays once and rests in a silent pattern
that jumps to itself. No section ever falls through into another one.

Usage: music.py OUTPUT.it [MIX_VOLUME]
"""
import sys

from itmodule import Module, Pattern, NOTE_CUT, effect
from instruments import all_instruments
import tunes
from tunes import LEAD, HARMONY, BASS, CHORD1, CHORD2, CHORD3, DRUM, SNARE, SHAKER

FX_SPEED, FX_TEMPO = 9, 10  # timing and jump commands live on their own channels
CHANNELS = 11
MELODIC = (LEAD, HARMONY, BASS, CHORD1, CHORD2, CHORD3)
PAN = [26, 40, 32, 20, 32, 44, 32, 30, 42, 32, 32]


class Rng:
    """Small fixed generator so each tune is the same on every run."""

    def __init__(self, seed):
        self.state = (seed * 2654435761) & 0xFFFFFFFF

    def below(self, n):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.state >> 8) % n

    def pick(self, items):
        return items[self.below(len(items))]


METERS = {
    # rows per bar and per beat, the rows of the chord strums, the bass notes (row, degree above the root)
    '4/4': dict(bar=16, beat=4, strums=(4, 12), bass=((0, 0), (8, 4))),
    '6/8': dict(bar=12, beat=6, strums=(2, 4, 8, 10), bass=((0, 0), (6, 4))),
    '3/4': dict(bar=12, beat=4, strums=(4, 8), bass=((0, 0),)),
}

RHYTHMS = {
    '4/4': [[4, 4, 4, 4], [6, 2, 4, 4], [4, 2, 2, 4, 4], [2, 2, 2, 2, 4, 4], [8, 4, 4],
            [4, 4, 8], [6, 2, 6, 2], [4, 2, 2, 8]],
    '6/8': [[4, 2, 4, 2], [6, 4, 2], [4, 2, 6], [2, 2, 2, 4, 2], [6, 2, 2, 2], [4, 2, 2, 2, 2]],
    '3/4': [[4, 4, 4], [8, 4], [6, 2, 4], [4, 2, 2, 4], [2, 2, 4, 4]],
}
CADENCE = {'4/4': [[8, 8], [4, 12]], '6/8': [[6, 6], [4, 8]], '3/4': [[4, 8], [12]]}


def degree_pitch(tune, degree):
    octave, step = divmod(degree, 7)
    return tune.root + 12 * octave + tune.mode[step]


def chord_tones(chord):
    return [chord, chord + 2, chord + 4]


def nearest_chord_tone(degree, chord, bias):
    best = None
    for octave in (-14, -7, 0, 7, 14):
        for tone in chord_tones(chord):
            cand = tone + octave
            score = abs(cand - degree - bias) + (0.1 if cand == degree else 0)
            if best is None or score < best[0]:
                best = (score, cand)
    return best[1]


def melody_phrase(tune, chords, rng, start_degree, final_degree):
    """Eight bars of (row offset, length, degree). Bars 3-4 echo bars 1-2 over
    their own chords; bar 7 echoes bar 5; bar 8 lands on the final degree."""
    meter = tune.meter
    bar_rows = METERS[meter]['bar']
    motif = [rng.pick(RHYTHMS[meter]) for _ in range(3)]
    rhythms = [motif[0], motif[1], motif[0], motif[1], motif[2], rng.pick(RHYTHMS[meter]),
               motif[2], rng.pick(CADENCE[meter])]
    notes, degree, shapes = [], start_degree, {}
    low, high = tune.lead_range
    for bar, rhythm in enumerate(rhythms):
        source = {2: 0, 3: 1, 6: 4}.get(bar)
        row, shape = 0, []
        for i, length in enumerate(rhythm):
            strong = row % METERS[meter]['beat'] == 0
            if bar == 7 and i == len(rhythm) - 1:
                target = final_degree + 7 * round((degree - final_degree) / 7)
            elif source is not None and i < len(shapes[source]):
                target = chords[bar] + shapes[source][i]
                if strong:
                    target = nearest_chord_tone(target, chords[bar], 0)
                target += 7 * round((degree - target) / 7)  # echo in the current octave
            elif strong:
                target = nearest_chord_tone(degree, chords[bar], rng.pick([-2, -1, 1, 2, 0]))
            else:
                step = rng.pick([-1, 1, 1, -1, 2, -2])
                out = not low <= degree_pitch(tune, degree + step) <= high
                target = degree - step if out else degree + step  # turn back at the edges
            while degree_pitch(tune, target) > high:
                target -= 7
            while degree_pitch(tune, target) < low:
                target += 7
            notes.append((bar * bar_rows + row, length, target))
            shape.append(target - chords[bar])
            degree, row = target, row + length
        shapes[bar] = shape
    return notes


class Section:
    """Fills one 8-bar pattern of a tune."""

    def __init__(self, tune, pattern, chords):
        self.tune, self.p, self.chords = tune, pattern, chords
        self.meter = METERS[tune.meter]

    def note(self, row, channel, pitch, sample, volume):
        if 0 <= pitch <= 119:
            self.p.put(row, channel, note=pitch, sample=sample, volume=volume)

    def cut(self, row, channel):
        if row < self.p.rows and (row, channel) not in self.p.cells:
            self.p.put(row, channel, note=NOTE_CUT)

    def melody(self, notes, channel, sample, volume, shift=0):
        for row, length, degree in notes:
            accent = 4 if row % self.meter['beat'] == 0 else -3
            self.note(row, channel, degree_pitch(self.tune, degree + shift), sample, volume + accent)
            if length >= 8:
                self.cut(row + length - 2, channel)

    def bass(self, sample, volume):
        bar = self.meter['bar']
        walks = self.tune.meter == '4/4'
        for b, chord in enumerate(self.chords):
            for row, offset in self.meter['bass']:
                self.note(b * bar + row, BASS, self._bass_pitch(chord + offset), sample,
                          volume if row == 0 else volume - 8)
            following = self.chords[b + 1] if b + 1 < len(self.chords) else None
            if walks and following is not None and following != chord:
                # A step into the next chord's root, as a bass player would walk it.
                self.note(b * bar + 12, BASS, self._bass_pitch(following - 1), sample, volume - 12)

    def _bass_pitch(self, degree):
        """The degree folded into C2..B2, low but still heard on small speakers."""
        return 36 + (degree_pitch(self.tune, degree) - 36) % 12

    def strums(self, sample, volume, rows=None):
        bar = self.meter['bar']
        for b, chord in enumerate(self.chords):
            tones = sorted(self._voicing(chord))
            for row in rows or self.meter['strums']:
                for delay, (channel, pitch) in enumerate(zip((CHORD1, CHORD2, CHORD3), tones)):
                    self.note(b * bar + row, channel, pitch, sample, volume)
                    if delay:  # a tick apart, low string first, like a hand across strings
                        self.p.put(b * bar + row, channel, command=effect('S'), param=0xD0 | delay)

    def held_thirds(self, sample, volume):
        """A quiet counter line: each chord's third, held while the chord lasts."""
        bar = self.meter['bar']
        for b, chord in enumerate(self.chords):
            if b and chord == self.chords[b - 1]:
                continue
            pitch = 60 + (degree_pitch(self.tune, chord + 2) - 60) % 12
            self.note(b * bar, HARMONY, pitch, sample, volume)

    def sustained_chords(self, sample, volume):
        bar = self.meter['bar']
        for b, chord in enumerate(self.chords):
            if b and chord == self.chords[b - 1]:
                continue
            for channel, pitch in zip((CHORD1, CHORD2, CHORD3), sorted(self._voicing(chord))):
                self.note(b * bar, channel, pitch, sample, volume)

    def _voicing(self, chord):
        out = []
        for tone in chord_tones(chord):
            pitch = degree_pitch(self.tune, tone)
            while pitch >= 67:
                pitch -= 12
            while pitch < 55:
                pitch += 12
            out.append(pitch)
        return out

    def drums(self, style, samples, fill):
        bar = self.meter['bar']
        kick, bodhran, snare, shaker = (samples[n] for n in ('kick', 'bodhran', 'snare', 'shaker'))
        beat = self.meter['beat']
        for b in range(8):
            base = b * bar
            last = fill and b == 7
            if style == 'jig':
                for row in range(0, bar, 2):
                    accent = row % beat == 0
                    self.note(base + row, DRUM, 60 if accent else 67, bodhran, 56 if accent else 30)
                self.note(base + 6, SNARE, 60, snare, 22)
            elif style == 'march':
                for row in (0, 8):
                    self.note(base + row, DRUM, 60, kick, 60)
                for row in (4, 12):
                    self.note(base + row, SNARE, 60, snare, 34)
            elif style == 'reel':
                for row in (0, 8):
                    self.note(base + row, DRUM, 60, bodhran, 58)
                for row in (2, 6, 10, 14):
                    self.note(base + row, DRUM, 67, bodhran, 26)
                for row in (4, 12):
                    self.note(base + row, SNARE, 60, snare, 30)
            elif style == 'waltz':
                self.note(base, DRUM, 60, kick, 56)
                for row in (4, 8):
                    self.note(base + row, SNARE, 60, snare, 18)
            elif style == 'calypso':
                for row in (0, 6, 8):
                    self.note(base + row, DRUM, 60, kick, 54)
                for row in (4, 12):
                    self.note(base + row, SNARE, 60, snare, 30)
            if style != 'none':
                for row in range(0, bar, 2):
                    self.note(base + row, SHAKER, 60, shaker, 22 if row % beat else 30)
            if last and style != 'none':
                for row in range(bar // 2, bar, 2 if bar == 16 else 1):
                    self.note(base + row, SNARE, 60, snare, 20 + 3 * (row - bar // 2))


def with_ending(notes, final_degree):
    """The same phrase landing on another degree, in the octave of the note before it."""
    *body, (row, length, _) = notes
    before = body[-1][2]
    return body + [(row, length, final_degree + 7 * round((before - final_degree) / 7))]


def tune_patterns(tune, samples):
    """The four 8-bar patterns of a looping tune, in the folk form A B A' B': the second
    time round each strain ends on the tonic, with a harmony a third below."""
    rng = Rng(tune.seed)
    bar = METERS[tune.meter]['bar']
    lead, harmony = samples[tune.lead], samples[tune.harmony]
    phrase_a = melody_phrase(tune, tune.chords_a, rng, 7, 4)
    phrase_b = melody_phrase(tune, tune.chords_b, rng, 9, 4)
    plan = [(phrase_a, tune.chords_a, False), (phrase_b, tune.chords_b, False),
            (with_ending(phrase_a, 7), tune.chords_a, True),
            (with_ending(phrase_b, 7), tune.chords_b, True)]
    patterns = []
    for index, (phrase, chords, second_time) in enumerate(plan):
        p = Pattern(8 * bar, CHANNELS)
        s = Section(tune, p, chords)
        full = index > 0
        s.melody(phrase, LEAD, lead, tune.lead_volume)
        if second_time:
            s.melody(phrase, HARMONY, harmony, tune.lead_volume - 20, shift=-2)
        elif full:
            s.held_thirds(harmony, tune.lead_volume - 24)
        if tune.accompaniment == 'strum':
            s.strums(samples['pluck'], 20 if full else 16)
        else:
            s.sustained_chords(samples[tune.accompaniment], 18 if full else 14)
        s.bass(samples['bass'], 52)
        s.drums(tune.drums if (full or tune.drums_from_start) else 'none', samples,
                fill=index == 3)
        patterns.append(p)
    return patterns


def jingle_pattern(jingle, samples):
    p = Pattern(jingle.rows, CHANNELS)
    for channel, sample, volume, voice in jingle.voices:
        row = 0
        for token in voice.split():
            name, length = token.split('/')
            if name != 'r':
                p.put(row, channel, note=tunes.pitch(name), sample=samples[sample], volume=volume)
            elif (row, channel) not in p.cells:
                p.put(row, channel, note=NOTE_CUT)
            row += int(length)
    return p


def set_timing(p, speed, tempo):
    p.put(0, FX_SPEED, command=effect('A'), param=speed)
    p.put(0, FX_TEMPO, command=effect('T'), param=tempo)


def jump(p, order):
    p.put(p.rows - 1, FX_SPEED, command=effect('B'), param=order)


def cut_all(p):
    for channel in MELODIC + (DRUM, SNARE, SHAKER):
        if (0, channel) not in p.cells:
            p.put(0, channel, note=NOTE_CUT)


def build(mix_volume):
    m = Module('Saltmere', 6, 125, CHANNELS)
    m.pan = PAN
    m.mix_volume = mix_volume
    samples = {name: m.add_sample(s) for name, s in all_instruments().items()}
    layout = {}  # order -> pattern index

    def place(order, pattern):
        if order in layout:
            raise ValueError(f'order {order} used twice')
        layout[order] = m.add_pattern(pattern)

    def rest(order):
        p = Pattern(32, CHANNELS)
        cut_all(p)
        jump(p, order)
        place(order, p)

    spare = iter(range(tunes.FIRST_SPARE_ORDER, 255))
    for cue, tune in tunes.LOOPS.items():
        patterns = tune_patterns(tune, samples)
        orders = [cue] + tune.continuation
        orders += [next(spare) for _ in range(len(patterns) - len(orders))]
        for i, (order, p) in enumerate(zip(orders, patterns)):
            set_timing(p, tune.speed, tune.tempo)
            cut_all(p)
            nxt = orders[(i + 1) % len(orders)]
            if nxt != order + 1:
                jump(p, nxt)
            place(order, p)
    for cue, jingle in tunes.JINGLES.items():
        p = jingle_pattern(jingle, samples)
        set_timing(p, jingle.speed, jingle.tempo)
        cut_all(p)
        place(cue, p)
        rest(cue + 1)
    for order in tunes.SILENT_ORDERS:
        rest(order)
    last = max(layout)
    missing = [o for o in range(last + 1) if o not in layout]
    if missing:
        raise ValueError(f'orders without a pattern: {missing}')
    m.orders = [layout[o] for o in range(last + 1)]
    return m


if __name__ == '__main__':
    build(int(sys.argv[2]) if len(sys.argv) > 2 else 48).write(sys.argv[1])
