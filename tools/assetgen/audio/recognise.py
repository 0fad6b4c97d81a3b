"""A rough, listen-free check that the spoken phrases can be understood.

Usage: recognise.py SOUNDS_DIR
For each phrase pocketsphinx (Debian's pocketsphinx and pocketsphinx-en-us)
gives an open transcript and picks one of the eight phrases from a grammar;
the pick should be the phrase itself.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from speech import PHRASES


def model_dir():
    """The US English model, installed beside the recogniser under share/."""
    program = shutil.which('pocketsphinx_continuous')
    if program is None:
        sys.exit('recognise.py: pocketsphinx_continuous not found (scripts/install-deps.sh --assets)')
    prefix = os.path.dirname(os.path.dirname(program))
    return os.path.join(prefix, 'share', 'pocketsphinx', 'model', 'en-us')


WORDS = {  # words of the phrases that the stock dictionary lacks
    'saltmere': 'S AO L T M IH R',
    'arr': 'AA R',
    'landlubber': 'L AE N D L AH B ER',
}
WRITTEN = {
    'talkwelcometosaltmere': 'welcome to saltmere', 'talkdavyjoneslocker': 'off to davy jones locker',
    'talklandlubber': 'landlubber', 'talkwalktheplank': 'walk the plank', 'talkarrmatey': 'arr matey',
    'talkhoistsail': 'hoist the sails', 'talkallhands': 'all hands on deck',
    'talkayeaye': 'aye aye captain',
}


def decode(wav, work, model, *model_args):
    pcm = os.path.join(work, 'in16k.wav')
    subprocess.run(['sox', wav, '-r', '16000', '-b', '16', '-c', '1', pcm, 'pad', '0.3', '0.3'],
                   check=True)  # the recogniser wants a little silence around speech
    out = subprocess.run(['pocketsphinx_continuous', '-infile', pcm, '-hmm', f'{model}/en-us',
                          '-dict', os.path.join(work, 'words.dic'), *model_args],
                         capture_output=True, text=True)
    return out.stdout.strip()


def main(sounds):
    model = model_dir()
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, 'words.dic'), 'w') as dic, open(f'{model}/cmudict-en-us.dict') as stock:
            dic.write(stock.read())
            dic.writelines(f'{w} {p}\n' for w, p in WORDS.items())
        with open(os.path.join(work, 'talk.gram'), 'w') as gram:
            gram.write('#JSGF V1.0;\ngrammar talk;\npublic <talk> = '
                       + ' | '.join(WRITTEN.values()) + ';\n')
        right = 0
        for name in PHRASES:
            wav = os.path.join(work, name + '.wav')
            source = next(os.path.join(sounds, f) for f in os.listdir(sounds)
                          if os.path.splitext(f)[0] == name)
            subprocess.run(['sox', source, wav], check=True)
            picked = decode(wav, work, model, '-jsgf', os.path.join(work, 'talk.gram'))
            heard = decode(wav, work, model, '-lm', f'{model}/en-us.lm.bin')
            right += picked == WRITTEN[name]
            print(f'{name}: picked "{picked}" ({"right" if picked == WRITTEN[name] else "WRONG"}),'
                  f' heard freely "{heard}"')
        print(f'{right} of {len(PHRASES)} phrases picked correctly')


if __name__ == '__main__':
    main(sys.argv[1])
