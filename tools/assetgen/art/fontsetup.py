"""Points fontconfig at exactly the free font files the art uses, so that every family name
resolves to the intended file (the system's own matching picks EB Garamond's regular cut even
when bold is asked for) and no other installed font can change the output."""
import atexit
import os
import shutil
import subprocess
import tempfile

FONT_FILES = {
    "DejaVuSerif-Bold.ttf": "fonts-dejavu-core",
    "DejaVuSans-Bold.ttf": "fonts-dejavu-core",
    "DejaVuSans.ttf": "fonts-dejavu-core",
    "DejaVuSansCondensed-Bold.ttf": "fonts-dejavu-extra",
    "EBGaramond12-Bold.otf": "fonts-ebgaramond",
    "Cantarell-ExtraBold.otf": "fonts-cantarell",
}


def install():
    listing = subprocess.run(["fc-list", "--format", "%{file}\n"], capture_output=True, text=True,
                             check=True).stdout.split("\n")
    folder = tempfile.mkdtemp(prefix="saltmere-art-fonts-")
    atexit.register(shutil.rmtree, folder, True)
    for name, package in FONT_FILES.items():
        found = [p for p in listing if os.path.basename(p) == name]
        if not found:
            raise SystemExit("font %s not found: install the Debian package %s" % (name, package))
        os.symlink(found[0], os.path.join(folder, name))
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                '  <dir>%s</dir>\n  <cachedir>%s/cache</cachedir>\n</fontconfig>\n' % (folder, folder))
    os.environ["FONTCONFIG_FILE"] = conf
    return folder
