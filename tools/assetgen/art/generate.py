"""Makes every image, font sheet, font descriptor and the animation file under gamedata/.

    python3 generate.py [--out GAMEDATA] [--contact FOLDER]
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import fontsetup  # noqa: E402

fontsetup.install()  # before anything draws text

import common  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "..", "gamedata"))
    parser.add_argument("--contact", help="also write contact sheet pages into this folder")
    parser.add_argument("--only", help="comma-separated modules to run (for quick iteration)")
    args = parser.parse_args()
    common.OUT_DIR = os.path.abspath(args.out)
    import ships, sea, ui, screens, pirate, fonts, anims, licences, icon  # noqa: E401
    # ui before screens: the title screen copies the backdrop's frame
    modules = {"ships": ships, "sea": sea, "ui": ui, "pirate": pirate, "screens": screens,
               "fonts": fonts, "anims": anims, "licences": licences, "icon": icon}
    chosen = args.only.split(",") if args.only else list(modules)
    for name in chosen:
        modules[name].generate()
    if args.contact:
        import contact
        contact.generate(common.OUT_DIR, args.contact)


if __name__ == "__main__":
    main()
