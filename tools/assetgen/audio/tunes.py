"""The score: every looping tune and jingle of the module, by the order the game starts it at.

Orders the game uses: 0-10 level moods ((level - 1) mod 11), 12 level complete,
14 game lost, 16 treasure found, 18 treasure lost, 20 tutorial, 22 start-up,
25 title, 28 game over screen, 31-34 bonus levels.
"""
from dataclasses import dataclass, field

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)

NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pitch(name):
    """'F#5' → 66 (C5 is middle C, note 60)."""
    pc = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        pc += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return 12 * int(rest) + pc


# Chord progressions as scale degrees (0 = the tonic chord), one chord a bar.
MAJOR_A = [[0, 3, 0, 4, 0, 3, 4, 0], [0, 0, 4, 4, 0, 0, 4, 0], [0, 5, 3, 4, 0, 5, 4, 0],
           [0, 4, 5, 3, 0, 3, 4, 0]]
MAJOR_B = [[3, 3, 0, 0, 3, 3, 4, 0], [5, 5, 3, 3, 0, 0, 4, 0], [3, 0, 3, 4, 5, 3, 4, 0]]
MINOR_A = [[0, 0, 6, 6, 0, 0, 6, 0], [0, 5, 6, 0, 0, 5, 6, 0], [0, 3, 0, 6, 0, 3, 6, 0]]
MINOR_B = [[2, 2, 6, 6, 5, 5, 6, 0], [5, 6, 2, 2, 5, 3, 6, 0], [3, 3, 0, 0, 5, 6, 6, 0]]


@dataclass
class Tune:
    root: int
    mode: tuple
    meter: str
    bpm: int
    lead: str
    harmony: str
    accompaniment: str  # 'strum' or the name of a sustained instrument
    drums: str
    chords_a: list
    chords_b: list
    seed: int
    drums_from_start: bool = False
    lead_range: tuple = (62, 81)
    lead_volume: int = 50
    continuation: list = field(default_factory=list)  # fixed orders after the cue

    @property
    def speed(self):
        return 6

    @property
    def tempo(self):
        # One row is a sixteenth (4/4, 3/4) or half an eighth (6/8, bpm in dotted quarters).
        return self.bpm * 3 // 2 if self.meter == '6/8' else self.bpm


LOOPS = {
    0: Tune(pitch('D4'), MAJOR, '6/8', 80, 'fiddle', 'whistle', 'strum', 'jig',
            MAJOR_A[0], MAJOR_B[0], seed=1),
    1: Tune(pitch('A3'), DORIAN, '4/4', 116, 'accordion', 'fiddle', 'strum', 'reel',
            MINOR_A[0], MINOR_B[0], seed=2, lead_range=(64, 81)),
    2: Tune(pitch('G4'), MAJOR, '4/4', 108, 'whistle', 'accordion', 'strum', 'march',
            MAJOR_A[1], MAJOR_B[1], seed=3, lead_range=(67, 86)),
    3: Tune(pitch('E4'), MINOR, '6/8', 72, 'fiddle', 'fiddle', 'pad', 'jig',
            MINOR_A[1], MINOR_B[1], seed=4),
    4: Tune(pitch('C4'), MAJOR, '3/4', 132, 'accordion', 'whistle', 'strum', 'waltz',
            MAJOR_A[2], MAJOR_B[2], seed=5, drums_from_start=True),
    5: Tune(pitch('B3'), MINOR, '4/4', 100, 'horn', 'accordion', 'strum', 'march',
            MINOR_A[2], MINOR_B[2], seed=6, lead_range=(59, 76), drums_from_start=True),
    6: Tune(pitch('Bb3'), MAJOR, '6/8', 86, 'whistle', 'fiddle', 'strum', 'jig',
            MAJOR_A[3], MAJOR_B[0], seed=7, lead_range=(65, 84)),
    7: Tune(pitch('D4'), DORIAN, '4/4', 124, 'fiddle', 'accordion', 'strum', 'reel',
            MINOR_A[1], MINOR_B[2], seed=8, drums_from_start=True),
    8: Tune(pitch('F3'), MAJOR, '4/4', 112, 'marimba', 'whistle', 'strum', 'calypso',
            MAJOR_A[0], MAJOR_B[2], seed=9, lead_range=(65, 84), lead_volume=56),
    9: Tune(pitch('G3'), MINOR, '3/4', 120, 'fiddle', 'pad', 'pad', 'waltz',
            MINOR_A[0], MINOR_B[1], seed=10, lead_range=(62, 79)),
    10: Tune(pitch('E4'), MIXOLYDIAN, '6/8', 92, 'accordion', 'fiddle', 'strum', 'jig',
             MAJOR_A[1], MAJOR_B[1], seed=11, drums_from_start=True, lead_range=(64, 83)),
    20: Tune(pitch('F3'), MAJOR, '4/4', 96, 'whistle', 'accordion', 'pad', 'march',
             MAJOR_A[3], MAJOR_B[1], seed=12, lead_range=(65, 84), continuation=[21]),
    22: Tune(pitch('D4'), MINOR, '6/8', 70, 'accordion', 'fiddle', 'pad', 'jig',
             MINOR_A[0], MINOR_B[0], seed=13, continuation=[23, 24]),
    25: Tune(pitch('G3'), MAJOR, '4/4', 112, 'horn', 'accordion', 'strum', 'march',
             MAJOR_A[0], MAJOR_B[2], seed=14, drums_from_start=True, lead_range=(62, 79),
             continuation=[26, 27]),
    28: Tune(pitch('A3'), MINOR, '3/4', 96, 'fiddle', 'pad', 'pad', 'waltz',
             MINOR_A[1], MINOR_B[2], seed=15, continuation=[29, 30]),
    31: Tune(pitch('C4'), MAJOR, '4/4', 120, 'marimba', 'bell', 'strum', 'calypso',
             MAJOR_A[1], MAJOR_B[0], seed=16, drums_from_start=True, lead_volume=56),
    32: Tune(pitch('A3'), MAJOR, '4/4', 126, 'marimba', 'whistle', 'strum', 'calypso',
             MAJOR_A[2], MAJOR_B[1], seed=17, drums_from_start=True, lead_range=(64, 83),
             lead_volume=56),
    33: Tune(pitch('F3'), MAJOR, '6/8', 90, 'bell', 'marimba', 'strum', 'jig',
             MAJOR_A[3], MAJOR_B[2], seed=18, lead_range=(65, 84), lead_volume=44),
    34: Tune(pitch('D4'), MIXOLYDIAN, '4/4', 116, 'whistle', 'marimba', 'strum', 'calypso',
             MAJOR_A[0], MAJOR_B[1], seed=19, drums_from_start=True, lead_range=(66, 86)),
}


@dataclass
class Jingle:
    tempo: int
    rows: int
    voices: list  # (channel, sample name, volume, "NOTE/rows ..." with r for a rest)
    speed: int = 6


# The module's channels; music.py adds two more for timing and jumps.
LEAD, HARMONY, BASS, CHORD1, CHORD2, CHORD3, DRUM, SNARE, SHAKER = range(9)

JINGLES = {
    12: Jingle(140, 48, [  # level complete: a fanfare
        (LEAD, 'horn', 54, 'D5/2 F#5/2 A5/2 D6/6 B5/2 C#6/2 D6/4 A5/4 D6/16 r/4'),
        (HARMONY, 'bell', 40, 'r/6 D6/6 r/4 A5/4 r/4 F#6/16 r/4'),
        (BASS, 'bass', 56, 'D3/6 r/2 G3/4 A3/4 r/4 D3/16 r/4'),
        (CHORD1, 'accordion', 26, 'r/20 F#4/16 r/4'),
        (CHORD2, 'accordion', 26, 'r/20 A4/16 r/4'),
        (CHORD3, 'accordion', 26, 'r/20 D5/16 r/4'),
        (DRUM, 'kick', 60, 'C5/6 r/14 C5/20'),
        (SNARE, 'snare', 30, 'C5/1 C5/1 C5/1 C5/1 C5/2 r/10 C5/1 C5/1 C5/1 C5/1 C5/4'),
    ]),
    14: Jingle(100, 40, [  # game lost: a falling lament
        (LEAD, 'fiddle', 52, 'E5/4 D5/4 C5/4 B4/4 A4/4 G#4/4 A4/12 r/4'),
        (CHORD1, 'pad', 26, 'A3/12 E3/12 A3/12 r/4'),
        (CHORD2, 'pad', 26, 'C4/12 B3/12 C4/12 r/4'),
        (CHORD3, 'pad', 26, 'E4/12 G#3/12 E4/12 r/4'),
        (BASS, 'bass', 56, 'A3/12 E3/12 A2/12 r/4'),
        (DRUM, 'bodhran', 56, 'C4/12 C4/12 C3/12 r/4'),
    ]),
    16: Jingle(150, 36, [  # treasure found: bells and a bright chord
        (LEAD, 'bell', 50, 'C6/2 E6/2 G6/2 C7/2 E7/2 G7/4 r/2 C7/16 r/4'),
        (HARMONY, 'marimba', 44, 'C5/2 E5/2 G5/2 C6/2 E6/2 G6/4 r/2 E6/16 r/4'),
        (CHORD1, 'horn', 28, 'r/16 E4/16 r/4'),
        (CHORD2, 'horn', 28, 'r/16 G4/16 r/4'),
        (CHORD3, 'horn', 28, 'r/16 C5/16 r/4'),
        (BASS, 'bass', 56, 'r/16 C3/16 r/4'),
        (DRUM, 'kick', 56, 'r/16 C5/20'),
        (SNARE, 'snare', 26, 'r/12 C5/1 C5/1 C5/1 C5/1 C5/4'),
        (SHAKER, 'shaker', 30, 'C5/2 C5/2 C5/2 C5/2 C5/2 C5/2 C5/2 C5/2'),
    ]),
    18: Jingle(90, 32, [  # treasure lost: a ghostly sigh
        (LEAD, 'whistle', 46, 'B5/6 F5/6 E5/4 D#5/8 r/4'),
        (CHORD1, 'pad', 30, 'E4/24 r/4'),
        (CHORD2, 'pad', 30, 'G4/24 r/4'),
        (CHORD3, 'pad', 30, 'A#4/24 r/4'),
        (BASS, 'bass', 50, 'E3/24 r/4'),
        (DRUM, 'bodhran', 60, 'C3/6 r/6 C3/12'),
    ]),
}

SILENT_ORDERS = [11]
FIRST_SPARE_ORDER = 35
