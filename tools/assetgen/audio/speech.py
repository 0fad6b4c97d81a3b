"""Speaks the pirate head's eight phrases with espeak-ng and roughens them with sox.

Usage: speech.py OUTPUT_DIR
Each phrase is fitted to the length of the head's lip-sync sequence for it
(its durations at 100 updates a second), after trimming the silence around it.
"""
import os
import subprocess
import sys
import tempfile

VOICE = 'en-us+croak'  # a rough-throated variant: gruff, yet the best understood of those tried
PITCH = 30
BASE_SPEED = 150

# name: (words as spoken, lip-sync durations in updates)
PHRASES = {
    'talkwelcometosaltmere': ('Welcome to Saltmere!', [1, 13, 8, 9, 11, 8, 12, 13, 13, 7, 7, 12, 7, 6, 7, 18, 12, 16]),
    'talkdavyjoneslocker': ("Off to Davy Jones' locker!", [1, 10, 8, 13, 8, 13, 5, 11, 9, 14, 10, 18, 13, 8, 6, 14, 10, 7, 17, 26]),
    'talklandlubber': ('Landlubber!', [1, 11, 8, 7, 14, 17, 7, 7, 5, 10, 7, 9, 9, 5, 13, 15, 25, 8]),
    'talkwalktheplank': ('Walk the plank!', [1, 9, 21, 10, 8, 13, 11, 12, 29, 9, 27]),
    'talkarrmatey': ('Arr, matey!', [1, 5, 41, 17, 5, 13, 6, 11, 11]),
    'talkhoistsail': ('Hoist the sails!', [1, 8, 12, 8, 7, 8, 32, 10, 6, 41, 15, 26, 20]),
    'talkallhands': ('All hands on deck!', [1, 18, 18, 20, 22, 22, 8, 8, 25]),
    'talkayeaye': ('Aye aye, captain!', [1, 11, 8, 12, 8, 7, 5, 5, 27, 25]),
}

TRIM = ['silence', '1', '0.01', '0.5%', 'reverse', 'silence', '1', '0.01', '0.5%', 'reverse']
# A lower, rougher, slightly boomy voice that stays easy to follow.
# Heavier settings (more overdrive, reverb) cost the recogniser most of the phrases.
ROUGHEN = ['pitch', '-150', 'overdrive', '3', '10', 'bass', '+3']


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def seconds(path):
    out = subprocess.run(['soxi', '-D', path], check=True, capture_output=True, text=True)
    return float(out.stdout)


def speak(text, speed, path, work):
    raw = os.path.join(work, 'raw.wav')
    run('espeak-ng', '-v', VOICE, '-p', str(PITCH), '-s', str(speed), '-w', raw, text)
    run('sox', '-R', raw, path, *ROUGHEN, *TRIM)


def make(name, text, durations, out_dir, work):
    target = sum(durations) / 100
    trial = os.path.join(work, 'trial.wav')
    speak(text, BASE_SPEED, trial, work)
    speed = max(80, min(260, round(BASE_SPEED * seconds(trial) / target)))
    speak(text, speed, trial, work)
    fitted = os.path.join(out_dir, name + '.wav')
    run('sox', '-R', trial, '-r', '22050', fitted, 'tempo', '-s', f'{seconds(trial) / target:.4f}',
        'fade', 't', '0.005', '0', '0.03')
    return target, seconds(fitted)


if __name__ == '__main__':
    out_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        for name, (text, durations) in PHRASES.items():
            target, got = make(name, text, durations, out_dir, work)
            print(f'{name}: lip-sync {target:.2f} s, spoken {got:.2f} s')
