"""gamedata/licences/: the licence texts of the free fonts the sheets are drawn from (the
Debian packages' copyright files, less their machine-readable format header) and which font
each descriptor comes from."""
import os

import common
from fonts import FONTS

PACKAGES = {"DejaVu.txt": "fonts-dejavu-core", "EBGaramond.txt": "fonts-ebgaramond",
            "Cantarell.txt": "fonts-cantarell"}
LICENCE_OF = {"DejaVu": "DejaVu.txt (Bitstream Vera licence)",
              "EB Garamond": "EBGaramond.txt (SIL Open Font License 1.1)",
              "Cantarell": "Cantarell.txt (SIL Open Font License 1.1)"}


def generate():
    folder = os.path.join(common.OUT_DIR, "licences")
    os.makedirs(folder, exist_ok=True)
    for name, package in PACKAGES.items():
        with open(os.path.join("/usr/share/doc", package, "copyright"), encoding="utf-8") as f:
            lines = [line for line in f if not line.startswith("Format:")]
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write("The font sheets named in FONTS.txt are drawn from this font (Debian package %s).\n\n"
                    % package)
            f.writelines(lines)
    out = ["Font descriptors under data/ and the free fonts their sheets are drawn from.", ""]
    for style in FONTS:
        family = next(k for k in LICENCE_OF if style["family"].startswith(k))
        out.append("data/%s (sheets data/%s.png, data/%s_outline.png): %s; licence %s"
                   % (style["desc"], style["sheet"], style["sheet"], style["note"].split(": ", 1)[1],
                      LICENCE_OF[family]))
    out.append("images/font2.png is a copy of data/serif11.png; images/font1.png, scorefont.png, "
               "yesno.png, mediumfont.png and tutfont.png are copies of the sheets of the same name.")
    with open(os.path.join(folder, "FONTS.txt"), "w") as f:
        f.write("\n".join(out) + "\n")
